#pragma once
// The design area the tests and the benchmarks lay their scenes out in: the game's, shown in a frame
// of the same size (so a touch at a design point lands on that point), and a fresh director set up
// with it as the game's is after launch.
#include "app/SalonApp.h"
#include "engine/base/Types.h"
#include "engine/director/Director.h"

namespace testsupport {

constexpr engine::Size kDesign{SalonApp::kDesignWidth, SalonApp::kDesignHeight};
constexpr engine::Rect kDesignArea{0, 0, kDesign.width, kDesign.height};

// Starts a fresh director (as a new process would) with the design area and frame above.
inline engine::Director* freshDirector() {
  engine::Director::reset();
  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolution(kDesign, engine::ResolutionPolicy::NoBorder);
  director->setFrameSize(kDesign);
  return director;
}

}  // namespace testsupport
