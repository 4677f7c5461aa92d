#pragma once
// The frog-jump mini-game: a jelly-frog sits in the middle of a river while a row of floating stands
// scrolls left under it. A tap on the left half jumps one slot ahead, on the right half two; landing
// on a stand collects the coin or clock on it, landing in the water costs 2.5 s and puts the frog
// back one slot. The game timer starts at the first jump with 20 s (each clock adds 5), and when it
// runs out a result board counts the coins up and stores a new best under "Best_Score".
//
// Opened from the mini-game chooser (pushed) and left with a pop: by the board's Menu button, the
// pause panel's Menu, the back key or the host's "ChangeLabelSelector". Replay presents a new game
// in its place, so the stack keeps its depth.
#include <string>
#include <vector>

#include "engine/action/FrameAnimation.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "toolkit/KOBActionPool.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBGestureHint.h"
#include "toolkit/KOBWayOut.h"

namespace engine {
class Label;
class Node;
class ParticleSystem;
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

class FrogFun : public engine::Layer {
 public:
  // A new scene holding one game (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The game layer, auto-released; null when init() fails.
  static FrogFun* create();

  // The items of one kind (stands, coins, clocks) named by their child tags: the live ones are
  // tagged floorTag + 1 up to nextTag - 1, in creation order, which is also left-to-right order.
  struct TagGroup {
    int floorTag;
    int nextTag;
  };

  // Where the frog and the game stand. Before the first jump the scene idles and no clock runs; a
  // jump is in the air for 0.2 s or 0.4 s; a fall keeps the frog in the water 2.5 s; Over once the
  // time has run out, after which a landing collects nothing and nothing jumps again.
  enum class Phase { BeforeFirstJump, OnStand, InTheAir, InTheWater, Over };

  // Scenery.
  void fun_setCloud();
  void fun_SetRiverAnimation();
  void fun_RiverMove(float elapsed = 0);
  void fun_backGround_Move();
  // The first call builds the first stand and the frog; every later one appends a batch of stands.
  void fun_GenerateStand();
  // Drops items that have scrolled far off the left edge.
  void fun_RemoveStand();
  void fun_HideMainFrog();
  // The end of a jump: landing on a stand or falling into the water.
  void fun_ShowMainFrog(float elapsed = 0);
  // 2.3 s after a fall: the frog is back on a stand.
  void fun_Check_Back_Coin_Time(float elapsed = 0);
  void fun_TapOn(float elapsed = 0);
  // The one-second game timer, from the first jump.
  void fun_Timer(float elapsed = 0);
  // The result board's count-up, one step a frame.
  void fun_Display_Score(float elapsed = 0);
  void fun_ResertCoinParticle(float elapsed = 0);
  void fun_ResertTimerParticle(float elapsed = 0);
  void fun_Create_Lev_Comp();
  // The result board's buttons.
  void fun_btnHomeAction(engine::Ref* sender);
  void fun_btnreplayAction(engine::Ref* sender);
  // The host's message: leaves the game like the board's Menu button.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);
  void setTouchOn(float elapsed = 0);
  void idle_sound_of_jelly(float elapsed = 0);
  // Callback of the pause button.
  void pause(engine::Ref* sender);
  // Every frame: the host's more-games button stays hidden.
  void hi(float elapsed = 0);

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // What the game shows and counts, for tests and tools.
  Phase fetchPhase() const { return phase_; }
  // A tap may start a jump: before the first one and on a stand.
  bool fetchCanJump() const;
  int fetchCoins() const { return coins; }
  int fetchTimeLeft() const { return timeLeft; }
  int fetchBestScore() const { return bestScore; }
  bool fetchGameOver() const { return phase_ == Phase::Over; }
  const TagGroup& fetchStands() const { return stands; }
  const TagGroup& fetchCoinGroup() const { return coinItems; }
  const TagGroup& fetchClockGroup() const { return clockItems; }
  KOBPausePanel* fetchPausePanel() const { return pausePanel; }
  KOBLayer* fetchResultBoard() const { return resultBoard; }
  const KOBGestureHint& fetchJumpHint() const { return jumpHint_; }

  // The frog's x: a stand is under it when the stand's x lies strictly within 1 of it.
  static constexpr float kFrogX = 384;
  // A stored best above this is not a score a game can reach; it reads as corrupt.
  static constexpr int kMaxBestScore = 99999;

