#pragma once
// The make-up scene's girl, panel buttons and items 3..9, written once: the scene builds and
// dresses her from these rows and the tests read them from here, so a row cannot differ between
// what is played and what is checked. The tests hold the rows themselves to the rules the scene
// relies on (an item's button stands where the panel has its button, a picture taken out goes
// back where it stood, a sparkle shows on a part of her).
#include "engine/base/Types.h"

namespace makeupitems {

constexpr int kButtonCount = 10;  // buttons 1..9 and what the player sees of button 9
constexpr int kFirstItem = 3;
constexpr int kItemCount = 7;  // items 3..9

// The girl, in characterLayer, bottom to top. `item` names the item (3..9) whose picture a part
// is; 0 for a part no item changes.
struct GirlPart {
  const char* file;
  engine::Vec2 at;
  int item;
};
inline constexpr GirlPart kGirlParts[] = {
    {"ela_phase1_Character.png", {384, 223}, 0},     {"vd_phase1_char_face.png", {405, 581}, 0},
    {"vd_phase1_char_left_hand.png", {631, 151}, 0}, {"vd_phase1_char_hand_right.png", {170, 147}, 0},
    {"vd_makup_tool9_1.png", {473, 449}, 9},         {"vd_makup_tool5_1.png", {410, 585}, 5},
    {"vd_phase1_char_eye_left.png", {477, 570}, 0},  {"vd_phase1_char_right_eye.png", {338, 570}, 0},
    {"vd_makup_pap_1.png", {405, 580}, 6},           {"vd_phase1_char_eye_bro.png", {407, 606}, 4},
    {"vd_phase1_char_lips.png", {405, 448}, 8},      {"vd_makup_tool7_1.png", {411, 558}, 7},
    {"vd_phase1_char_hair.png", {405, 670}, 0},      {"vd_phase1_char_neck.png", {417, 321}, 0},
    {"vd_makup_hair_part.png", {321, 309}, 0}, {"vd_phase1_char_on_head.png", {409, 683}, 0},
    {"vd_makup_tool3_2.png", {397, 472}, 3},
};
struct PanelButton {
  const char* file;
  engine::Vec2 at;
};
// Index 0..8: buttons 1..9; index 9: what the player sees of button 9, whose own (hidden) box is
// the hit area of item 9.
inline constexpr PanelButton kPanelButtons[kButtonCount] = {
    {"vd_makup_btn_1.png", {130, 570}}, {"vd_makup_btn_2.png", {130, 450}},
    {"vd_makup_btn_3.png", {130, 320}}, {"vd_makup_btn_4.png", {130, 160}},
    {"vd_makup_btn_5.png", {650, 615}}, {"vd_makup_btn_6.png", {650, 500}},
    {"vd_makup_btn_7.png", {650, 375}}, {"vd_makup_btn_8.png", {650, 260}},
    {"vd_makup_btn_9.png", {650, 140}}, {"vd_makup_tool9_pan_2.png", {650, 126}},
};
// How the girl's picture of an item changes: taken out and put back on top of her, or swapped in
// place.
enum class Change { Readded, Swapped };
// Which variant an item's button shows after a tap that dressed her in variant v.
enum class Preview { Next, AfterNext, Current };

struct ItemRow {
  int lastVariant;
  const char* girlImage;  // "%d": the new variant
  Change change;
  engine::Vec2 readdedAt;   // where a re-added picture stands
  const char* buttonImage;  // "%d": the preview number
  engine::Vec2 buttonAt;
  Preview preview;
  const char* sparkle;
  int sparkleOnItem;       // the item whose picture the sparkle stands on; 0: at sparkleAt
  engine::Vec2 sparkleAt;  // characterLayer coordinates used unchanged in the scene
};
inline constexpr ItemRow kItems[kItemCount] = {
    {5,
     "vd_makup_tool3_%d.png",
     Change::Readded,
     {397, 472},
     "vd_makup_tool3_pan_%d.png",
     {130, 320},
     Preview::Next,
     "Tool_Complete.plist",
     3,
     {}},
    {7,
     "vd_makup_tool4_%d.png",
     Change::Readded,
     {407, 606},
     "vd_makup_tool4_pan_%d.png",
     {130, 180},
     Preview::AfterNext,
     "Tool_Complete.plist",
     4,
     {}},
    {10,
     "vd_makup_tool5_%d.png",
     Change::Swapped,
     {},
     "vd_makup_tool5_pan1_%d.png",
     {650, 615},
     Preview::Next,
     "Tool_Complete.plist",
     4,
     {}},
    {5,
     "vd_makup_pap_%d.png",
     Change::Swapped,
     {},
     "vd_makup_pap_pan_%d.png",
     {650, 500},
     Preview::Next,
     "Tool_Complete.plist",
     6,
     {}},
    {7,
     "vd_makup_tool7_%d.png",
     Change::Swapped,
     {},
     "vd_makup_tool7_pan_%d.png",
     {650, 375},
     Preview::Current,
     "Tool_Complete.plist",
     7,
     {}},
    {8,
     "vd_makup_tool8_%d.png",
     Change::Swapped,
     {},
     "vd_makup_tool8_pan_%d.png",
     {650, 260},
     Preview::Next,
     "Glodstar2.plist",
     8,
     {}},
    {4,
     "vd_makup_tool9_%d.png",
     Change::Swapped,
     {},
     "vd_makup_tool9_pan_%d.png",
     {650, 126},
     Preview::Next,
     "fw_green.plist",
     0,
     {357, 177}},
};
}  // namespace makeupitems
