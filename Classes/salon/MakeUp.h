#pragma once
// The make-up scene, the second salon scene: the girl sits in a salon chair between two panels of
// ten buttons. Buttons 1 and 2 are creams the player takes and rubs over her face until the coat
// is complete (a compliment and a golden sparkle reward it); buttons 3 to 9 dress her in the next
// variant of one make-up item or accessory on every tap, with a sparkle and now and then a
// compliment. The gear, its settings panel, the mini-game button and the ways out are the salon
// scenes' shared top bar (SalonScene). Nothing is stored: every visit starts from the same look.
//
// While cream 1 is used with its job open, a still picture of the scene below (snapshotTexture)
// covers the girl, and the cream's working tip erases it where it rubs, so the coat shows through
// under the finger; the picture is cleared when the use ends.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "salon/SalonScene.h"
#include "toolkit/KOBGestureHint.h"
#include "toolkit/KOBLyingToolHint.h"

namespace engine {
class Layer;
class RenderTexture;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class KOBImage;

class MakeUp : public SalonScene {
 public:
  // toolState, keeping the numbers it has always had: nothing in hand, a cream held, item n
  // (3..9) just tapped (the panel waits 0.5 s), a cream lying on the face, a cream flying back.
  enum class ToolState {
    Idle = 0,
    Cream1Held = 1,
    Cream2Held = 2,
    Item3 = 3,
    Item4 = 4,
    Item5 = 5,
    Item6 = 6,
    Item7 = 7,
    Item8 = 8,
    Item9 = 9,
    Cream1Lying = 21,
    Cream2Lying = 22,
    Returning = 25,
  };
  // The state of item n (3..9) just tapped.
  static ToolState itemTapped(int item) { return static_cast<ToolState>(item); }

  static constexpr int kButtonCount = 10;
  static constexpr int kItemCount = 7;  // items 3..9
  static constexpr int kFirstItem = 3;
  static constexpr int kLastItem = 9;

  // A new scene holding one make-up scene (null, with a log line, when it cannot be built).
  static engine::Scene* scene();
  // The scene's layer, auto-released; null when init() fails.
  static MakeUp* create();

  void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override;

  // Builds the ten panel buttons, the held cream images and the hint hand.
  void ToolBtnInit();
  // The next variant of item n (3..9): the girl's picture, the button's preview, a sparkle.
  void chageFun(int n);
  // 0.5 s after an item tap: the panel answers again.
  void moverSet(float elapsed = 0);
  // The cream of toolState goes into the player's hand.
  void buttonStart();
  // The cream of currentTool flies back to its button; buttonEnd 0.4 s later puts it in.
  void buttonCompletion();
  void buttonEnd(float elapsed = 0);
  // The reward of a finished cream, when it is put back.
  void goldenParticle();
  // Takes the still picture of the scene below z 4 into snapshotTexture.
  void reset();
  // Erases the still picture where eraserBrush stands (alpha only).
  void drawTexture();
  // 10 s after the build: the host's ad dialog.
  void call_advertisement(float elapsed = 0);

  // For tests and tools: what the scene shows and where it stands.
  ToolState fetchToolState() const { return toolState; }
  int fetchVariant(int item) const;
  // Cream 0 or 1; any other reads as a job not done.
  Job fetchCreamDone(int cream) const { return (cream == 0 || cream == 1) ? creamDone[cream] : Job::Open; }
  int fetchFaceTouched() const { return faceTouched; }
  KOBImage* fetchPanelButton(int index) const;
  KOBImage* fetchVariantImage(int item) const;
  KOBImage* fetchStickImage() const { return stickImage; }
  KOBImage* fetchCreamApplicator() const { return creamApplicator; }
  KOBImage* fetchFaceCoat() const { return faceCoat; }
  KOBImage* fetchFaceCoat2() const { return faceCoat2; }
  KOBImage* fetchMakeupHand() const { return makeupHand; }
  const KOBLyingToolHint& fetchLyingToolHint() const { return lyingToolHint; }
  const KOBGestureHint& fetchGestureHint() const { return gestureHint; }
  engine::RenderTexture* fetchSnapshotTexture() const { return snapshotTexture; }
  engine::Sprite* fetchEraserBrush() const { return eraserBrush; }
  engine::Layer* fetchCharacterLayer() const { return characterLayer; }

 protected:
  MakeUp() = default;
  bool init() override;
  engine::WeakRef<engine::Layer>& chooserHandle() override;
  TopBarPlaces topBarPlaces() const override;

 private:
  bool buildSceneImages();
  void buildCreamTools();
  bool pickCream();
  bool pickItem();
  void takeLyingCream();
  // The one place toolState changes.
  void enterToolState(ToolState state);
  void rubCream1();
  void rubCream2();
  void addSparkle(int item);
  void playCompliment();
  KOBImage* heldImage(int cream) const;
  KOBImage* stretchedImage(engine::Node* parent, const std::string& file, engine::Vec2 at);

  engine::Layer* characterLayer = nullptr;
  KOBImage* faceImage = nullptr;  // its box is cream 2's face area
  KOBImage* panelButtons[kButtonCount] = {};
  int variantCounters[kItemCount] = {};
  KOBImage* variantImages[kItemCount] = {};
  ToolState toolState = ToolState::Idle;

  int currentTool = 0;
  Job creamDone[2] = {};
  int faceTouched = 0;
  KOBImage* stickImage = nullptr;
  KOBImage* creamApplicator = nullptr;
  KOBImage* faceCoat = nullptr;
  KOBImage* faceCoat2 = nullptr;
  engine::RenderTexture* snapshotTexture = nullptr;
  engine::Sprite* eraserBrush = nullptr;
  KOBImage* makeupHand = nullptr;
  KOBLyingToolHint lyingToolHint;
  KOBGestureHint gestureHint;
  KOBImage* background = nullptr;
  KOBImage* chair = nullptr;
  engine::Vec2 contactPoint;
};