 protected:
  FrogFun() = default;
  bool init() override;

 private:
  struct Jump;
  void startJump(const Jump& jump);
  // Runs `make()`'s action on every live stand, coin and clock.
  template <typename MakeAction>
  void forEachLiveItem(MakeAction make);
  engine::Node* standUnderFrog() const;
  // Landing or coming back: the ripple, the stand's dip, the pickups and the frog's dip.
  void settleOnStand();
  void collectPickups();
  void popLabels(engine::Label* const (&labels)[3]);
  void endGame();
  // The one place the phase changes.
  void enterPhase(Phase phase);
  // "Best_Score" as stored: a missing key is 0; anything that is not a plausible score (another
  // type, negative, huge) is 0 with one log line, and is left in the store until a better game
  // replaces it.
  static int readStoredBest();
  engine::Label* addLabel(const std::string& text, const std::string& font, float size,
                          engine::Color3B colour, float x, float y, int z);
  KOBImage* addStretched(const std::string& file, float x, float y, int z);

  // Where the frog stands (a tap may jump before the first jump and on a stand; the first jump
  // starts the clock), the clock's ticks since the last jump (the idle call plays every few of
  // them), the coins taken.
  Phase phase_ = Phase::BeforeFirstJump;
  int idleTicks = 0;
  int coins = 0;
  int timeLeft = 20;
  int scoreShown = 1;
  int bestScore = 0;
  unsigned int tickSoundId = 0;
  bool generatorStarted = false;
  TagGroup stands{10000, 10001};
  TagGroup coinItems{30000, 30001};
  TagGroup clockItems{50000, 50001};
  // Claimed by the first way out taken, so a second one in the same frame cannot pop the opener too.
  KOBWayOut wayOut_;

  float factorX_ = 1, factorY_ = 1, meanFactor_ = 1;

  KOBImage* sky_ = nullptr;
  KOBImage* sun_ = nullptr;
  KOBImage* panels_[4] = {};
  KOBImage* clouds_[5] = {};
  KOBImage* river_ = nullptr;
  KOBImage* riverStrips_[3] = {};
  // Each strip's and panel's drifts, started again every half second (the panels at every jump).
  KOBActionPool<engine::MoveBy> riverMoves_[3];
  KOBActionPool<engine::MoveBy> panelMoves_[4];
  // What every settling on a stand runs: the ripple and the dips of the stand and the frog.
  KOBActionPool<engine::FrameAnimation> rippleRuns_{1};
  KOBActionPool<engine::JumpBy> standDips_, frogDips_;
  KOBImage* scoreBox_ = nullptr;
  KOBImage* coinIcon_ = nullptr;
  engine::Label* coinCounter_ = nullptr;
  // The frog: sitting (with its blinking eye) or in the air.
  KOBImage* normalFrog_ = nullptr;
  KOBImage* eye_ = nullptr;
  KOBImage* jumpingFrog_ = nullptr;
  // The water's answer to a fall and to a landing.
  KOBImage* splash_ = nullptr;
  KOBImage* ripple_ = nullptr;
  KOBImage* timerBack_ = nullptr;
  engine::Label* timerText_ = nullptr;
  KOBImage* timerFront_ = nullptr;
  // Black, outer and inner label of each pop.
  engine::Label* coinPops_[3] = {};
  engine::Label* timePops_[3] = {};
  engine::ParticleSystem* timerSparkle_ = nullptr;
  engine::ParticleSystem* coinSparkle_ = nullptr;

  KOBLayer* resultBoard = nullptr;
  KOBButtonImage* boardMenuItem_ = nullptr;
  KOBButtonImage* boardReplayItem_ = nullptr;
  engine::Label* yourScoreCaption_ = nullptr;
  engine::Label* bestScoreCaption_ = nullptr;
  engine::Label* yourScoreValue_ = nullptr;
  engine::Label* bestScoreValue_ = nullptr;

  KOBButton* pauseButton = nullptr;
  KOBPausePanel* pausePanel = nullptr;
  // The first visit's hint: a hand taps the left half, then the right, until the first touch.
  KOBGestureHint jumpHint_;

  KOBArray splashFrames_;
  KOBArray rippleFrames_;
};
