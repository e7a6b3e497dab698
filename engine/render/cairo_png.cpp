// PNG files through cairo, so the engine needs no image library of its own.
#include <cairo.h>

#include <cstring>

#include "engine/render/image.h"

namespace engine {

std::string writePng(const Image& img, const std::string& path) {
    if (img.width <= 0 || img.height <= 0) return path + ": cannot write an empty picture";
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(img.pixels.data()));
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, img.width,
                                                             img.height, img.width * 4);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) return path + ": " + cairo_status_to_string(st);
    return {};
}

std::shared_ptr<Image> readPng(const std::string& path, std::string& error) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return nullptr;
    }
    // Whatever format the file had, hand back premultiplied ARGB32.
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto img = std::make_shared<Image>(w, h, 0);
    cairo_surface_t* dst = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(img->pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(dst);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
    cairo_surface_destroy(s);
    error.clear();
    return img;
}

}  // namespace engine
