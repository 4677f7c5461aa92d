#pragma once
// The state that screens share: the interface language, the sound switch, the screen markers and
// overlay handles through which the menus and the host bridge cooperate, and the results a ball game
// hands to its result screen. They are plain globals because no screen owns them; their names are
// the ones every screen uses.
//
// The overlay handles are weak: an overlay dies with the screen that added it, and a handle that
// outlives it reads as null instead of pointing at freed memory. Removing a gone overlay through
// removeOverlay() is then a no-op.
#include "engine/base/Ref.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

// Interface language 0..11 (11: a device language without a translation; it reads as English, 10).
extern int LanguageID;
// 1: sound on, 0: off. Changed only through the sound switch (SoundSwitch.h).
extern int sound_flag;
// 1 while the title screen is the screen beneath an overlay, 10 for every other screen.
extern int which_screen;
// True while the host's more-games button belongs on screen (title screen, salon chooser).
extern bool is_main_screen;
// 1 while an overlay is open over the current screen.
extern int isOpenMore;
// 500 while an overlay is open over the salon chooser.
extern int chk_lang_page;

// Overlay handles: title screen (language selection, mini-game chooser), salon chooser (the same
// two), spa scene and make-up scene (mini-game chooser).
extern engine::WeakRef<engine::Layer> multi;
extern engine::WeakRef<engine::Layer> mini2;
extern engine::WeakRef<engine::Layer> multi1;
extern engine::WeakRef<engine::Layer> mini5;
extern engine::WeakRef<engine::Layer> mini;
extern engine::WeakRef<engine::Layer> mini1;

// Level reached, its result and its stars, from a ball game to its result screen.
extern int level_no;
extern int level_status;
extern int star_count;
// The baseball girl (1..4), remapped at every baseball match so that consecutive matches alternate.
extern int Char_Select;
// The basketball girl (1..4); nothing in the game changes it.
extern int Selected_Character;
// 1 once the flying-fruit help has shown during this visit to the title screen.
extern int Flappy_HelpOnce;
// The first-time gesture hints (a hand showing the move a scene wants) already offered during this
// visit to the title screen, as bits. takeFirstTimeHint is true once per visit for each.
enum FirstTimeHint {
  kSpaGestureHint = 1,
  kMakeUpGestureHint = 2,
  kFrogGestureHint = 4,
  kFootballGestureHint = 8
};
extern int firstTimeHintsOffered;
bool takeFirstTimeHint(FirstTimeHint hint);
// The stored-setting key of the frog game's best score.
extern const char* Best_Score;

// Removes the overlay `overlay` names from `opener`; nothing happens when the overlay is gone or is
// not a child of `opener`.
void removeOverlay(engine::Node* opener, const engine::WeakRef<engine::Layer>& overlay);

// Adds a newly built `overlay` (may be null) to `opener` at `z` and points `handle` at it. A closed
// overlay stays parked far away as a child of its opener, so the one `handle` named before is
// removed first: every opening would otherwise leave one more parked overlay behind, each
// answering every back key, until the screen slowed to a crawl.
void openOverlay(engine::Node* opener, engine::WeakRef<engine::Layer>& handle, engine::Layer* overlay, int z);

// Puts every shared global back to its first value, as at process start (tests, a fresh launch).
void resetSharedGlobals();
