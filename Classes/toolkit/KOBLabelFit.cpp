/*
 * Works out a shrink-only scale: text 400 wide in a 300 space gives 0.75.
 */
#include "toolkit/KOBLabelFit.h"

#include <algorithm>

float KOBLabelFit::scaleToFit(const engine::Label* label, float width) {
  const float textWidth = label->getContentSize().width;
  if (textWidth <= width || textWidth <= 0) return 1;
  return std::max(0.0f, width) / textWidth;
}
