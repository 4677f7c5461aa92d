#pragma once
// Find the jelly: a shell game. Two identical glasses drop over a jelly and a potty, slide along a
// fixed choreography per level and stop side by side; the player taps the glass that hides the
// jelly. Fourteen levels, then levels 8 to 14 again and again, faster from their second showing
// on. A right pick offers the next level on a result board, a wrong pick only Replay and Menu.
// Nothing is scored or stored.
//
// The glass the player must find is always jellyGlass: a shuffle only moves the two glasses, and
// when it ends the jelly is put back under jellyGlass's side and the potty under the other.
//
// Pushed by the mini-game chooser and left with a pop (back key, the host's message, Menu on the
// board or on the pause panel), so the chooser's opener comes back; Replay on the pause panel
// presents a fresh game in place.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "toolkit/KOBWayOut.h"

namespace engine {
class Label;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class KOBButton;
class KOBButtonImage;
class KOBImage;
class KOBLayer;
class KOBPausePanel;

class Boo_Mini : public engine::Layer {
 public:
  // A new scene holding one game (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The game layer, auto-released; null when init() fails.
  static Boo_Mini* create();

  static constexpr int kLevelCount = 14;
  // Levels from this one on have a first-showing and a faster repeat timing.
  static constexpr int kFirstRepeatingLevel = 8;

  // What a touch that began on the board asks for when it ends (pendingButton).
  enum class PendingButton { None = 0, Next = 1, Replay = 2, Menu = 3, WrongPick = 100 };

  // Where a level stands: the glasses drop over the jelly and the potty, shuffle with touch off,
  // wait for the pick, and after it stand lifted beside the board until Next or Replay drops them
  // again.
  enum class Phase { Dropping, Shuffling, Picking, Revealed };

  // --- timed callbacks and the steps of one level ----------------------------------------------
  // Drops the first glasses 0.3 s after the build.
  void gameStart();
  // Both glasses move to the resting places of currentLevel; the shuffle follows 0.5 s later.
  void glassDown(float elapsed = 0);
  // Touch off, then the shuffle of currentLevel.
  void gameControl(float elapsed = 0);
  // The shuffle of `level` (1..14).
  void round(int level);
  // The end of a shuffle: picking is allowed, and the jelly and the potty, still hidden, are put
  // where the reveal of currentLevel shows them.
  void touchOn();
  // Touch on at the end of a shuffle or after a pick: hides the pause button and plays the glass
  // sound, unless the last pick asked for silence.
  void settouch(float elapsed = 0);
  void objHide();
  void objShow();
  // Park the completed / the failed label.
  void lable1(float elapsed = 0);
  void lable2(float elapsed = 0);
  // The pause button's callback: opens the pause panel and holds the game.
  void pause();
  // Every frame: the host's more-games button stays hidden.
  void hi(float elapsed = 0);
  // The host's message: an interstitial, then back to the screen beneath.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // --- inspection (tests, benchmarks) ----------------------------------------------------------
  Phase fetchPhase() const { return phase_; }
  int fetchCurrentLevel() const { return currentLevel; }
  // Whether a pick counts now: between the end of a shuffle and the pick.
  bool fetchPickAllowed() const { return phase_ == Phase::Picking; }
  PendingButton fetchPendingButton() const { return pendingButton; }
  // 1: the level of 8..14 has not run yet in this game, 2: it has.
  int fetchFirstPlayFlag(int level) const;
  engine::Sprite* fetchJellyGlass() const;
  engine::Sprite* fetchPottyGlass() const;
  engine::Sprite* fetchJelly() const;
  engine::Sprite* fetchPotty() const;
  KOBLayer* fetchResultBoard() const { return resultBoard; }
  KOBPausePanel* fetchPausePanel() const { return pausePanel; }
  KOBButton* fetchPauseButton() const { return pauseButton; }

 protected:
  Boo_Mini() = default;
  bool init() override;

 private:
  // Runs `steps` move-tos on `glass`, each of `stepTime` (the first of `firstStepTime`), ending with
  // touchOn when `endsWithTouchOn`.
  void runShuffle(KOBImage* glass, const engine::Vec2* targets, int count, float firstStepTime,
                  float stepTime, bool endsWithTouchOn);
  void rightPick();
  void wrongPick();
  void finishWrongPick();
  void boardNext();
  void boardReplay();
  // Which board button lies under `point` (layer space): Next, Replay, Menu or None. A board scaled
  // to nothing has no buttons.
  PendingButton boardButtonAt(engine::Vec2 point) const;
  // The one place the phase changes.
  void enterPhase(Phase phase);
  void holdGame();
  void continueGame();
  // A glass moves to (x, y) in `duration` from wherever it stands.
  static void liftGlass(KOBImage* glass, float x, float y, float duration);
  void showBoardAfterPick();

  Phase phase_ = Phase::Dropping;
  int currentLevel = 1;
  int firstPlayFlags[kLevelCount - kFirstRepeatingLevel + 1] = {};
  PendingButton pendingButton = PendingButton::None;
  int failFlag = 0;
  int muteNextGlassOff = 0;
  // Every way out is taken once: a second back key (or the host's message) in the same frame must
  // not pop the screen beneath as well.
  KOBWayOut wayOut;

  KOBImage* background = nullptr;
  KOBImage* jelly = nullptr;
  KOBImage* potty = nullptr;
  KOBImage* jellyGlass = nullptr;
  KOBImage* pottyGlass = nullptr;

  KOBLayer* resultBoard = nullptr;
  KOBImage* boardPicture = nullptr;
  KOBImage* menuButton = nullptr;
  KOBImage* replayButton = nullptr;
  KOBImage* nextButton = nullptr;
  engine::Label* completedLabel = nullptr;
  engine::Label* failedLabel = nullptr;

  KOBPausePanel* pausePanel = nullptr;
  KOBButtonImage* pauseItem = nullptr;
  KOBButton* pauseButton = nullptr;

  // W1..W8, computed once at build (index 0 is W1).
  engine::Vec2 waypoints[8];
};
