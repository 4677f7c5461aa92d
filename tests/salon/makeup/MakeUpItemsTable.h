#pragma once
// The design's table of the make-up items 3..9, transcribed once for the tests that hold the scene
// against it (in-process and through the real game).
#include <cstdio>
#include <string>

namespace makeuptest {

enum class Preview { Next, AfterNext, Current };

// The design's table of items, transcribed.
struct ItemCase {
  int item;
  int variants;
  const char* girlImage;
  float girlX, girlY;
  bool readded;  // taken out and put back on top of the girl
  const char* buttonImage;
  float buttonX, buttonY;
  int buttonSlot;  // panelButtons index the new button takes
  Preview preview;
  float sparkleX, sparkleY;
};
inline const ItemCase kItems[] = {
    {3, 5, "vd_makup_tool3_%d.png", 397, 472, true, "vd_makup_tool3_pan_%d.png", 130, 320, 2, Preview::Next,
     397, 472},
    {4, 7, "vd_makup_tool4_%d.png", 407, 606, true, "vd_makup_tool4_pan_%d.png", 130, 180, 3,
     Preview::AfterNext, 407, 606},
    {5, 10, "vd_makup_tool5_%d.png", 410, 585, false, "vd_makup_tool5_pan1_%d.png", 650, 615, 4,
     Preview::Next, 407, 606},
    {6, 5, "vd_makup_pap_%d.png", 405, 580, false, "vd_makup_pap_pan_%d.png", 650, 500, 5, Preview::Next, 405,
     580},
    {7, 7, "vd_makup_tool7_%d.png", 411, 558, false, "vd_makup_tool7_pan_%d.png", 650, 375, 6,
     Preview::Current, 411, 558},
    {8, 8, "vd_makup_tool8_%d.png", 405, 448, false, "vd_makup_tool8_pan_%d.png", 650, 260, 7, Preview::Next,
     405, 448},
    {9, 4, "vd_makup_tool9_%d.png", 473, 449, false, "vd_makup_tool9_pan_%d.png", 650, 126, 9, Preview::Next,
     357, 177},
};

inline std::string named(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

inline int expectedPreview(const ItemCase& c, int v) {
  switch (c.preview) {
    case Preview::Next:
      return v == c.variants ? 1 : v + 1;
    case Preview::AfterNext:
      return v + 2 > c.variants ? 1 : v + 2;
    case Preview::Current:
      return v;
  }
  return 0;
}

}  // namespace makeuptest
