#pragma once
// The spa treatment scene: a girl with a face full of blemishes between two panels of eight tools.
// The player drags one tool at a time over her (hair colour, wax strips, the dirt acorn, the face
// mask, the mole remover, the laser, the syringe and the perfume) until every job is done; hint
// hands point at what is left, each finished job is celebrated once when its tool goes back, and
// the eighth brings a final burst. The top bar (gear, settings panel, mini-game button) and the
// ways out come from SalonScene. Nothing is stored: every visit starts from the untreated girl.
//
// The layout is the tables of SpaLayout.h; the game play is a state machine on toolState.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "salon/SalonScene.h"
#include "salon/SpaLayout.h"
#include "toolkit/KOBGestureHint.h"
#include "toolkit/KOBLyingToolHint.h"

namespace engine {
class ParticleSystem;
class Scene;
class Touch;
}  // namespace engine

class KOBImage;
class KOBLayer;

class Phase1 : public SalonScene {
 public:
  // toolState, keeping the numbers it has always had: no tool, tool k (0..7) held as k + 1,
  // the mask brush or the perfume lying on the face, a tool on its way back to the panel.
  enum class ToolState {
    NoTool = 0,
    Hair = 1,
    Wax = 2,
    Dirt = 3,
    Mask = 4,
    Moles = 5,
    Laser = 6,
    Syringe = 7,
    Perfume = 8,
    MaskLying = 22,
    PerfumeLying = 23,
    Returning = 25,
  };
  // The state of tool `tool` (0..7) in the hand.
  static ToolState heldState(int tool) { return static_cast<ToolState>(tool + 1); }

  // A new scene holding one spa scene (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The layer itself, auto-released; null when init() fails.
  static Phase1* create();

  // The tool panel: icons, held pictures and the tip probe; the icons pop in from 1.0 s on.
  void ToolBtnInit();
  void toolEntry(float elapsed = 0);
  // The blemishes.
  void InitInjury();
  // The hint hands and their bobbing.
  void hintInit();
  void hintOn();
  void hintOff(float elapsed = 0);

  void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override;

  // Takes the picked tool into the hand.
  void buttonStart();
  // Sends tool currentTool back to the panel; buttonEnd puts it in 0.4 s later.
  void buttonCompletion(float elapsed = 0);
  void buttonEnd(float elapsed = 0);
  // The reward of tool currentTool (and the final burst with the eighth).
  void goldenParticle();

  // For tests and tools: the state the scene is in.
  ToolState fetchToolState() const { return toolState; }
  Job fetchDoneFlag(int tool) const;
  int fetchEntryCounter() const { return entryCounter; }
  bool fetchLoopEffectPlaying() const { return loopEffectPlaying == 1; }
  KOBImage* fetchToolIcon(int tool) const;
  KOBImage* fetchToolImage(int tool) const;
  KOBImage* fetchTipProbe() const { return tipProbe.get(); }
  KOBImage* fetchHintHand(int hand) const;
  const KOBLyingToolHint& fetchLyingToolHint() const { return lyingToolHint; }
  const KOBGestureHint& fetchGestureHint() const { return gestureHint; }
  KOBLayer* fetchCharacterLayer() const { return characterLayer.get(); }
  engine::ParticleSystem* fetchSprayParticle() const { return sprayParticle.get(); }
  engine::ParticleSystem* fetchCreamParticle() const { return creamParticle.get(); }
  // Particles of every particle system in the scene that are alive now.
  size_t fetchLiveParticleCount() const;

 protected:
  Phase1() = default;
  bool init() override;
  engine::WeakRef<engine::Layer>& chooserHandle() override;
  TopBarPlaces topBarPlaces() const override;

 private:
  using Image = engine::RefPtr<KOBImage>;

  bool buildRoomAndGirl();
  // Every picture the game play touches could be made (a missing file still gives a placeholder).
  bool hasEveryPicture() const;
  Image addPicture(engine::Node* parent, const char* file, spa::Point position, int z);
  void resetTreatment();

  void pickTool(int tool);
  // The one place toolState changes.
  void enterToolState(ToolState state);
  // The tool in the hand (0..7) while toolState is one of the held states.
  int heldTool() const { return static_cast<int>(toolState) - 1; }
  void pullStrips();
  void sendBack(int tool);
  void celebrate(int tool);
  void showHint(int hand, engine::Vec2 point);

  // One move of the held tool, by toolState (1..8).
  void workHair();
  void workWax();
  void workDirt();
  void workMask();
  void workMoles();
  void workLaser();
  void workSyringe();
  void workPerfume();

  // The tip probe's position and box.
  engine::Vec2 tipPoint() const;
  engine::Rect tipBox() const;
  engine::Rect faceArea() const;
  engine::Vec2 scaled(spa::Point point) const;
  void placeTip(spa::Point offset);
  void parkParticle(engine::ParticleSystem* particle, float x, float y, float life);

  engine::RefPtr<KOBLayer> characterLayer;
  Image toolIcons[spa::kToolCount];
  Image toolImages[spa::kToolCount];
  Image tipProbe;
  int entryCounter = 0;
  ToolState toolState = ToolState::NoTool;
  int currentTool = 0;
  Job doneFlags[spa::kToolCount] = {};
  engine::Vec2 contactPoint;
  engine::RefPtr<engine::ParticleSystem> sprayParticle;
  engine::RefPtr<engine::ParticleSystem> creamParticle;

  Image hairLayers[3];
  Image colouredHair[3];
  int hairColoured[3] = {};
  Image hairPart;
  Image onHead;
  Image waxHairs[3];
  Image waxCloths[3];
  int clothStates[3] = {};
  Image dirtSpots;
  Image faceCream;
  Image perfumeMist;
  int maskTouched = 0;
  int perfumeTouched = 0;
  Image moles[3];
  Image injuries[3];
  Image skins[3];
  int moleRemoved[3] = {};
  int injuryHealed[3] = {};
  int skinInjected[3] = {};
  engine::Vec2 injectionPoints[3];
  Image laserMachine;

  Image hintHands[spa::kHintHandCount];
  KOBLyingToolHint lyingToolHint;
  KOBGestureHint gestureHint;
};
