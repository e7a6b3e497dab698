#include "tools/art-preview/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/display/bitmap.h"
#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "engine/render/cairo_backend.h"

namespace preview {

namespace {

constexpr double kMaxCell = 240;  // thumbnails shrink to this, never grow
constexpr double kGap = 12, kCaption = 24, kTitle = 36;
const engine::Color kInk{0.231, 0.231, 0.345, 1};

std::unique_ptr<engine::Shape> frameBox(double w, double h) {
    auto d = std::make_shared<engine::Drawing>();
    d->name = "contact sheet cell";
    engine::DrawItem it;
    it.kind = engine::DrawItem::Kind::Rect;
    it.box = {-1, -1, w + 2, h + 2};
    it.stroke.kind = engine::Paint::Kind::Solid;
    it.stroke.color = {0.75, 0.75, 0.78, 1};
    it.strokeWidth = 1;
    d->items.push_back(it);
    d->computeBounds();
    return std::make_unique<engine::Shape>(d);
}

std::unique_ptr<engine::Text> caption(const std::string& s, double size, bool bold) {
    engine::TextStyle st;
    st.size = size;
    st.bold = bold;
    st.color = kInk;
    return std::make_unique<engine::Text>(s, st);
}

}  // namespace

std::shared_ptr<engine::Image> contactSheet(const std::string& title,
                                            const std::vector<FramePicture>& frames) {
    if (frames.empty()) return nullptr;
    const auto& first = *frames.front().image;
    double fit = std::min({1.0, kMaxCell / first.width, kMaxCell / first.height});
    double cw = first.width * fit, ch = first.height * fit;
    int cols = int(std::clamp<size_t>(size_t(std::floor(1600 / (cw + kGap))), 1, frames.size()));
    int rows = int((frames.size() + cols - 1) / cols);
    int W = int(std::ceil(kGap + cols * (cw + kGap)));
    int H = int(std::ceil(kTitle + rows * (ch + kCaption + kGap) + kGap));

    engine::Container sheet;
    auto* t = sheet.add(caption(title, 20, true));
    t->x = kGap;
    t->y = 8;
    for (size_t i = 0; i < frames.size(); ++i) {
        double x = kGap + double(i % cols) * (cw + kGap);
        double y = kTitle + double(i / cols) * (ch + kCaption + kGap);
        auto* box = sheet.add(frameBox(cw, ch));
        box->x = x;
        box->y = y;
        auto* b = sheet.add(std::make_unique<engine::Bitmap>(frames[i].image));
        b->x = x;
        b->y = y;
        b->scaleX = b->scaleY = fit;
        std::string label = std::to_string(frames[i].frame);
        if (!frames[i].label.empty()) label += "  " + frames[i].label;
        auto* c = sheet.add(caption(label, 15, !frames[i].label.empty()));
        c->x = x;
        c->y = y + ch + 4;
    }
    auto img = std::make_shared<engine::Image>(W, H, 0xFFFFFFFFu);
    {
        engine::DirectCairoPainter p(*img);
        engine::paintTree(sheet, p, engine::Matrix{});
    }
    return img;
}

}  // namespace preview
