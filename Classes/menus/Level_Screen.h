#pragma once
// The salon chooser between the title screen and the salon: two big spinning pictures choose the
// spa treatment or the make-up scene, and the screen has a back button to the title, a mini-game
// button and a language button that open their overlays over it. Building it requests an
// interstitial. It answers the host's "ChangeLabelSelector" like a back key.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace engine {
class Node;
class Scene;
class Touch;
}  // namespace engine

class KOBImage;
namespace menus {
struct Spot;
}  // namespace menus

class Level_Screen : public engine::Layer {
 public:
  // A new scene holding one salon chooser (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The screen itself, auto-released; null when init() fails.
  static Level_Screen* create();

  // The screen's one state. A touched button pops and sounds at once and its choice is carried out
  // kChoiceDelay later: Choosing until a button is touched, the chosen one while it waits (the
  // first choice wins: a button touched meanwhile only pops and sounds), Choosing again once an
  // overlay is open over the screen or a scene could not be built, Leaving once another screen is
  // on its way (a second way out in the same frame does nothing).
  enum class Phase {
    Choosing,
    SpaChosen,
    MakeUpChosen,
    TitleChosen,
    MiniGamesChosen,
    LanguagesChosen,
    Leaving
  };
  Phase fetchPhase() const { return phase_; }
  static constexpr float kChoiceDelay = 0.3f;

  // What each choice does, at once; `elapsed` is unused.
  void phase1_call(float elapsed = 0);
  void phase2_call(float elapsed = 0);
  void back_call(float elapsed = 0);
  void mini_call(float elapsed = 0);
  void Lang_call(float elapsed = 0);
  void showMore(float elapsed = 0);

  // The host's message: closes the mini-game chooser when it is open, else goes to the title.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // z-order of both overlays over this screen.
  static constexpr int kOverlayZ = 100000;
  // chk_lang_page while an overlay is open over this screen.
  static constexpr int kOverlayOpen = 500;
  // which_screen while this screen is up.
  static constexpr int kWhichScreen = 10;

 protected:
  Level_Screen() = default;
  bool init() override;

 private:
  // Adds `picture` at its place in the screen's layout (MenuLayout.h).
  void place(KOBImage* picture, const menus::Spot& spot);
  // The same for a choice, which grows and turns in from nothing.
  void addChoice(KOBImage* choice, const menus::Spot& spot);
  void pickChoice(KOBImage* choice);
  // Waits kChoiceDelay before `chosen` is carried out, unless a choice already waits.
  void choose(Phase chosen);
  // The timer of choose(): carries out the choice that waits.
  void carryOutChoice(float elapsed);
  void present(engine::Scene* scene, const char* what);
  void goToTitle();
  // The one place the phase changes.
  void enterPhase(Phase phase);

  engine::Vec2 touchPoint_;
  engine::Size windowSize_;
  float screenFactorX_ = 1;
  float screenFactorY_ = 1;

  KOBImage* background_ = nullptr;
  KOBImage* spaChoice_ = nullptr;
  KOBImage* makeUpChoice_ = nullptr;
  KOBImage* backButton_ = nullptr;
  KOBImage* miniGameButton_ = nullptr;
  KOBImage* languageButton_ = nullptr;

  Phase phase_ = Phase::Choosing;
};
