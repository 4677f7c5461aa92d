#pragma once
// The 34 kinds of scene transition the game's navigation toolkit names, by number, in this order:
//  0 cross-fade; 1 fade through black; 2..5 tiles fade out towards the bottom-left, downwards,
//  towards the top-right, upwards; 6..8 angular, horizontal, vertical flip; 9 jump and zoom;
//  10..13 move in from the bottom, left, right, top; 14 page turn forwards; 15 progress (corner
//  wipe); 16 horizontal progress wipe; 17 progress from the inside out; 18 from the outside in;
//  19 radial wipe counter-clockwise; 20 clockwise; 21 vertical progress wipe; 22 rotate and zoom;
//  23 shrink and grow; 24..27 slide in from the bottom, left, right, top; 28 split columns;
//  29 split rows; 30 turn off tiles; 31..33 zoom-flip angular, horizontal, vertical.
namespace engine {

class Scene;
class TransitionScene;

constexpr int kTransitionKinds = 34;

// A transition of `kind` from the running scene to `incoming` over `duration` seconds, ready for
// Director::replaceScene. nullptr (nothing changes) for a kind outside 0..33, a null scene, or a
// scene that is already running.
TransitionScene* createTransition(int kind, float duration, Scene* incoming);

}  // namespace engine
