#pragma once
// What the two salon scenes (the spa treatment and the make-up scene) have in common at the top of
// the screen and on the way out: the gear with its little settings panel (a menu button back to
// the salon chooser and a sound button), the mini-game button that opens the chooser over the
// scene, the host's more-games button kept hidden every frame, and the back key (or the host's
// "ChangeLabelSelector") that closes an open chooser or else leaves for the salon chooser. Leaving
// is one-way and stops every timer of the scene (it runs on until the next frame). Beside the top
// bar the base holds what both scenes' tools share: the job states, the looping tool sound and the
// reward of a finished job.
//
// How a scene uses it:
//   - derive from SalonScene, answer chooserHandle() (the global overlay handle of this scene's
//     mini-game chooser) and topBarPlaces() (where its mini-game button stands and where a closing
//     panel sends the sound button);
//   - in init(): call SalonScene::init(), then applySalonStart() first (screen markers, host calls,
//     the message registration, keypad and touches), build the scene's own pictures, then
//     addTopButtons() where the top buttons belong in the drawing order, and scheduleHideMore();
//   - begin every touch callback with storeTouchPoint(touches); in xtTouchesBegan call
//     touchTopButtons() before the scene's own tests (it does nothing while a tool is held);
//   - call applyTopButtonsHidden() when the player takes a tool and applyTopButtonsShown() when it
//     goes back: hiding leaves menuState alone, so an open panel shows again open;
//   - loop a tool's sound with loopSound() or startLoopSound(), stop it with stopLoopSound(), and
//     reward a job with celebrateJob().
// The scene keeps its own back-key behaviour only through these hooks; onBackKey and
// ChangeLabelSelector are the base's.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/gesture/XTLayer.h"
#include "toolkit/KOBWayOut.h"

namespace engine {
class Layer;
class Node;
class Touch;
}  // namespace engine

class KOBImage;

class SalonScene : public engine::XTLayer {
 public:
  // The settings panel (menuState), keeping the numbers its states have always had. Leaving:
  // the menu button was pressed and the salon chooser follows.
  enum class MenuState { Closed = 0, Open = 1, Opening = 2, Closing = -2, Leaving = 50 };

  // The job of a tool (its done flag): not done yet, just done, rewarded when its tool went back.
  enum class Job { Open = 0, Done = 2, Celebrated = 5 };

  // How long a tool flies home to its panel place before it is put in.
  static constexpr float kToolReturnTime = 0.4f;

  // z-order of the top buttons and of the mini-game chooser over the scene.
  static constexpr int kTopButtonZ = 5;
  static constexpr int kChooserZ = 100000;

  // Opens and closes the settings panel (the menu and sound buttons slide out of the gear and back).
  void set_in();
  void set_out();
  // Ends a panel transition: open when it was opening, closed when it was closing.
  void set_menu(float elapsed = 0);
  // 0.4 s after the menu button: back to the salon chooser.
  void level_call(float elapsed = 0);
  // 0.3 s after the mini-game button: the chooser over this scene.
  void mini_call(float elapsed = 0);
  // Every frame: the host's more-games button stays hidden over a salon scene.
  void hideMore(float elapsed = 0);
  // Stops the looping tool sound.
  void soundCheck(float elapsed = 0);

  // The back key: closes an open chooser, else leaves for the salon chooser at once. Nothing in the
  // frame a game was chosen in the chooser (the game is on its way).
  void onBackKey() override;
  // Every way out of a salon scene (the back key, the host's message, the menu button) opens the
  // salon chooser, the back key at once: its pictures are read ahead as the scene comes in.
  void onEnter() override;
  // The host's message, answered like the back key.
  void ChangeLabelSelector(engine::Node* sender, const std::string& data);
  // Logged only.
  void xtDoubleTapGesture(engine::Vec2 point) override;

  MenuState fetchMenuState() const { return menuState; }
  bool fetchToolInUse() const { return toolInUse == 1; }
  KOBImage* fetchSettingButton() const { return settingButton.get(); }
  KOBImage* fetchMenuButton() const { return menuButton.get(); }
  KOBImage* fetchSoundButton() const { return soundButton.get(); }
  KOBImage* fetchMiniGameButton() const { return miniGameButton.get(); }

 protected:
  // Where the scene's own top buttons stand (design points).
  struct TopBarPlaces {
    engine::Vec2 miniGameButton;
    // Where set_out sends the sound button (the next set_in slides it out from there).
    engine::Vec2 soundButtonClosed;
  };

