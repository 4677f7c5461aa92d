/*
 * Turns a transition number into a ready transition object for a scene change. The request is
 * checked first, and a rejected one gives nullptr, so callers must test the result before handing
 * it to the director. An accepted number selects a subclass and, where the subclass has several
 * looks, a style. The new transition takes the director's running scene as its outgoing one while
 * it is being created, so create it when the change is due, not ahead of time.
 */
#include "engine/transition/TransitionFactory.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/transition/TransitionFade.h"
#include "engine/transition/TransitionFlip.h"
#include "engine/transition/TransitionJumpZoom.h"
#include "engine/transition/TransitionMoveIn.h"
#include "engine/transition/TransitionPageTurn.h"
#include "engine/transition/TransitionProgress.h"
#include "engine/transition/TransitionRotoZoom.h"
#include "engine/transition/TransitionShrinkGrow.h"
#include "engine/transition/TransitionSplit.h"
#include "engine/transition/TransitionTiles.h"

namespace engine {

TransitionScene* createTransition(int kind, float duration, Scene* incoming) {
  // This test comes first and logs nothing, so -1 or 34 gives a silent nullptr even when the scene
  // is null as well; 0 and 33 pass.
  if (kind < 0 || kind >= kTransitionKinds) return nullptr;
  if (!incoming) {
    log("transition %d: no scene to go to", kind);
    return nullptr;
  }
  // Both tests are needed: while a transition plays, its incoming scene has already been entered
  // and so is running, though the director has yet to make it the running scene. Wrapping it again
  // would skip its onEnter, and an early exit would then shut down a scene still in use.
  if (incoming == Director::getInstance()->getRunningScene() || incoming->isRunning()) {
    log("transition %d: the scene is already running; nothing changes", kind);
    return nullptr;
  }
  using Tiles = TransitionTiles::Style;
  using Flip = TransitionFlip::Style;
  using Move = TransitionMoveIn::Style;
  constexpr auto kPush = TransitionMoveIn::Motion::Push;
  using Wipe = TransitionProgress::Style;
  // The numbers are the contract with callers, so a reordered case changes the effect they get. A
  // new kind needs kTransitionKinds raised too, or the range test rejects it first.
  switch (kind) {
    case 0:
      return TransitionFade::create(duration, incoming, TransitionFade::Style::CrossFade);
    case 1:
      return TransitionFade::create(duration, incoming, TransitionFade::Style::ThroughBlack);
    case 2:
      return TransitionTiles::create(duration, incoming, Tiles::TowardsBottomLeft);
    case 3:
      return TransitionTiles::create(duration, incoming, Tiles::Downwards);
    case 4:
      return TransitionTiles::create(duration, incoming, Tiles::TowardsTopRight);
    case 5:
      return TransitionTiles::create(duration, incoming, Tiles::Upwards);
    case 6:
      return TransitionFlip::create(duration, incoming, Flip::Angular);
    case 7:
      return TransitionFlip::create(duration, incoming, Flip::Horizontal);
    case 8:
      return TransitionFlip::create(duration, incoming, Flip::Vertical);
    case 9:
      return TransitionJumpZoom::create(duration, incoming);
    case 10:
      return TransitionMoveIn::create(duration, incoming, Move::FromBottom);
    case 11:
      return TransitionMoveIn::create(duration, incoming, Move::FromLeft);
    case 12:
      return TransitionMoveIn::create(duration, incoming, Move::FromRight);
    case 13:
      return TransitionMoveIn::create(duration, incoming, Move::FromTop);
    case 14:
      return TransitionPageTurn::create(duration, incoming);
    case 15:
      return TransitionProgress::create(duration, incoming, Wipe::Corner);
    case 16:
      return TransitionProgress::create(duration, incoming, Wipe::Horizontal);
    case 17:
      return TransitionProgress::create(duration, incoming, Wipe::InsideOut);
    case 18:
      return TransitionProgress::create(duration, incoming, Wipe::OutsideIn);
    case 19:
      return TransitionProgress::create(duration, incoming, Wipe::RadialCounterClockwise);
    case 20:
      return TransitionProgress::create(duration, incoming, Wipe::RadialClockwise);
    case 21:
      return TransitionProgress::create(duration, incoming, Wipe::Vertical);
    case 22:
      return TransitionRotoZoom::create(duration, incoming);
    case 23:
      return TransitionShrinkGrow::create(duration, incoming);
    case 24:
      // Same sides in the same order as 10..13, but with kPush in place of the default
      // Motion::Over, so the outgoing scene moves too.
      return TransitionMoveIn::create(duration, incoming, Move::FromBottom, kPush);
    case 25:
      return TransitionMoveIn::create(duration, incoming, Move::FromLeft, kPush);
    case 26:
      return TransitionMoveIn::create(duration, incoming, Move::FromRight, kPush);
    case 27:
      return TransitionMoveIn::create(duration, incoming, Move::FromTop, kPush);
    case 28:
      return TransitionSplit::create(duration, incoming, TransitionSplit::Style::Columns);
    case 29:
      return TransitionSplit::create(duration, incoming, TransitionSplit::Style::Rows);
    case 30:
      return TransitionTiles::create(duration, incoming, Tiles::TurnOff);
    case 31:
      return TransitionFlip::create(duration, incoming, Flip::ZoomAngular);
    case 32:
      return TransitionFlip::create(duration, incoming, Flip::ZoomHorizontal);
    case 33:
      return TransitionFlip::create(duration, incoming, Flip::ZoomVertical);
    // Reached only if kTransitionKinds grows without a matching case, since 0..33 are all handled
    // above.
    default:
      return nullptr;
  }
}

}  // namespace engine
