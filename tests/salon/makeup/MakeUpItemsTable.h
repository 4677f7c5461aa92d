#pragma once
// The make-up items 3..9 as the tests that hold the scene to them (in-process and through the real
// game) see them, made from the scene's own rows (salon/MakeUpItems.h); MakeUpItemsTest holds the
// rows to the rules the scene relies on, so a wrong row fails there.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "salon/MakeUpItems.h"

namespace makeuptest {

using Preview = makeupitems::Preview;

// What a tap on item `item`'s button does, as the tests see it, from the scene's row.
struct ItemCase {
  int item;
  int variants;
  const char* girlImage;
  float girlX, girlY;  // where her picture of the item stands
  bool readded;        // taken out and put back on top of the girl
  const char* buttonImage;
  float buttonX, buttonY;
  int buttonSlot;  // panelButtons index the new button takes: item n's own, the visible one for 9
  Preview preview;
  float sparkleX, sparkleY;
};

// Where the girl's picture of item `item` stands from the start (0, 0 when she has none).
inline engine::Vec2 girlPartOf(int item) {
  for (const makeupitems::GirlPart& part : makeupitems::kGirlParts)
    if (part.item == item) return part.at;
  return {};
}

inline ItemCase caseOf(int item) {
  const makeupitems::ItemRow& row = makeupitems::kItems[item - makeupitems::kFirstItem];
  const bool readded = row.change == makeupitems::Change::Readded;
  const engine::Vec2 girl = readded ? row.readdedAt : girlPartOf(item);
  const engine::Vec2 sparkle = row.sparkleOnItem > 0 ? girlPartOf(row.sparkleOnItem) : row.sparkleAt;
  return {item,        row.lastVariant, row.girlImage,  girl.x,         girl.y,
          readded,     row.buttonImage, row.buttonAt.x, row.buttonAt.y, item == 9 ? 9 : item - 1,
          row.preview, sparkle.x,       sparkle.y};
}

inline const std::vector<ItemCase> kItems = [] {
  std::vector<ItemCase> cases;
  for (int item = makeupitems::kFirstItem; item < makeupitems::kFirstItem + makeupitems::kItemCount; ++item)
    cases.push_back(caseOf(item));
  return cases;
}();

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
