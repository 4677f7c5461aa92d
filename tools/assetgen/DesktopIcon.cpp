/*
 * Draws the girl's head on a rounded gradient tile and saves it as a PNG at eight sizes under a
 * hicolor folder tree. Nearly every length in the drawing is a fraction of the size, so one
 * routine serves 16 px as well as 512 px. Each size gets its own surface, and the first failure
 * ends the run, leaving the smaller icons already written in place.
 */
#include "DesktopIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Girl.h"
#include "PngFile.h"
#include "Style.h"

namespace assetgen {

namespace {

// The girl's head spans about x 230..580 and y 380..840 of her layer.
constexpr double kHeadCentreX = 405, kHeadCentreY = 600, kHeadSpan = 520;

void drawIcon(cairo_t* cr, double size) {
  const double inset = size * 0.04, tile = size - 2 * inset;
  roundedRectPath(cr, inset, inset, tile, tile, tile * 0.22);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, inset, 0, inset + tile);
  cairo_pattern_add_color_stop_rgb(fill, 0, palette::pink.r, palette::pink.g, palette::pink.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, palette::lilac.r, palette::lilac.g, palette::lilac.b);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
  // The floor keeps the outline at 1 px for sizes up to 48; at 512 it is about 10.7 px.
  cairo_set_line_width(cr, std::max(1.0, size / 48));
  cairo_stroke(cr);

  cairo_save(cr);
  roundedRectPath(cr, inset, inset, tile, tile, tile * 0.22);
  cairo_clip(cr);
  const double scale = tile * 0.98 / kHeadSpan;
  cairo_translate(cr, size / 2, size * 0.56);
  cairo_scale(cr, scale, scale);
  // With y flipped, the head's centre (405, 600) lands on the origin, which the first translate
  // put at (size / 2, size * 0.56).
  cairo_translate(cr, -kHeadCentreX, kHeadCentreY);  // layer y is up: the helpers flip it
  Girl::hair(cr);
  Girl::face(cr);
  Girl::brows(cr, palette::hair, 6, 0, 0);
  Girl::eye(cr, Girl::kEyeRightX, false);
  Girl::eye(cr, Girl::kEyeLeftX, true);
  Girl::lips(cr, hex(0xf07a92), true);
  cairo_restore(cr);

  // A sparkle in the upper corner: the salon's "all done" star.
  starPath(cr, size * 0.8, size * 0.2, size * 0.13, size * 0.055, 4);
  cairo_set_source_rgb(cr, palette::gold.r, palette::gold.g, palette::gold.b);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
  cairo_set_line_width(cr, std::max(0.75, size / 96));
  cairo_stroke(cr);
}

}  // namespace

bool writeDesktopIcons(const std::filesystem::path& dir, const char* name) {
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string edge = std::to_string(size);
    const std::filesystem::path folder = dir / "hicolor" / (edge + "x" + edge) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, size);
    cairo_destroy(cr);
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    std::string error = ec.message();
    // A folder error skips the PNG write, so `error` still holds the folder's message; the surface
    // is freed on both paths.
    const bool written = !ec && writeSurfacePng(surface, file.string(), error);
    cairo_surface_destroy(surface);
    if (!written) {
      std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace assetgen
