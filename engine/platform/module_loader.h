#pragma once
#include <memory>
#include <string>

namespace engine {

// A separately built module loaded by file name, and symbols looked up in it.
class Module {
public:
    // Loads the file; on failure returns null and sets error (naming the file).
    static std::unique_ptr<Module> open(const std::string& path, std::string& error);
    ~Module();
    void* symbol(const std::string& name) const;  // null if absent
    const std::string& path() const { return path_; }

private:
    Module(void* h, std::string p) : handle_(h), path_(std::move(p)) {}
    void* handle_;
    std::string path_;
};

// Folder of the running executable (to find modules and assets beside it).
std::string executableDir();

}  // namespace engine
