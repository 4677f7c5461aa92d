// The salon tests write their pictures at the sizes the game's art is drawn at, so hit tests land
// where a player's finger would. The size table belongs to the asset generator, a host tool outside
// the game's libraries; it is compiled into this test program once, here.
#include "tools/assetgen/Sizes.cpp"
