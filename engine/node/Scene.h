#pragma once
// The root of a tree the director runs. Window-sized, placed by its bottom-left corner.
//
// Transitions are scenes too: one that stands in for another (a transition showing the scene it
// leads to) answers reportedScene() with that scene, so the trace names the scene the player is
// going to, not the effect.
#include <string>

#include "engine/node/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();  // auto-released

  std::string className() const override { return "Scene"; }

  // The scene a trace or a dump should name while this one runs: itself by default.
  virtual Scene* reportedScene() { return this; }

 protected:
  Scene();
  bool init() override;
};

}  // namespace engine
