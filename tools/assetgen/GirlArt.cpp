// The girl's part pictures, shared by the spa and the make-up scene. Each is a window onto the
// one drawing of Girl.h at the position the scenes give that part in the character layer.
#include <functional>
#include <string>

#include "Girl.h"
#include "Registry.h"
#include "Sizes.h"

namespace assetgen {

namespace {

const std::string kRecipe = std::string("girl|") + ASSETGEN_SOURCE_STAMP + Girl::stamp();

// A part picture: `file` shown centred on layer point (x, y), drawn by `part` in layer space.
void addPart(const std::string& file, double x, double y, std::function<void(cairo_t*)> part) {
  addPicture("girl", kRecipe, file, [x, y, part](cairo_t* cr, double w, double h) {
    Girl::enterLayer(cr, x, y, w, h);
    part(cr);
  });
}

void registerGirl() {
  addPart("ela_phase1_Character.png", 384, 223, Girl::body);
  addPart("vd_phase1_char_face.png", 405, 581, Girl::face);
  addPart("vd_phase1_char_left_hand.png", 631, 151, [](cairo_t* cr) { Girl::hand(cr, 633, 146, false); });
  addPart("vd_phase1_char_hand_right.png", 170, 147, [](cairo_t* cr) { Girl::hand(cr, 176, 142, true); });
  addPart("vd_phase1_char_dress.png", 436, 110, Girl::dress);
  addPart("vd_phase1_char_eye_left.png", 476, 570, [](cairo_t* cr) { Girl::eye(cr, Girl::kEyeLeftX, true); });
  addPart("vd_phase1_char_right_eye.png", 338, 570,
          [](cairo_t* cr) { Girl::eye(cr, Girl::kEyeRightX, false); });
  addPart("vd_phase1_char_eye_bro.png", 407, 606,
          [](cairo_t* cr) { Girl::brows(cr, palette::hair, 6, 0, 0); });
  addPart("vd_phase1_char_lips.png", 405, 448, [](cairo_t* cr) { Girl::lips(cr, hex(0xf07a92), true); });
  addPart("vd_phase1_char_hair.png", 405, 670, Girl::hair);
  addPart("vd_phase1_char_neck.png", 417, 321, Girl::neck);
  addPart("vd_phase1_hair_1.png", 292, 677,
          [](cairo_t* cr) { Girl::lock(cr, 0, palette::hair.lighter(0.12)); });
  addPart("vd_phase1_2.png", 494, 675, [](cairo_t* cr) { Girl::lock(cr, 1, palette::hair.lighter(0.12)); });
  addPart("vd_phase1_hair3.png", 288, 726,
          [](cairo_t* cr) { Girl::lock(cr, 2, palette::hair.lighter(0.12)); });
  // The dyed lock is shown over both left locks, so it has the lower lock's shape.
  addPart("vd_phase1_hair1.png", 292, 677, [](cairo_t* cr) { Girl::lock(cr, 0, palette::hairDyed); });
  addPart("vd_phase1_hair_2.png", 494, 675, [](cairo_t* cr) { Girl::lock(cr, 1, palette::hairDyed); });
  addPart("vd_phase1_char_hair_part.png", 319, 309,
          [](cairo_t* cr) { Girl::shoulderLock(cr, palette::hair); });
  // The make-up scene's girl comes with her hair dyed: her shoulder lock is dyed too.
  addPart("vd_makup_hair_part.png", 321, 309, [](cairo_t* cr) { Girl::shoulderLock(cr, palette::hairDyed); });
  addPart("vd_phase1_char_on_head.png", 409, 683, Girl::dyedHair);
}

const AssetFamily kGirl("girl", registerGirl);

}  // namespace

}  // namespace assetgen
