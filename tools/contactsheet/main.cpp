// contactsheet: review sheets of the generated art.
//
//   contactsheet --resources DIR --out DIR [--columns N] [--rows N] [--previews-only | --sheets-only]
//
// Writes sheet-1.png, sheet-2.png, ... with every PNG of DIR (name and size under each), and
// preview_<name>.png plus preview_<name>_boxes.png (bounding boxes outlined) for every preview
// table (see Preview.h). A picture that is missing or does not decode is named on stderr and drawn
// as a red placeholder; the run still finishes and exits 1.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Preview.h"

namespace fs = std::filesystem;
using contactsheet::Placement;
using contactsheet::Preview;

namespace {

// Used to turn degrees into radians for cairo and to pick outline colours.
constexpr double kPi = 3.14159265358979323846;

// Owns each surface it hands out until it is destroyed itself, so callers borrow the pointers and
// must not destroy them. Sheets and previews share one cache, which lets a picture used by several
// of them be decoded once.
class PictureCache {
 public:
  explicit PictureCache(fs::path dir) : dir_(std::move(dir)) {}
  ~PictureCache() {
    for (auto& [name, s] : cache_)
      if (s) cairo_surface_destroy(s);
  }
  // Null when the file is missing or not a PNG; reported once.
  cairo_surface_t* get(const std::string& name) {
    // A failed load is stored as null too, so asking again for a bad name finds the null here: no
    // second message and no second count in failures.
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir_ / name).string().c_str());
    // cairo returns an error surface rather than a null pointer, so the status decides. The error
    // surface is still a reference to release before null takes its place.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "contactsheet: cannot load %s: %s\n", name.c_str(),
                   cairo_status_to_string(cairo_surface_status(s)));
      cairo_surface_destroy(s);
      s = nullptr;
      ++failures;
    }
    cache_[name] = s;
    return s;
  }
  // Counts distinct file names that did not load, not the number of times they were asked for.
  int failures = 0;

 private:
  fs::path dir_;
  std::map<std::string, cairo_surface_t*> cache_;
};

// Lets transparent parts of a picture show as a pattern. The clip cuts off squares that reach past
// w or h when these are not a multiple of cell.
void checkerboard(cairo_t* cr, double x, double y, double w, double h, double cell) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.82, 0.82, 0.86);
  // The light colour is already painted everywhere, so only squares with an odd r + c are added,
  // all to one path that a single fill then darkens. With w = h = 180 and cell = 12 that is a grid
  // of 15 by 15.
  for (int r = 0; r * cell < h; ++r)
    for (int c = 0; c * cell < w; ++c)
      if ((r + c) % 2) cairo_rectangle(cr, x + c * cell, y + r * cell, cell, cell);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws one centred line of text. Here y is the top of the text, not its baseline, because pango
// places a layout by its top left corner.
void label(cairo_t* cr, const std::string& text, double x, double y, double w, double size, bool bold) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string(bold ? "DejaVu Sans Bold" : "DejaVu Sans");
  // An absolute size is in device units, so size means pixels whatever the font resolution; a
  // plain size would be read as points.
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  // Both the centring and the shortening need this width. Cutting in the middle keeps the start
  // and the extension of a long file name readable.
  pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.2);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

// Works in the caller's current coordinates, so within drawPlacement the red box is moved, turned
// and scaled like the picture it stands for.
void placeholder(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.8, 0, 0);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x, y + h);
  cairo_stroke(cr);
  cairo_restore(cr);
}

bool writePng(cairo_surface_t* s, const fs::path& file) {
  const cairo_status_t st = cairo_surface_write_to_png(s, file.string().c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", file.string().c_str(),
                 cairo_status_to_string(st));
    return false;
  }
  std::printf("contactsheet: wrote %s\n", file.string().c_str());
  return true;
}

