#pragma once
// The title screen, first scene and hub of the game: the title picture in the player's language, the
// big play button that leads to the salon chooser, the buttons that open the mini-game chooser and
// the language selection over it, and the sound switch. Building it tells the host the main screen
// is up, shows the banner and sends the one app-view hit of the visit; its back key closes an open
// overlay, or else asks the host for the exit page.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace engine {
class HttpResponse;
class Node;
class Scene;
class Touch;
}  // namespace engine

class KOBImage;
namespace menus {
struct Spot;
}  // namespace menus

class Start_Screen : public engine::Layer {
 public:
  // A new scene holding one title screen (null, with a log line, when the screen cannot be built).
  static engine::Scene* scene();
  // The screen itself, auto-released; null when init() fails.
  static Start_Screen* create();

  // The screen's one state. A tapped button pops and sounds at once and its choice is carried out
  // kChoiceDelay later: Choosing until a button is tapped, the chosen one while it waits (the first
  // choice wins: a button tapped meanwhile only pops and sounds), Choosing again once an overlay is
  // open over the title, Leaving once the salon chooser is on its way. The sound switch is no
  // choice: it turns at once.
  enum class Phase { Choosing, PlayChosen, MiniGamesChosen, LanguagesChosen, Leaving };
  Phase fetchPhase() const { return phase_; }
  static constexpr float kChoiceDelay = 0.3f;

  // What each choice does, at once; `elapsed` is unused.
  void play_call(float elapsed = 0);
  void Lang_call(float elapsed = 0);
  void mini_call(float elapsed = 0);
  void showMore(float elapsed = 0);

  // Answer of the app-view hit: log lines only, nothing else depends on it.
  void onHttpRequestCompleted(engine::Node* sender, engine::HttpResponse* response);

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

  // The title picture shown for a LanguageID (11 and anything unknown show the English one).
  static const char* titlePictureFor(int languageId);
  // The pictures the screen shows when built, in the order it asks for them; with the title
  // picture of `languageId` unless that is negative (not known).
  static std::vector<std::string> launchPictures(int languageId);
  // z-order of the language selection and of the mini-game chooser over this screen.
  static constexpr int kLanguageOverlayZ = 500000;
  static constexpr int kMiniGameOverlayZ = 100000;
  static constexpr const char* kAppViewTag = "POST test1";

 protected:
  Start_Screen() = default;
  bool init() override;

 private:
  bool addPictures();
  // Adds `picture` at its place in the screen's layout (MenuLayout.h).
  void place(KOBImage* picture, const menus::Spot& spot);
  void startSoundButtonFlight();
  void applySoundSwitchPicture();
  void wobblePlayButton();
  void toggleSound();
  void sendAppViewHit();
  // Waits kChoiceDelay before `chosen` is carried out, unless a choice already waits.
  void choose(Phase chosen);
  // The timer of choose(): carries out the choice that waits.
  void carryOutChoice(float elapsed);
  // The one place the phase changes.
  void enterPhase(Phase phase);

  engine::Vec2 touchPoint_;
  engine::Size windowSize_;
  float screenFactorX_ = 1;
  float screenFactorY_ = 1;

  KOBImage* background_ = nullptr;
  KOBImage* title_ = nullptr;
  KOBImage* playButton_ = nullptr;
  KOBImage* soundButton_ = nullptr;
  KOBImage* miniGameButton_ = nullptr;
  KOBImage* languageButton_ = nullptr;

  Phase phase_ = Phase::Choosing;
};
