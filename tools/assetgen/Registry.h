#pragma once
// Every generated asset is a job: a file name (exactly as the game names it) and a function that
// writes it. Family files (MenuArt.cpp, GameArt.cpp, Audio.cpp, ...) register their jobs at start-up
// through a static AssetFamily object, so adding a family is adding a file.
//
// Rebuild stamp: a job is redone only when its output is missing or its recipe changed. A recipe is
// the family's `recipe` text (bump it, or make it include what the drawing depends on) plus the
// job's own `params`; the stamp file next to the outputs remembers the last recipe of each file.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// A text that changes whenever the translation unit it is expanded in is recompiled, that is when
// its source or a header it includes changed. Family files put it in their recipe, so editing a
// drawing redoes that family's pictures without a hand-kept version number, while a rebuild that
// changed nothing redoes nothing.
#define ASSETGEN_SOURCE_STAMP __DATE__ " " __TIME__

namespace assetgen {

struct Job {
  std::string file;    // asset name, relative to the output folder
  std::string family;  // the registering family (for logs and stamps)
  std::string recipe;  // what the output depends on besides the generator's code
  // Writes the asset to `outPath`; returns false (after printing why) on failure.
  std::function<bool(const std::string& outPath)> make;
};

void addJob(Job job);
std::vector<Job>& jobs();

// Draws a picture of w x h pixels with cairo and writes it as PNG (transparent background). Every
// picture's recipe also carries the drawing kit's stamp (Style.h), so a change of the kit redoes
// all pictures.
using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;
void addPicture(const std::string& family, const std::string& recipe, const std::string& file, int w, int h,
                DrawFn draw);
// The same with the size taken from the size table (Sizes.h); a picture missing there fails its job.
void addPicture(const std::string& family, const std::string& recipe, const std::string& file, DrawFn draw);

// One static object per family file: `static AssetFamily menus("menus", [] { addPicture(...); ... });`
struct AssetFamily {
  AssetFamily(const char* name, void (*registerJobs)());
};

}  // namespace assetgen