  // Room for any tool's sound name, and its stop timer named, so that not even the first rub of
  // the first scene builds anything.
  SalonScene();

  static constexpr const char* kClickSound = "other button.ogg";
  // Where the rewards' particles are drawn.
  static constexpr int kRewardZ = 10;

  // The global handle of this scene's mini-game chooser (`mini` for the spa, `mini1` for make-up).
  virtual engine::WeakRef<engine::Layer>& chooserHandle() = 0;
  virtual TopBarPlaces topBarPlaces() const = 0;

  // which_screen 10, is_main_screen false, `logLine` (if any) into the log, host calls
  // "mainScreenFalse" and "hideMore", this scene as the answer to "ChangeLabelSelector", keypad
  // and touches on.
  void applySalonStart(const char* logLine = nullptr);
  // The gear, the menu and sound buttons folded into it (scale 0), then the mini-game button, all
  // at kTopButtonZ. False (with a log line) when a picture cannot be made at all.
  bool addTopButtons();
  // hideMore every frame.
  void scheduleHideMore();

  // One touch of the set (any one) into touchPoint, in scene coordinates. False for an empty set.
  bool storeTouchPoint(const std::vector<engine::Touch*>& touches);
  // The top buttons' part of a touch beginning at touchPoint. Only while no tool is held; returns
  // whether one of the buttons took the touch.
  bool touchTopButtons();

  // A tool taken: the four top buttons hidden and ignored (toolInUse = 1).
  void applyTopButtonsHidden();
  // The tool back: the four buttons shown again when they were hidden (toolInUse = 0).
  void applyTopButtonsShown();

  // The tool sound `file` looping (started unless it already plays), stopped by soundCheck `seconds`
  // after it was first asked for: a pending check is not postponed by asking again.
  void loopSound(const char* file, float seconds);
  // The tool sound `file` looping until stopLoopSound (started unless it already plays).
  void startLoopSound(const char* file);
  // Stops the looping tool sound when it plays.
  void stopLoopSound();

  // A job's reward: a compliment, a blush and golden stars at `place` (when there is one).
  void celebrateJob(const KOBImage* place);

  // The tool cycle of both scenes. sendToolHome: the looping tool sound stops, the top buttons come
  // back and `held` flies to its panel `icon` in kToolReturnTime; the scene then puts it in with
  // putToolBack: `held` hidden and parked at `parked` (window points), `icon` popped back, and true
  // when `job` has just been finished, which marks it celebrated: the scene rewards it then.
  // Either picture may be missing (it failed to build); the rest of the cycle still runs.
  void sendToolHome(KOBImage* held, const KOBImage* icon);
  bool putToolBack(KOBImage* held, KOBImage* icon, engine::Vec2 parked, Job& job);

  // The window factors (1 on every window the game runs in, but positions are written through them).
  float factorX() const;
  float factorY() const;
  float meanFactor() const { return (factorX() + factorY()) / 2.0f; }
  // A picture stretched to the window (scale-x by the width factor, scale-y by the height factor).
  void applyStretch(engine::Node* node) const;

  // Held, so each button lives exactly as long as the scene whatever happens to the tree.
  engine::RefPtr<KOBImage> settingButton;
  engine::RefPtr<KOBImage> menuButton;
  engine::RefPtr<KOBImage> soundButton;
  engine::RefPtr<KOBImage> miniGameButton;
  MenuState menuState = MenuState::Closed;
  int toolInUse = 0;
  engine::Vec2 touchPoint;
  // The looping tool sound (one at a time).
  unsigned int loopEffectId = 0;
  int loopEffectPlaying = 0;
  // The looping sound's name, kept: a rubbed tool restarts its sound every few rubs, and a name
  // longer than a short string would otherwise be built on the heap each time.
  std::string loopEffectFile;

 private:
  void pressGear(MenuState nextState);
  // The one place the panel's state changes.
  void enterMenuState(MenuState state);
  void pressMenuButton();
  void pressSoundButton();
  void leaveForSalonChooser();
  // Claims the way out and stops every timer of the scene.
  void beginLeaving();

  // Leaving is one-way: once the salon chooser is on its way, the back key, the host's message and
  // the chooser's timers do nothing more here.
  KOBWayOut wayOut;
};
