#pragma once
// The flying-fruit game: a bird flies right through a long field of pillars, hopping at each tap
// and sinking between taps. Coins, stars and balloons between the pillars score a point each;
// pillars, bees, the ground and the clock (60 s) end the game, and a scoreboard shows the score and
// the stored best. A tutorial with a Play button comes first once per visit to the title screen.
//
// The layer scrolls: the world (bird, pillars, items, bees, scoreboard) lives in the layer's own
// coordinates, the layer is shifted every frame so that a hidden camera target stays at the centre
// of the window, and the screen furniture (clock, score, HOME button, panel) is moved along with
// it. Collisions find pillars, items and bees by tag only, which the engine answers in constant
// time, so a frame costs the same at the start and the end of the field.
#include <string>
#include <vector>

#include "engine/action/MoveTo.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "toolkit/KOBActionPool.h"
#include "toolkit/KOBWayOut.h"

namespace engine {
class Label;
class Menu;
class Node;
class ParticleSystem;
class Scene;
class SpriteBatchNode;
class Sprite;
class Touch;
}  // namespace engine

class KOBButton;
class KOBImage;

class FlappyFruit : public engine::Layer {
 public:
  // A new scene holding one game (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The game layer, auto-released; null when init() fails.
  static FlappyFruit* create();

  // Target of the Play button; called at once when the tutorial has already been shown.
  void Start_Game();
  // The scenery and the obstacle field, built once.
  void setupScroller();
  void Create_Wall();
  // Every frame once running: camera, furniture, collisions, items.
  void update(float dt) override;
  // Every second once running: the clock.
  void Timer(float dt);
  // Every 8 s once running: a bee.
  void Create_Bee(float dt);
  // Every frame from the start: the host's more-games button stays hidden.
  void hi(float dt);
  // Game over.
  void CreateScoreboard();
  void ShowScoreboard();
  // Target of the HOME button.
  void fun_HomeAction();

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // First tags of each kind of obstacle; tags count up from there.
  static constexpr int kFirstPillarTag = 10000;
  static constexpr int kFirstItemTag = 50000;
  static constexpr int kFirstBeeTag = 75000;
  static constexpr int kPillarCount = 200;
  // Every even pillar has a balloon, every odd one a group of at most three items.
  static constexpr int kMostItems = kPillarCount / 2 + (kPillarCount / 2) * 3;
  static constexpr int kGameSeconds = 60;
  static constexpr float kGroundY = 140;
  static constexpr float kCeilingY = 800;
  // Stored settings.
  static constexpr const char* kBestScoreKey = "Best_Flappy_bird";
  static constexpr const char* kHighScoreKey = "HighScore";

  // Where a game stands: the tutorial (the first game of a visit to the title) waits for its Play
  // button, then the bird waits for the first tap (phase 1, as the game has always numbered it), flies (phase
  // 2) until a pillar, a bee or the clock ends it, and the scoreboard is Over.
  enum class Phase { Tutorial = 0, WaitingForFirstTap = 1, Running = 2, Over = 3 };

  // --- what the tests, the benchmark and the layout check look at ---------------------------
  Phase fetchPhase() const { return phase_; }
  bool fetchIsGameOver() const { return phase_ == Phase::Over; }
  int fetchScore() const { return score_; }
  int fetchTimeLeft() const { return timeLeft_; }
  int fetchPillarCount() const { return nextPillarTag_ - kFirstPillarTag; }
  int fetchItemCount() const { return nextItemTag_ - kFirstItemTag; }
  int fetchBeeCount() const { return nextBeeTag_ - kFirstBeeTag; }
  KOBImage* fetchCamera() const { return camera_; }
  KOBImage* fetchBird() const { return bird_; }
  KOBImage* fetchHitBox() const { return hitBox_; }
  engine::SpriteBatchNode* fetchPillarBatch() const { return pillarBatch_; }
  KOBImage* fetchHelpPicture() const { return helpPicture_; }
  KOBButton* fetchHomeMenu() const { return homeMenu_; }
  KOBButton* fetchTutorialMenu() const { return tutorialMenu_; }
  KOBButton* fetchPlayMenu() const { return playMenu_; }
  engine::Label* fetchMinutesLabel() const { return minutesLabel_; }
  engine::Label* fetchSecondsLabel() const { return secondsLabel_; }
  engine::Label* fetchScoreLabel() const { return scoreValue_; }
  // The scoreboard's pictures and value labels (null before game over).
  KOBImage* fetchReplayPicture() const { return replayPicture_; }
  KOBImage* fetchHomePicture() const { return homePicture_; }
  engine::Label* fetchYourScoreValue() const { return yourScoreValue_; }
  engine::Label* fetchBestScoreValue() const { return bestScoreValue_; }

 protected:
  FlappyFruit() = default;
  bool init() override;

 private:
  void buildElements();
  void addItem(const std::string& picture, float x, float y);
  void flap();
  void touchBegan(engine::Vec2 point);
  // Stops the bird and lets it drop onto the ground line (pillar and time-up endings).
  void dropBird();
  // Ends the game; a full stop also halts the frame step, the layer's actions and every callback.
  void gameOver(bool fullStop);
  void collectItem(KOBImage* item);
  // The one place the phase changes.
  void enterPhase(Phase phase);
  void followCamera();
  // The first of the children of `parent` tagged firstTag..endTag-1 whose box meets the hit box.
  engine::Node* firstTouching(engine::Node* parent, int firstTag, int endTag, bool visibleOnly) const;
  bool checkPillars();
  bool checkBees();
  void checkItems();

  Phase phase_ = Phase::Tutorial;
  KOBWayOut wayOut_;  // a second way out in the same frame does nothing
  int score_ = 0;
  int timeLeft_ = kGameSeconds;
  int nextPillarTag_ = kFirstPillarTag;
  int nextItemTag_ = kFirstItemTag;
  int nextBeeTag_ = kFirstBeeTag;
  // "HighScore" as read when the game was built, kept up to date by every write.
  int highScore_ = 0;

  KOBImage* camera_ = nullptr;
  // The camera's moves, one started every frame and each running 0.3 s: about twenty at a time.
  KOBActionPool<engine::MoveTo> cameraMoves_{24};
  KOBImage* bird_ = nullptr;
  KOBImage* hitBox_ = nullptr;
  KOBImage* topPanel_ = nullptr;
  KOBButton* tutorialMenu_ = nullptr;
  KOBButton* playMenu_ = nullptr;
  KOBImage* helpPicture_ = nullptr;
  engine::Label* helpLabel_ = nullptr;
  KOBImage* clockPlate_ = nullptr;
  engine::Label* minutesLabel_ = nullptr;
  engine::Label* secondsLabel_ = nullptr;
  KOBImage* scorePlate_ = nullptr;
  engine::Label* scoreTitle_ = nullptr;
  engine::Label* scoreValue_ = nullptr;
  engine::SpriteBatchNode* backgroundBatch_ = nullptr;
  engine::SpriteBatchNode* groundBatch_ = nullptr;
  engine::SpriteBatchNode* pillarBatch_ = nullptr;
  KOBButton* homeMenu_ = nullptr;
  engine::ParticleSystem* sky_ = nullptr;

  KOBImage* scoreboardBox_ = nullptr;
  KOBImage* homePicture_ = nullptr;
  KOBImage* replayPicture_ = nullptr;
  engine::Label* yourScoreTitle_ = nullptr;
  engine::Label* bestScoreTitle_ = nullptr;
  engine::Label* yourScoreValue_ = nullptr;
  engine::Label* bestScoreValue_ = nullptr;
};
