#pragma once
// The penalty-kick mini-game: a ball at the bottom, a goal with a target marker at the top and a
// jelly keeper in front of it. The player grabs the ball, drags and lets go; the direction in
// which the finger leaves picks one of twenty fixed shots (FootballShotTable.h), the keeper dives
// and half a second later the ball's box is judged against the goal zone under the target, the
// keeper and the net. The score counts goals in a row. There is no end; a new ball is laid 2.8 s
// after every release. Pushed by the mini-game chooser, left with a pop (back key, the host's
// message, the pause panel's Menu), restarted by the panel's Replay. Nothing is stored.
#include <string>
#include <vector>

#include "engine/action/MoveTo.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "engine/render/Texture.h"
#include "toolkit/KOBActionPool.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBGestureHint.h"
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
class KOBImage;
class KOBPausePanel;

class football : public engine::Layer {
 public:
  // A new scene holding one football game (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The game itself, auto-released; null when init() fails.
  static football* create();

  // Timed callbacks (`elapsed` is the timer's).
  void jellyexp(float elapsed = 0);  // the keeper's next face, every 1.5 s
  void cloud1(float elapsed = 0);    // a cloud that has crossed starts again from the left
  void cloud2(float elapsed = 0);
  void cloud3(float elapsed = 0);
  void hi(float elapsed = 0);              // keeps the host's more-games button hidden
  void goal(float elapsed = 0);            // counts the frames of a drag
  void checkgoal(float elapsed = 0);       // judges a shot half a second after the kick
  void settoch(float elapsed = 0);         // ready for the next drag
  void rendomfootball(float elapsed = 0);  // the next ball and target place
  // The pause button.
  void pause();

  // The drag-and-kick cycle of one ball. A finger that comes down on the ball grabs it; its first
  // move starts counting the drag's frames, and the ball follows it inside a small box; the lift
  // kicks, and from then until the next ball is ready the keeper's faces stand still and touches
  // are off.
  enum class Phase {
    Ready,         // a ball waits on the spot
    Grabbed,       // a finger holds the ball and has not moved yet
    Dragging,      // the finger moves; the ball has not followed it yet
    DraggingBall,  // the ball has followed the finger (the lift adds the drag sound)
    Kicked,        // from the lift until the next ball is ready
  };
  // The host's message: leaves the game like the back key.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);

  // An angle of (-180, 180] degrees brought into [0, 360).
  static float changingAngleAccordingToCoordinateSystem1(float angle);

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // Puts the target marker and the goal zone at place `slot` (1..5; others are ignored).
  void placeTarget(int slot);

  // What the game shows, for tests and the benchmark.
  Phase fetchPhase() const { return phase_; }
  int fetchScore() const { return score_; }
  int fetchTargetSlot() const { return targetSlot_; }
  int fetchDragFrames() const { return dragFrames_; }
  KOBImage* fetchBall() const { return ball_; }
  KOBImage* fetchKeeper() const { return keeper_; }
  KOBImage* fetchKeeperShadow() const { return keeperShadow_; }
  const KOBGestureHint& fetchSwipeHint() const { return swipeHint_; }
  KOBImage* fetchTarget() const { return target_; }
  KOBImage* fetchGoalZone() const { return goalZone_; }
  KOBImage* fetchCloud(int number) const;  // 1..3
  engine::Label* fetchScoreValue() const { return scoreValue_; }
  engine::Label* fetchScoreTitle() const { return scoreTitle_; }
  engine::Label* fetchGoalLabel() const { return goalLabel_; }
  engine::Label* fetchMissedLabel() const { return missedLabel_; }
  KOBButton* fetchPauseButton() const { return pauseButton_; }
  KOBPausePanel* fetchPausePanel() const { return pausePanel_; }

  // which_screen while this game is up.
  static constexpr int kWhichScreen = 10;

 protected:
  football() = default;
  bool init() override;

 private:
  bool buildLayout();
  void applyFontSizes();
  KOBImage* addBall();
  KOBImage* addPicture(const char* file, float x, float y, float scale, int z);
  engine::Label* addLabel(const std::string& text, float fontSize, float x, float y, int z);
  void restartCloud(KOBImage* cloud);
  // The one place the phase changes.
  void enterPhase(Phase phase);
  bool holdsBall() const;
  void grabOrIgnore();
  void dragBall();
  void dropDrag();
  void release();
  void shoot();
  void judgeAsMiss(bool intoTheNet);
  void showScore();

  // Goals in a row.
  int score_ = 0;
  Phase phase_ = Phase::Ready;
  // Frames counted by goal() since the first move of the current drag.
  int dragFrames_ = 0;
  // The keeper's next face (see jellyexp).
  int keeperMood_ = 0;
  std::vector<engine::RefPtr<engine::Texture>> keeperFaces_;  // kKeeperFaces, in order
  // Child tag of the current ball.
  int ballTag_ = 1;
  // The target place drawn last (1..5); the marker starts at place 5.
  int targetSlot_ = 5;
  // Where the finger of the current touch began, moved or lifted, in design points: the drag and
  // the shot are measured from it.
  engine::Vec2 touchPoint_;
  // A way out has been taken: a second one in the same frames would pop the screen beneath too.
  KOBWayOut wayOut_;
  KOBGestureHint swipeHint_;

  float screenFactorX_ = 1;
  float screenFactorY_ = 1;

  KOBImage* clouds_[3] = {nullptr, nullptr, nullptr};
  // Each cloud's crossing, run again whenever the cloud has reached the far side.
  KOBActionPool<engine::MoveTo> cloudCrossings_;
  KOBImage* net_ = nullptr;
  KOBImage* target_ = nullptr;
  KOBImage* keeperShadow_ = nullptr;
  KOBImage* keeper_ = nullptr;
  KOBImage* goalZone_ = nullptr;
  KOBImage* ball_ = nullptr;
  engine::Label* scoreTitle_ = nullptr;
  engine::Label* goalLabel_ = nullptr;
  engine::Label* missedLabel_ = nullptr;
  engine::Label* scoreValue_ = nullptr;
  KOBButton* pauseButton_ = nullptr;
  KOBPausePanel* pausePanel_ = nullptr;

  // The keeper's faces after a goal and after a save or a miss.
  KOBArray goalFaces_;
  KOBArray missFaces_;
};
