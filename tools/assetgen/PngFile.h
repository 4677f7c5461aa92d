#pragma once
// Writes a drawn cairo surface as the PNG the game reads at every scene change. Flat cartoon art
// compresses better without PNG's row filters than with them, and unfiltered rows read about three
// times faster: every picture is written unfiltered at zlib's best level (straight alpha, RGB when
// the picture is opaque).
#include <cairo.h>

#include <string>

namespace assetgen {

// False with `error` set when the file cannot be written.
bool writeSurfacePng(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace assetgen
