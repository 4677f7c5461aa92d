// The picture size table belongs to the asset generator, a host tool that is not part of the
// game's libraries. Compiling it into this test program (once, here) lets the size rules below and
// any other test of this folder read the very table the generator draws with, even in builds that
// do not generate the assets.
#include "tools/assetgen/Sizes.cpp"
