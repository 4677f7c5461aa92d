#pragma once
// The match of the two ball games: one or two girls throw balls and now and then a bomb in high
// arcs; the player taps a ball in flight to send it away and fill the bar, a tapped bomb explodes and
// drains it. Five levels, a 30 s clock after a three-step countdown, a hint before the first level.
// Baseball and basketball are this match on another field: what differs between them (pictures,
// points, sounds, where a batted ball goes, which ways out request an interstitial) is a
// BallGameLook, and the few rules that differ (which girls, when an object can be hit, what a hit
// shows, which result screen follows) are the virtual hooks below.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "toolkit/KOBWayOut.h"

class KOBImage;
class KOBLayer;

// A box of random points: x in [minX, maxX), y in [minY, maxY).
struct BallTargetBox {
  float minX, maxX, minY, maxY;
};

// What one ball game shows and plays where the other shows or plays something else.
struct BallGameLook {
  const char* background;
  float girlLayerY;         // both girl layers stand at this height
  const char* ballPicture;  // every slot but the bombs, and the hint ball
  float throwY;             // height of both throwing points, the hint start and the return point
  const char* batPicture;   // shown by a hit, or only standing in its place
  const char* menuPicture;  // the MENU button, at (160, 900)
  float menuScale;
  float exitStripScale;        // "ColorTap_menu.png" sliding in at the bottom right
  const char* hitSound;        // a tapped hint ball and every batted ball
  BallTargetBox hintTarget;    // where a tapped hint ball flies
  BallTargetBox battedTarget;  // where a batted ball flies
  bool menuRequestsInterstitial;
  bool exitStripRequestsInterstitial;
  bool answersHostMessage;  // registers "ChangeLabelSelector" (an interstitial, then back)
};

// Which girl pictures and points a match uses (girls 1 to 4).
struct BallGirls {
  int thrower = 1;    // layer B, and layer A until level 3
  int laterLeft = 1;  // layer A from level 3 on
  int offsetRow = 1;  // row of the shadow and face offsets
  int facePoint = 1;  // girl whose face point is used
};

class BallMatch : public engine::Layer {
 public:
  static constexpr int kSlots = 24;
  static constexpr int kLastLevel = 5;
  static constexpr int kMatchSeconds = 30;
  // Side numbers of Complexity_Calculator.
  static constexpr int kLeftSet = 1;
  static constexpr int kRightSet = 2;

  // Where a match stands. Level 1 waits in Hint until the hint ball is tapped; the countdown's
  // last step starts Playing (the throw timers, the clock); Ended once the result screen or the
  // chooser is on its way, after which nothing throws, counts down or ends the match again.
  enum class Phase { Hint, Countdown, Playing, Ended };

  // --- timed callbacks ---------------------------------------------------------------------------
  void PlayAction(float elapsed = 0);               // one step of the countdown
  void function_start_timer(float elapsed = 0);     // the clock, every second
  void function_check_progress(float elapsed = 0);  // the full-bar check, every frame
  void Throw_Ball_and_Bomb_Left(float elapsed = 0);
  void Throw_Ball_and_Bomb_Right(float elapsed = 0);
  void PlayMachineThrowSound(float elapsed = 0);
  void playtimersound(float elapsed = 0);
  // End of one flight: the slot is free again.
  void Throw_Ball_and_Bomb_Left_Reset(int slot);
  void Throw_Ball_and_Bomb_Right_Reset(int slot);

  // The slot to throw next from the left set (kLeftSet) or the right set (kRightSet).
  int Complexity_Calculator(int side);

  void showHint();
  // What a hit shows at `point` (the bat, or the basketball hand).
  virtual void UserTouchAction(engine::Vec2 point) = 0;
  void Bomb_Blast_Left(int slot, engine::Vec2 point);
  void Bomb_Blast_Right(int slot, engine::Vec2 point);
  // The MENU button: back to the chooser, starting again at level 1.
  void function_level();
  // The host's message, for the games that register it: an interstitial, then back.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);

  // A hit is the moment a finger comes down; moving or lifting it asks nothing of the match.
  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // --- state, for tests and the benchmark --------------------------------------------------------
  Phase phase() const { return phase_; }
  int level() const { return level_; }
  int timeLeft() const { return timeLeft_; }
  bool hintUsed() const { return hintUsed_; }
  bool isBusy(int side, int slot) const;
  float barPercentage() const;
  KOBImage* slotObject(int side, int slot) const;
  KOBImage* hintBall() const { return hintBall_; }
  KOBImage* touchMarker() const { return touchMarker_; }
  KOBImage* bat() const { return bat_; }
  engine::ProgressTimer* bar() const { return bar_; }
  const BallGameLook& look() const { return look_; }

