#pragma once
// The game's icon for desktop menus and software centres (not a game asset): the salon girl's face
// on a rounded pink tile with a sparkle, in the sizes desktops look for.
#include <filesystem>

namespace assetgen {

// Writes DIR/hicolor/NxN/apps/NAME.png for every usual size N; false (after printing why) when a
// file could not be written.
bool writeDesktopIcons(const std::filesystem::path& dir, const char* name);

}  // namespace assetgen
