#pragma once
// The one table of picture sizes. Every hit test of the game is a bounding box, so a picture's size
// is game design: it decides what a touch hits and which moving things meet. All sizes live here,
// chosen on purpose (see the comments in Sizes.cpp), so the rules between them can be checked in
// one place (tests/assets/SizesTest*.cpp) and the drawing code asks this table instead of
// repeating numbers.
//
// The table is plain data with no drawing dependency, so tests compile it in directly.
#include <map>
#include <string>

namespace assetgen {

struct PictureSize {
  int w = 0;
  int h = 0;
};

// Every picture the generator makes, by file name (exactly as the game names it).
const std::map<std::string, PictureSize>& pictureSizes();

// The size of one picture; a name missing from the table is a generator fault: it is reported on
// stderr and {0, 0} comes back, so the caller can fail that one job cleanly.
PictureSize pictureSize(const std::string& file);
bool hasPictureSize(const std::string& file);

}  // namespace assetgen