 protected:
  explicit BallMatch(const BallGameLook& look) : look_(look) {}
  bool init() override;

  // Which girls this match shows; called once while the scene starts.
  virtual BallGirls chooseGirls() = 0;
  // Whether a busy, not yet batted object under the marker can be hit now.
  virtual bool isHittable(const KOBImage* object) const;
  // The result screen that follows this match.
  virtual engine::Scene* resultScene() = 0;
  // Has that screen's pictures decoded ahead while the match plays (it is built as the match ends).
  virtual void readAheadResultScreen() = 0;

 private:
  // One thrower and the 24 objects she throws.
  struct Side {
    int number = kLeftSet;
    KOBImage* slots[kSlots] = {};
    bool busy[kSlots] = {};
    bool batted[kSlots] = {};  // a batted ball stays busy and can never be hit again
    int lastHit = -1;
    float interval = 0;
    engine::Vec2 start;
    float targetMinX = 0, targetMaxX = 0;
    float batMirrorBelowX = 0;  // a hit left of this mirrors the bat
    KOBImage* blast = nullptr;
  };
  // A girl in her layer.
  struct Girl {
    KOBLayer* layer = nullptr;
    KOBImage* shadow = nullptr;
    KOBImage* body = nullptr;
    KOBImage* face = nullptr;
    int picture = 1;  // the girl whose pictures she shows now
  };

  void function_create_playarea();
  void buildGirl(Girl& girl, float layerX, bool mirrored, engine::Vec2 shadowOffset, engine::Vec2 faceOffset);
  void buildSide(Side& side, engine::Vec2 start);
  void startBlinking(KOBImage* face, int picture, bool blinkNow);
  void startPlay();
  // The one place the phase changes.
  void enterPhase(Phase phase);

  void throwFrom(Side& side);
  void throwAnimation(const Girl& girl);
  void flightEnded(Side& side, int slot);
  void blast(Side& side, int slot, engine::Vec2 point);
  void showBlast(Side& side, int slot, engine::Vec2 point);

  // Touch handling after the hint: false once the touch has been used up.
  bool touchSet(Side& side, engine::Vec2 point, bool oneBallOnly);
  void batBall(Side& side, int slot, engine::Vec2 point);
  void tapHintBall(engine::Vec2 point);
  bool overlapsMarker(const KOBImage* object) const;

  void endMatch(int stars);
  // MENU and the exit strip: the button sound, an interstitial where the game asks for one, back.
  void leaveByButton(bool withInterstitial);
  int starsForBar() const;
  // The running fill's goal, or the bar as it stands when nothing moves it.
  float barGoal() const;

  Side& side(int number) { return number == kRightSet ? right_ : left_; }
  const Side& side(int number) const { return number == kRightSet ? right_ : left_; }

  const BallGameLook look_;

  Phase phase_ = Phase::Hint;
  int level_ = 1;
  int timeLeft_ = kMatchSeconds;
  int countdown_ = 3;  // the next number the countdown shows
  bool hintUsed_ = false;
  // Where the bar is heading while it fills or drains, so that hits that follow each other faster
  // than its 0.1 s fill (two balls under one touch) all count.
  float barGoal_ = 0;
  // Once the match has ended or the player is leaving, nothing else may end or leave it.
  KOBWayOut wayOut_;
  engine::Vec2 bodyPoint_{500, 400};
  engine::Vec2 facePoint_{525, 615};
  BallGirls girls_;

  Side left_, right_;
  Girl girlA_, girlB_;  // A: the mirrored girl on the left (right set); B: the right girl (left set)

  KOBImage* background_ = nullptr;
  KOBImage* bat_ = nullptr;
  KOBImage* machines_[2] = {};
  KOBImage* touchMarker_ = nullptr;
  KOBImage* progressFrame_ = nullptr;
  engine::ProgressTimer* bar_ = nullptr;
  KOBImage* clockFrame_ = nullptr;
  engine::Label* timeLabel_ = nullptr;
  KOBImage* countdownPicture_ = nullptr;
  KOBImage* exitStrip_ = nullptr;
  engine::ParticleSystem* hitParticles_ = nullptr;
  engine::Label* hintLabel_ = nullptr;
  KOBImage* hintBall_ = nullptr;
  engine::Menu* menuButton_ = nullptr;
};
