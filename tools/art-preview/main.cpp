// Renders a symbol's frames to PNG files so artists can look at their work.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/art/art_library.h"
#include "engine/display/clip.h"
#include "tools/art-preview/contact_sheet.h"
#include "tools/art-preview/frame_render.h"
#include "tools/art-preview/options.h"

namespace {

std::string frameFile(const std::string& prefix, int frame, int total) {
    char num[16];
    std::snprintf(num, sizeof num, "%0*d", total >= 10000 ? 5 : 4, frame);
    return prefix + "-" + num + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    preview::Options o;
    std::string err = preview::parseOptions(argc, argv, o);
    if (err == "help") {
        std::cout << preview::kUsage;
        return 0;
    }
    if (!err.empty()) {
        std::cerr << "art-preview: " << err << "\n" << preview::kUsage;
        return 2;
    }
    engine::setArtGapReporting(true);
    try {
        for (auto& a : o.art) {
            if (std::filesystem::is_directory(a)) engine::art().loadFolder(a);
            else engine::art().loadFile(a);
        }
    } catch (const engine::ArtError& e) {
        std::cerr << "art-preview: error: " << e.what() << "\n";
        return 1;
    }
    auto def = engine::art().symbol(o.symbol);
    if (!def) {
        std::cerr << "art-preview: no symbol \"" << o.symbol << "\" in the art given. Symbols:";
        for (auto& n : engine::art().symbolNames()) std::cerr << " " << n;
        std::cerr << "\n";
        return 1;
    }
    std::vector<int> frames;
    err = preview::parseFrames(o.frames, def->totalFrames, frames);
    if (!err.empty()) {
        std::cerr << "art-preview: " << err << " (" << o.symbol << " has " << def->totalFrames
                  << " frames)\n";
        return 2;
    }
    auto dir = std::filesystem::path(o.out).parent_path();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    auto pictures = preview::renderFrames(o, frames);
    int failures = 0;
    auto write = [&](const engine::Image& img, const std::string& path) {
        std::string e = engine::writePng(img, path);
        if (e.empty()) {
            std::cout << path << "\n";
        } else {
            std::cerr << "art-preview: " << e << "\n";
            ++failures;
        }
    };
    for (auto& p : pictures) write(*p.image, frameFile(o.out, p.frame, def->totalFrames));
    if (o.sheet) {
        std::string title = o.symbol + "  (" + def->file + ", " +
                            std::to_string(def->totalFrames) + " frames)";
        if (auto sheet = preview::contactSheet(title, pictures)) write(*sheet, o.out + "-sheet.png");
    }
    return failures ? 1 : 0;
}
