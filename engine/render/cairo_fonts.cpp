#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "engine/render/fonts.h"

namespace engine {

bool addFontFolder(const std::string& dir) {
    FcConfig* config = FcConfigGetCurrent();
    return config && FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str()));
}

void prepareFonts() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    for (auto weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
        cairo_select_font_face(cr, kDefaultFont, CAIRO_FONT_SLANT_NORMAL, weight);
        cairo_text_extents_t e;
        cairo_text_extents(cr, "Mossbury", &e);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace engine
