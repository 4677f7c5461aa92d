#pragma once
// A fresh director set up as the game's is after launch: the game's design area, shown in a window
// of the same size. The benchmarks start every run from it.
#include "app/SalonApp.h"
#include "engine/director/Director.h"

namespace benchsupport {

inline constexpr engine::Size kDesign{SalonApp::kDesignWidth, SalonApp::kDesignHeight};
inline constexpr engine::Rect kDesignArea{0, 0, kDesign.width, kDesign.height};

inline engine::Director* freshDirector() {
  engine::Director::reset();
  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolution(kDesign, engine::ResolutionPolicy::NoBorder);
  director->setFrameSize(kDesign);
  return director;
}

}  // namespace benchsupport