bool writeSheets(const fs::path& resources, const fs::path& out, PictureCache& cache, int columns, int rows) {
  std::vector<std::string> names;
  // Subfolders are not entered. The extension is compared exactly, so a name ending in .PNG is
  // left out, as are names that start with a dot.
  for (const auto& entry : fs::directory_iterator(resources)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && entry.path().extension() == ".png" && name[0] != '.')
      names.push_back(name);
  }
  // Directory order is unspecified, so the names are sorted to keep pictures in predictable places
  // between runs; case is ignored.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string la = a, lb = b;
    std::transform(la.begin(), la.end(), la.begin(), ::tolower);
    std::transform(lb.begin(), lb.end(), lb.begin(), ::tolower);
    return la < lb;
  });
  const double cell = 180, labelH = 36, pad = 10;
  // A cell with its label and padding takes 200 by 236 pixels, so the default 8 by 6 sheet is 1600
  // wide and 1456 high, including 40 for the title.
  const double cw = cell + 2 * pad, ch = cell + labelH + 2 * pad;
  const int perSheet = columns * rows;
  // Rounds up so that a partly filled last sheet counts: 100 names at 48 a sheet give 147 / 48 =
  // 3. With no names there are no sheets, and the result is still a success.
  const int sheets = static_cast<int>((names.size() + perSheet - 1) / perSheet);
  bool ok = true;
  for (int sheet = 0; sheet < sheets; ++sheet) {
    const double W = columns * cw, H = rows * ch + 40;
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(W), static_cast<int>(H));
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    label(cr,
          "Lumi Salon art - sheet " + std::to_string(sheet + 1) + " of " + std::to_string(sheets) + " (" +
              std::to_string(names.size()) + " pictures)",
          0, 8, W, 20, true);
    for (int i = 0; i < perSheet; ++i) {
      const size_t index = static_cast<size_t>(sheet) * perSheet + i;
      if (index >= names.size()) break;
      // Fills row by row, below the 40 pixel title strip. With 8 columns, i = 9 is column 1, row
      // 1: x = 200 + 10 = 210 and y = 40 + 236 + 10 = 286.
      const double x = (i % columns) * cw + pad, y = 40 + (i / columns) * ch + pad;
      checkerboard(cr, x, y, cell, cell, 12);
      cairo_surface_t* pic = cache.get(names[index]);
      std::string size = "?";
      if (pic) {
        const double w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
        // Shrinks to fit but never enlarges. A 360 x 90 picture gets k = 0.5 and is drawn 180 x
        // 45, centred 67.5 pixels down; a 60 x 60 one keeps k = 1.
        const double k = std::min(1.0, std::min(cell / w, cell / h));
        cairo_save(cr);
        cairo_translate(cr, x + (cell - w * k) / 2, y + (cell - h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        size = std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h));
      } else {
        placeholder(cr, x, y, cell, cell);
        ok = false;
      }
      // The name may run 5 pixels past the cell on both sides, half the padding, which leaves a
      // gap to its neighbours. Both text lines have to fit in the labelH strip.
      label(cr, names[index], x - pad / 2, y + cell + 2, cell + pad, 11, true);
      label(cr, size, x, y + cell + 18, cell, 10, false);
    }
    cairo_destroy(cr);
    // The write stands before "&& ok" so that an earlier failure does not skip it; the other order
    // would stop writing sheets after the first bad picture.
    ok = writePng(s, out / ("sheet-" + std::to_string(sheet + 1) + ".png")) && ok;
    cairo_surface_destroy(s);
  }
  return ok;
}

// Draws one placement the way the engine does: the anchor at (x, y) in design space, scaled and
// rotated about the anchor. Returns the axis-aligned box in picture (y-down) pixels.
struct Box {
  double x0, y0, x1, y1;
};

Box drawPlacement(cairo_t* cr, const Placement& p, cairo_surface_t* pic, double screenH) {
  // A missing picture is treated as 40 x 40, so that the anchor arithmetic and the returned box
  // still have a size to work with.
  const double w = pic ? cairo_image_surface_get_width(pic) : 40,
               h = pic ? cairo_image_surface_get_height(pic) : 40;
  cairo_save(cr);
  // Design space has y going up and cairo has it going down, hence the subtraction. These calls
  // act on picture points in reverse: anchor to the origin, then flip and scale, then rotate, then
  // move into place. Reordering them would make the picture turn or flip about the wrong point.
  cairo_translate(cr, p.x, screenH - p.y);
  cairo_rotate(cr, p.rotation * kPi / 180);
  cairo_scale(cr, p.scale * (p.flipX ? -1 : 1), p.scale);
  // anchorY counts from the bottom edge while picture rows count from the top. For a 100 x 60
  // picture with anchor (0.5, 0) the shift is (-50, -60), which puts the middle of its bottom edge
  // on the placement point.
  cairo_translate(cr, -p.anchorX * w, -(1 - p.anchorY) * h);
  if (pic) {
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint_with_alpha(cr, p.opacity);
  } else {
    placeholder(cr, 0, 0, w, h);
  }
  // the box: transform the four corners back to device space
  double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
  // Starts inside out, so the first corner replaces all four values.
  Box b{1e9, 1e9, -1e9, -1e9};
  // All four corners are needed because of rotation: a 100 x 60 picture at scale 1 turned by 90
  // degrees has a box 60 wide and 100 high. This has to run before the restore, while the
  // placement's matrix is still in force.
  for (int i = 0; i < 4; ++i) {
    double dx = xs[i], dy = ys[i];
    cairo_user_to_device(cr, &dx, &dy);
    b.x0 = std::min(b.x0, dx);
    b.y0 = std::min(b.y0, dy);
    b.x1 = std::max(b.x1, dx);
    b.y1 = std::max(b.y1, dy);
  }
  cairo_restore(cr);
  return b;
}

