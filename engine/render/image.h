#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A bitmap in premultiplied ARGB32, native endian (one uint32_t a pixel, row after row).
// `id` changes whenever the content changes, so backends can key their textures on it.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint64_t id = 0;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0);
    void touch();  // new id after the pixels changed
    uint32_t at(int px, int py) const { return pixels[static_cast<size_t>(py) * width + px]; }
    // Unpremultiplied 0..255 channels of a pixel.
    void rgba(int px, int py, int& r, int& g, int& b, int& a) const;
};

// Writes a PNG; returns an error text, empty on success.
std::string writePng(const Image& img, const std::string& path);
// Reads a PNG; sets error on failure.
std::shared_ptr<Image> readPng(const std::string& path, std::string& error);

}  // namespace engine
