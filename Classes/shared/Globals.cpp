/*
 * Defines the shared state and the helpers that keep its rules: hints are tracked as bits, and an
 * old overlay is removed before its handle is overwritten, since afterwards nothing here could
 * find it.
 */
#include "shared/Globals.h"

#include "engine/node/Layer.h"

int LanguageID = 0;
int sound_flag = 1;
int which_screen = 0;
bool is_main_screen = false;
int isOpenMore = 0;
int chk_lang_page = 0;

engine::WeakRef<engine::Layer> multi;
engine::WeakRef<engine::Layer> mini2;
engine::WeakRef<engine::Layer> multi1;
engine::WeakRef<engine::Layer> mini5;
engine::WeakRef<engine::Layer> mini;
engine::WeakRef<engine::Layer> mini1;

int level_no = 0;
int level_status = 0;
int star_count = 0;
int Char_Select = 1;
int Selected_Character = 1;
int Flappy_HelpOnce = 0;
int firstTimeHintsOffered = 0;
const char* Best_Score = "Best_Score";

bool takeFirstTimeHint(FirstTimeHint hint) {
  // With 1 stored, asking for 4 finds no common bit, stores 5 and returns true; asking again finds
  // the 4 and returns false.
  if (firstTimeHintsOffered & hint) return false;
  firstTimeHintsOffered |= hint;
  return true;
}

void removeOverlay(engine::Node* opener, const engine::WeakRef<engine::Layer>& overlay) {
  engine::Layer* layer = overlay.get();
  if (!opener || !layer) return;
  opener->removeChild(layer);
}

void openOverlay(engine::Node* opener, engine::WeakRef<engine::Layer>& handle, engine::Layer* overlay,
                 int z) {
  removeOverlay(opener, handle);
  handle = overlay;
  if (opener && overlay) opener->addChild(overlay, z);
}

// Repeats the initial values above, which are not all zero, so a changed default or a new global
// has to be entered in both places.
void resetSharedGlobals() {
  LanguageID = 0;
  sound_flag = 1;
  which_screen = 0;
  is_main_screen = false;
  isOpenMore = 0;
  chk_lang_page = 0;
  multi.reset();
  mini2.reset();
  multi1.reset();
  mini5.reset();
  mini.reset();
  mini1.reset();
  level_no = 0;
  level_status = 0;
  star_count = 0;
  Char_Select = 1;
  Selected_Character = 1;
  Flappy_HelpOnce = 0;
  firstTimeHintsOffered = 0;
  Best_Score = "Best_Score";
}
