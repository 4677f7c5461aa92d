#pragma once
// The screen that follows a ball match: a board sweeps in with one to three stars, a "Level
// Completed" or "Level Failed" title on its ribbon (shrunk in a language whose text is longer than
// the ribbon), voice lines and a particle burst, then three buttons jump up:
// back to the chooser, the next level (after a passed match below level 5) and the same level again.
// It reads what the match left in level_no, level_status and star_count. Baseball's and basketball's
// result screens are this one with their own background, button pictures and game.
#include <string>

#include "engine/base/Types.h"
#include "engine/label/Label.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "toolkit/KOBWayOut.h"

class KOBButtonImage;
class KOBImage;

struct ResultButtonLook {
  const char* picture;  // normal and pressed
  float scale;
};

struct BallResultLook {
  const char* background;
  ResultButtonLook back, next, replay;
  // The match that next and replay start.
  engine::Scene* (*gameScene)();
};

class BallResultScreen : public engine::Layer {
 public:
  // Decodes the pictures a screen of `look` shows, off the engine thread, ahead of its building.
  static void readAhead(const BallResultLook& look);
  // Button targets.
  void function_level();    // back to the chooser, starting again at level 1
  void function_next();     // the next level
  void function_restart();  // the same level again
  // Timed once.
  void function_doparticle(float elapsed = 0);
  void function_hide_empty_stars(float elapsed = 0);
  // The host's message: an interstitial, then back to the chooser.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);

  void onBackKey() override;

  // For tests: the next button, or null when this result offers none.
  engine::Menu* nextButton() const { return nextButton_; }

 protected:
  explicit BallResultScreen(const BallResultLook& look) : look_(look) {}
  bool init() override;

 private:
  void function_create_playarea();
  // `mirrored`: the picture is mirrored left to right (an arrow in a right-to-left language).
  engine::Menu* addButton(const ResultButtonLook& button, void (BallResultScreen::*target)(),
                          engine::Vec2 from, engine::Vec2 to, bool mirrored = false);
  void startGame();

  const BallResultLook look_;
  // The screen's only state of its own: whether a way out has been taken. The rest is a fixed
  // timeline of actions that nothing the player does changes.
  KOBWayOut wayOut_;

  KOBImage* background_ = nullptr;
  KOBImage* board_ = nullptr;
  KOBImage* emptyStars_[3] = {};
  KOBImage* fullStars_[3] = {};
  engine::Label* title_ = nullptr;
  engine::ParticleSystem* particles_ = nullptr;
  engine::Menu* backButton_ = nullptr;
  engine::Menu* nextButton_ = nullptr;
  engine::Menu* replayButton_ = nullptr;
};
