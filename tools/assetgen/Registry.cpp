/*
 * Collects the generator's jobs in one shared list and wraps cairo drawings as jobs. Registering
 * only stores closures; surfaces are created, drawn and written when a job's make is called.
 */
#include "Registry.h"

#include <cstdio>

#include "PngFile.h"
#include "Sizes.h"
#include "Style.h"

namespace assetgen {

namespace {
// Part of every picture's recipe: pictures written another way are made again.
constexpr const char* kPngWriting = "png unfiltered, level 9";
}  // namespace

// The list is built on first call, so static objects in other source files can register in
// whatever order they are initialised.
std::vector<Job>& jobs() {
  static std::vector<Job> all;
  return all;
}

void addJob(Job job) { jobs().push_back(std::move(job)); }

void addPicture(const std::string& family, const std::string& recipe, const std::string& file, int w, int h,
                DrawFn draw) {
  Job job;
  job.file = file;
  job.family = family;
  job.recipe = recipe + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + drawingKitStamp() + "|" +
               kPngWriting;
  // Captures by value, because the closure runs after addPicture has returned.
  job.make = [w, h, draw, file](const std::string& out) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr, w, h);
    cairo_destroy(cr);
    std::string error;
    const bool written = writeSurfacePng(s, out, error);
    cairo_surface_destroy(s);
    if (!written) std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), error.c_str());
    return written;
  };
  addJob(std::move(job));
}

void addPicture(const std::string& family, const std::string& recipe, const std::string& file, DrawFn draw) {
  const PictureSize size = pictureSize(file);
  if (size.w <= 0 || size.h <= 0) {
    Job job;
    job.file = file;
    job.family = family;
    job.recipe = recipe;
    // An unknown size still registers a job, so the failure is reported when that job runs, not
    // during start-up.
    job.make = [file](const std::string&) {
      std::fprintf(stderr, "assetgen: %s has no entry in the size table\n", file.c_str());
      return false;
    };
    addJob(std::move(job));
    return;
  }
  addPicture(family, recipe, file, size.w, size.h, std::move(draw));
}

// Calls registerJobs at once, so a static object fills the list during static initialisation.
AssetFamily::AssetFamily(const char*, void (*registerJobs)()) { registerJobs(); }

}  // namespace assetgen
