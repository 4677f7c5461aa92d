#pragma once
// A first-time gesture hint: a hand that shows a child the move a scene wants (a drag from one
// point to another, or taps at points in turn), over and over until the first touch. It is a plain
// picture, never a button, so it takes no touch itself: the touch that ends it still does what it
// does, and nothing waits for the hint.
//
// Phases: Idle (built, nothing asked), Waiting (asked, its delay runs), Showing, Done (a touch
// ended it, or it was never needed). Done is final. The delay is an action on the hand, so it
// pauses with the scene.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

class KOBImage;

class KOBGestureHint {
 public:
  enum class Phase { Idle, Waiting, Showing, Done };

  static constexpr float kGlide = 1.2f;   // one drag
  static constexpr float kRest = 0.6f;    // between two drags or taps
  static constexpr float kPress = 0.25f;  // one tap: down and up

  // Adds the hidden hand to `parent` at `z`, scaled and turned as the scene's pictures. A hand that
  // cannot be added leaves the hint out.
  void build(engine::Node* parent, const std::string& handFile, int z, float scale, float rotation);
  // After `delay` seconds the hand glides from `from` to `to`, again and again.
  void showDrag(engine::Vec2 from, engine::Vec2 to, float delay);
  // After `delay` seconds the hand taps at each point in turn, again and again.
  void showTaps(const std::vector<engine::Vec2>& points, float delay);
  // A picture that shows what the next tap of showTaps does (the first call's the first tap's): it
  // shows from that tap until the next. Added hidden to the hand's parent at `z`, after build().
  void addTapMark(const std::string& file, engine::Vec2 at, int z, float scale);
  // The first touch, or the move was made without help: hidden for good.
  void dismiss();
  // As dismiss(), and the hand leaves the scene too: a scene whose tree after the first touch
  // should be the one it always was (its tests and recorded runs read that tree) uses this.
  void dismissAndRemove();

  Phase fetchPhase() const { return phase_; }
  KOBImage* fetchHand() const;
  // The `tap`-th tap's mark, or null.
  KOBImage* fetchTapMark(size_t tap) const;

 private:
  void start(float delay, const std::vector<engine::Vec2>& points, bool drag);
  void show(const std::vector<engine::Vec2>& points, bool drag);
  void showMarkOf(size_t tap);

  engine::RefPtr<KOBImage> hand_;
  std::vector<engine::RefPtr<KOBImage>> marks_;
  float scale_ = 1;
  Phase phase_ = Phase::Idle;
};
