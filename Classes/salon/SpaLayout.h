#pragma once
// The spa scene's layout tables, written once: the pictures of the room and the girl, the
// blemishes, the eight tools (icon, held picture, anchor and working tip) and the hint places.
// The scene builds from them, the asset tests check the picture sizes against them and the
// contact-sheet previews lay them out, so all three always speak of the same layout.
//
// Plain data with no engine dependency, so the art tools include it as well. Positions are design
// points (768 x 1024, origin bottom left).

namespace spa {

struct Point {
  float x, y;
};

// Where a scene picture is added: the scene layer or the girl's character layer.
enum class Parent { Scene, Character };

// The scene member a picture of the room table becomes (Plain: none, it is only drawn).
enum class Slot { Plain, FaceCream, PerfumeMist, HairLayer, ColouredHair, HairPart, OnHead };

struct SceneImage {
  const char* file;
  Parent parent;
  Point position;
  int z;
  bool transparent;  // starts at opacity 0
  Slot slot;
  int index;  // within the slot's array (hair strands)
};

// The character layer stands here; its pictures are placed in its own coordinates.
constexpr Point kCharacterLayer{-10, 0};

// The room and the girl, bottom to top (same z draws in this order). Every picture is stretched.
constexpr SceneImage kSceneImages[] = {
    {"vd_phase1main_bg_i_pad.png", Parent::Scene, {384, 512}, 0, false, Slot::Plain, 0},
    {"ela_phase1_Background.png", Parent::Scene, {384, 485}, 0, false, Slot::Plain, 0},
    {"ela_phase1_Character.png", Parent::Character, {384, 223}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_face.png", Parent::Character, {405, 581}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_left_hand.png", Parent::Character, {631, 151}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_hand_right.png", Parent::Character, {170, 147}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_dress.png", Parent::Character, {436, 110}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_eye_left.png", Parent::Character, {476, 570}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_right_eye.png", Parent::Character, {338, 570}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_eye_bro.png", Parent::Character, {407, 606}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_lips.png", Parent::Character, {405, 448}, 0, false, Slot::Plain, 0},
    {"ela_phase1_face-cream.png", Parent::Scene, {396, 523}, 2, true, Slot::FaceCream, 0},
    {"ela_phase1_perfume-mask.png", Parent::Scene, {396, 533}, 2, true, Slot::PerfumeMist, 0},
    {"vd_phase1_char_hair.png", Parent::Character, {405, 670}, 0, false, Slot::Plain, 0},
    {"vd_phase1_char_neck.png", Parent::Character, {417, 321}, 0, false, Slot::Plain, 0},
    {"vd_phase1_hair_1.png", Parent::Character, {292, 677}, 0, false, Slot::HairLayer, 0},
    {"vd_phase1_2.png", Parent::Character, {494, 675}, 0, false, Slot::HairLayer, 1},
    {"vd_phase1_hair3.png", Parent::Character, {288, 726}, 0, false, Slot::HairLayer, 2},
    {"vd_phase1_hair1.png", Parent::Character, {292, 677}, 0, true, Slot::ColouredHair, 0},
    {"vd_phase1_hair_2.png", Parent::Character, {494, 675}, 0, true, Slot::ColouredHair, 1},
    {"vd_phase1_hair1.png", Parent::Character, {288, 726}, 0, true, Slot::ColouredHair, 2},
    {"vd_phase1_char_hair_part.png", Parent::Character, {319, 309}, 0, false, Slot::HairPart, 0},
    {"vd_phase1_char_on_head.png", Parent::Character, {409, 683}, 0, true, Slot::OnHead, 0},
};

struct Picture {
  const char* file;
  Point position;
};

// Blemishes, added to the scene layer at z 0 in this order: skins, dirt, injuries, moles, wax.
constexpr Picture kSkins[3] = {{"ela_phase1_head-skin.png", {398, 598}},
                               {"ela_phase1_left-eye-skin.png", {320, 566}},
                               {"ela_phase1_right-eye-skin.png", {468, 566}}};
// Where the syringe snaps to inject each skin.
constexpr Point kInjectionPoints[3] = {{466, 677}, {395, 615}, {541, 622}};
constexpr Picture kDirtSpots{"ela_phase1_face-dot.png", {390, 571}};
constexpr Picture kInjuries[3] = {{"ela_phase1_injuri3.png", {483, 472}},
                                  {"ela_phase1_injuri-2.png", {340, 436}},
                                  {"ela_phase1_injuri-4.png", {312, 483}}};
constexpr const char* kMoleFile = "ela_phase1_mole.png";
constexpr Point kMoles[3] = {{507, 508}, {394, 407}, {347, 492}};
constexpr Picture kWaxHairs[3] = {{"ela_phase1_wax-hair-1.png", {392, 476}},
                                  {"ela_phase1_wax-hair-2.png", {395, 604}},
                                  {"ela_phase1_wax-hair-3.png", {404, 411}}};
// One strip over each wax patch, transparent until the wax tool lays it on.
constexpr const char* kWaxClothFile = "ela_phase1_wax-cloth.png";
constexpr const char* kWaxClothFrames[3] = {"ela_phase1_wax_cloth_animation-1.png",
                                            "ela_phase1_wax_cloth_animation-2.png",
                                            "ela_phase1_wax_cloth_animation-3.png"};
// The laser head, waiting off screen until the laser is held.
constexpr Picture kLaserMachine{"ela_phase1_machine-lezer.png", {-375, 600}};
constexpr int kLaserMachineZ = 10;

// The two side panels (the "right" picture stands on the left side and the "left" one on the right).
constexpr Picture kPanels[2] = {{"vd_phase1_pannal_right.png", {125, 375}},
                                {"vd_phase1_pannal_left.png", {640, 375}}};
constexpr int kPanelZ = 5;

struct Tool {
  const char* icon;
  Point iconPosition;
  const char* held;
  Point heldAnchor;
  // The working tip: where the scene puts the tip probe, relative to the finger.
  Point tip;
};

// The tool panel, k = 0..7: hair colour, wax, dirt acorn, face mask, moles, laser, syringe, perfume.
constexpr int kToolCount = 8;
constexpr Tool kTools[kToolCount] = {
    {"ela_phase1_hair-cream-bottle.png",
     {100, 580},
     "ela_phase1_hair-cream-brush.png",
     {0.9f, 0.85f},
     {-160, -10}},
    {"ela_phase1_wax-cream-bottle.png", {100, 440}, "ela_phase1_wax-tool.png", {0.9f, 0.1f}, {-60, 120}},
    {"ela_phase1_panel-acorn.png", {100, 300}, "ela_phase1_face-acorn.png", {0.5f, 0.2f}, {-30, 90}},
    {"ela_phase1_face-clean-cream.png", {100, 180}, "ela_phase1_brush.png", {0.2f, 0.3f}, {105, -40}},
    {"ela_phase1_mole-remover.png",
     {660, 575},
     "ela_phase1_mole-remover-on-face.png",
     {0.8f, 0.2f},
     {-120, 85}},
    {"ela_phase1_machine on panel.png",
     {660, 435},
     "ela_phase1_machine on panel.png",
     {0.9f, 0.2f},
     {-155, 40}},
    {"ela_phase1_panel-syringe.png",
     {660, 300},
     "ela_phase1_syringe-animation-1.png",
     {0.5f, 0.7f},
     {-80, -110}},
    {"ela_phase1_panel-perfume.png", {660, 170}, "ela_phase1_face-perfume.png", {0.3f, 0.4f}, {0, 0}},
};
constexpr int kToolZ = 10;
// Held pictures wait here, off screen, until their tool is taken.
constexpr Point kHeldStart{-500, 730};
// A tool put back into the panel is parked here, hidden.
constexpr Point kHeldParked{-300, 512};
constexpr const char* kSyringeFrames[2] = {"ela_phase1_syringe-animation-1.png",
                                           "ela_phase1_syringe-animation-2.png"};

// The hidden tip probe: only its position and box matter.
constexpr Picture kTipProbe{"CloseSelected.png", {500, 730}};

// Followers of the held tool, relative to the finger.
constexpr Point kSprayFollow{0, 60};  // the acorn's spray
constexpr Point kLaserMachineFollow{-135, 45};
constexpr Point kLaserMachineAway{-500, 500};
constexpr Point kMaskContact{2, 0};         // the brush's second point
constexpr Point kCreamFollow{120, -30};     // the brush's cream particle
constexpr Point kPerfumeContact{-60, 110};  // the perfume's second point
// The mask brush and the perfume never go below this line.
constexpr float kHeldLine = 120;
// Below the line: the cream particle's height, the perfume's contact height and its tip's x offset.
constexpr float kCreamBelowLineY = 90;
constexpr float kPerfumeContactBelowLineY = 230;
constexpr float kPerfumeTipBelowLineX = -80;

// Hint hands.
constexpr int kHintHandCount = 5;
constexpr const char* kHintHandFile = "img_hand.png";
constexpr Point kHintHandStart{-379, 685};
constexpr float kHintHandRotation = -50;
// Fixed hint places of the hair, the dirt and the mask / perfume (face).
constexpr Point kHairHint{390, 840};
constexpr Point kDirtHint{515, 555};
constexpr Point kFaceHint{582, 609};
// Hint hands beside a target picture.
constexpr Point kWaxHintOffset{50, 40};
constexpr Point kMoleHintOffset{70, 40};
constexpr Point kInjuryHintOffset{50, 40};
constexpr Point kSkinHintOffset{50, 0};
// The hand beside a mask brush or perfume left lying on the face.
constexpr Point kLyingToolHintOffset{50, 40};
// The first visit's hint: after this long without a pick, a hand drags the first tool to her face.
constexpr float kGestureHintDelay = 5.0f;

}  // namespace spa
