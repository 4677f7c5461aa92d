#pragma once
// Builds a frame animation from a KOBArray of KOBString file names: each picture in array order
// for `delayPerFrame` seconds, once; the sprite keeps the last one.
#include "engine/action/FrameAnimation.h"

namespace engine {
class Array;
}  // namespace engine

class KOBFrameAnimation {
 public:
  // Elements that are not strings are left out with a log line.
  static engine::FrameAnimation* applyFrame(float delayPerFrame, const engine::Array& files);
  static engine::FrameAnimation* applyFrame(float delayPerFrame, const engine::Array* files);
};
