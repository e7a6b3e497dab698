#pragma once
#include "engine/display/display_object.h"
#include "game/Mossbury.h"
#include "host/GameModule.h"

// What the headless driver asks of a running root (QA only).
class MossburyProbe : public GameProbe {
public:
    explicit MossburyProbe(Mossbury& root) : root_(&root) {}
    std::string stateJson() override;
    bool field(const std::string& name, std::string& value) override;
    bool autoplayStep() override;
    std::string invariants() override;
    Mossbury* root() const { return root_.get(); }

private:
    engine::WeakRef<Mossbury> root_;
};
