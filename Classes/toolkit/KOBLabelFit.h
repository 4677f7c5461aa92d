#pragma once
// Translated texts differ in length far more than the pictures they sit on: a title that fits its
// ribbon in English can run off both ends in German or Russian. A screen keeps its specified font
// size and shrinks only the label that would spill, so every language that fits looks as designed.
#include "engine/label/Label.h"

class KOBLabelFit {
 public:
  // The scale to give `label` so that its text is no wider than `width`: 1 when the text already
  // fits (a label is never grown), less when it would spill. It is worked out from the text's own
  // size, whatever scale the label has now, and changes nothing. An empty label fits.
  static float scaleToFit(const engine::Label* label, float width);
};
