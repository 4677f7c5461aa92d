/*
 * Copies the file names out of an engine array and builds a frame animation from them; the pointer
 * form deals with null and then uses the reference form.
 */
#include "toolkit/KOBFrameAnimation.h"

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/data/String.h"

engine::FrameAnimation* KOBFrameAnimation::applyFrame(float delayPerFrame, const engine::Array& files) {
  std::vector<std::string> names;
  for (size_t i = 0; i < files.count(); ++i) {
    // A null element fails the cast too. Each one left out shortens the animation by a frame:
    // three elements with one bad give two pictures.
    if (const auto* name = dynamic_cast<const engine::String*>(files.objectAtIndex(i))) {
      names.push_back(name->getString());
    } else {
      engine::log("KOBFrameAnimation: element %zu is not a file name; left out", i);
    }
  }
  return engine::FrameAnimation::create(delayPerFrame, std::move(names));
}

engine::FrameAnimation* KOBFrameAnimation::applyFrame(float delayPerFrame, const engine::Array* files) {
  if (!files) {
    engine::log("KOBFrameAnimation: no frames");
    // A null list becomes an animation with no names, not a null result.
    return engine::FrameAnimation::create(delayPerFrame, {});
  }
  return applyFrame(delayPerFrame, *files);
}