bool writePreview(const Preview& preview, const fs::path& out, PictureCache& cache) {
  const double W = 768, H = 1024;
  // Sorts indices rather than the table itself. Lower z is drawn first, and the stable sort keeps
  // table order among equal z, so later entries cover earlier ones.
  std::vector<size_t> order(preview.items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return preview.items[a].z < preview.items[b].z; });
  bool ok = true;
  // The scene is drawn afresh for each of the two files, so the plain picture carries no outlines.
  for (bool boxes : {false, true}) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(W), static_cast<int>(H));
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
    cairo_paint(cr);
    std::vector<std::pair<Box, std::string>> drawn;
    for (size_t i : order) {
      const Placement& p = preview.items[i];
      cairo_surface_t* pic = cache.get(p.file);
      if (!pic) ok = false;
      const Box b = drawPlacement(cr, p, pic, H);
      if (p.box) drawn.push_back({b, p.file});
    }
    // Outlines wait until every picture is down, otherwise later pictures would cover them.
    // drawPlacement has restored the matrix by now, so the boxes' device coordinates can be used
    // directly.
    if (boxes) {
      cairo_set_line_width(cr, 1.5);
      int k = 0;
      for (const auto& [b, name] : drawn) {
        // Six hues in turn, so neighbouring boxes in drawing order differ; the seventh box has the
        // first one's colour again. Shifting the cosine by about a third of a turn per channel
        // makes hue 0 mostly red.
        const double hue = (k++ % 6) / 6.0;
        cairo_set_source_rgba(cr, 0.5 + 0.5 * std::cos(2 * kPi * hue),
                              0.5 + 0.5 * std::cos(2 * kPi * (hue + 0.33)),
                              0.5 + 0.5 * std::cos(2 * kPi * (hue + 0.66)), 0.95);
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        cairo_stroke(cr);
      }
    }
    cairo_destroy(cr);
    const std::string file = "preview_" + preview.name + (boxes ? "_boxes" : "") + ".png";
    ok = writePng(s, out / file) && ok;
    // Made from the plain pass only, while s is still alive as the source, and only for a preview
    // whose zoom region has a positive width and height.
    if (!boxes && preview.zoomW > 0 && preview.zoomH > 0) {
      // the region enlarged to 768 wide, for a close look at faces and small parts
      const double k = W / preview.zoomW;
      cairo_surface_t* z = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(W),
                                                      static_cast<int>(std::ceil(preview.zoomH * k)));
      cairo_t* zc = cairo_create(z);
      cairo_scale(zc, k, k);
      // The zoom region is given by its lower left corner with y up, so its top row in the picture
      // is H - zoomY - zoomH. A 256 x 128 region at (300, 500) gives k = 3, an offset of (-300,
      // -396) and a 768 x 384 result.
      cairo_set_source_surface(zc, s, -preview.zoomX, -(H - preview.zoomY - preview.zoomH));
      // The filter belongs to the current source pattern, so it has to be set after the source;
      // setting a source again would lose it.
      cairo_pattern_set_filter(cairo_get_source(zc), CAIRO_FILTER_GOOD);
      cairo_paint(zc);
      cairo_destroy(zc);
      ok = writePng(z, out / ("preview_" + preview.name + "_zoom.png")) && ok;
      cairo_surface_destroy(z);
    }
    cairo_surface_destroy(s);
  }
  return ok;
}

// Returns 2, which keeps a wrong call apart from exit 1, a run that finished with problems.
int usage() {
  std::fprintf(stderr,
               "usage: contactsheet --resources DIR --out DIR [--columns N] [--rows N] [--previews-only | "
               "--sheets-only]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path resources, out;
  int columns = 8, rows = 6;
  bool previewsOnly = false, sheetsOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that lacks its value fails this test, matches no later branch and ends in usage().
    // Counts below 1, and text that atoi reads as 0, become 1, which keeps perSheet from being
    // zero.
    if (a == "--resources" && i + 1 < argc)
      resources = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--columns" && i + 1 < argc)
      columns = std::max(1, std::atoi(argv[++i]));
    else if (a == "--rows" && i + 1 < argc)
      rows = std::max(1, std::atoi(argv[++i]));
    else if (a == "--previews-only")
      previewsOnly = true;
    else if (a == "--sheets-only")
      sheetsOnly = true;
    else
      return usage();
  }
  if (resources.empty() || out.empty()) return usage();
  std::error_code ec;
  // The error_code form reports a missing folder as false instead of throwing.
  if (!fs::is_directory(resources, ec)) {
    std::fprintf(stderr, "contactsheet: %s is not a folder\n", resources.string().c_str());
    return 2;
  }
  fs::create_directories(out, ec);
  PictureCache cache(resources);
  bool ok = true;
  // As in writeSheets, the work comes before "&& ok", so a bad sheet does not keep the previews
  // from being written.
  if (!previewsOnly) ok = writeSheets(resources, out, cache, columns, rows) && ok;
  if (!sheetsOnly)
    for (const Preview& p : contactsheet::previews()) ok = writePreview(p, out, cache) && ok;
  return ok && cache.failures == 0 ? 0 : 1;
}
