/*
 * Turns seeded random draws into touches, keys and waits for a running game session, one frame at
 * a time. playFrame drains a queue of steps, each a command plus the frames to run after it, and
 * calls plan only when the queue is empty, so targets are read from the scene as it stands at that
 * moment. plan first lets a frog game or ball match in progress choose the next step, and
 * otherwise rolls for an action. Commands pass through give, which writes the replay script before
 * applying them. All randomness comes from one generator, so adding, removing or reordering a draw
 * changes the rest of the run for a given seed.
 */
#include "RandomPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "Session.h"
#include "engine/director/Director.h"
#include "engine/node/MenuItem.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "minigames/BallMatch.h"
#include "minigames/BallResultScreen.h"
#include "minigames/FrogFun.h"
#include "toolkit/KOBImage.h"

namespace {

// Design points, the units of touch commands here; collect drops boxes centred outside this area
// and random points stay within it.
constexpr float kWidth = 768;
constexpr float kHeight = 1024;

struct Candidate {
  float x;
  float y;
  float halfWidth;
  float halfHeight;
  // Both the odds of being picked and the mark of a menu item: onMenuItem tests for exactly 4, so
  // the value in collect must change together with it.
  int weight;
};

// What a finger could answer to: every visible enabled menu item, and every visible picture,
// by the centre and size of its box in design points. Menu items weigh more: they are what a
// child aims at.
void collect(engine::Node* node, std::vector<Candidate>& out) {
  // A hidden node hides its whole subtree, so its children are not visited either.
  if (!node->isVisible()) return;
  int weight = 0;
  if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
    // A disabled item keeps weight 0 and never reaches the sprite test, though its visible child
    // pictures can still be collected.
    if (item->isEnabled()) weight = 4;
  } else if (dynamic_cast<engine::Sprite*>(node)) {
    weight = 1;
  }
  if (weight > 0) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    const float x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
    // A mirrored node swaps its corners, hence the absolute values.
    const float hw = std::abs(b.x - a.x) / 2, hh = std::abs(b.y - a.y) / 2;
    // The limits are on half sizes: a picture 768 wide has hw 384 and stays, while one 1536 wide
    // or more is left out.
    if (x >= 0 && x <= kWidth && y >= 0 && y <= kHeight && hw < kWidth && hh < kHeight)
      out.push_back({x, y, hw, hh, weight});
  }
  for (engine::Node* child : node->getChildren()) collect(child, out);
}

// The ball match the player sees, when the scene on screen (no transition under way) holds one.
BallMatch* matchOnScreen(driver::Session& session) {
  engine::Scene* scene = session.director().getRunningScene();
  if (!scene || scene->reportedScene() != scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* match = dynamic_cast<BallMatch*>(child)) return match;
  }
  return nullptr;
}

// Unlike matchOnScreen, this also looks during a transition, at the children of whichever scene is
// reported.
bool isResultScreen(driver::Session& session) {
  engine::Scene* scene = session.director().getRunningScene();
  if (!scene) return false;
  for (engine::Node* child : scene->reportedScene()->getChildren()) {
    if (dynamic_cast<BallResultScreen*>(child)) return true;
  }
  return false;
}

// Null during a transition as well, so plan sees a game as arriving only once its scene is the
// running one.
FrogFun* frogGameOnScreen(driver::Session& session) {
  engine::Scene* scene = session.director().getRunningScene();
  if (!scene || scene->reportedScene() != scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* game = dynamic_cast<FrogFun*>(child)) return game;
  }
  return nullptr;
}

// Whether a finger at (x, y) would land on an enabled menu item: the way out of most games.
bool onMenuItem(driver::Session& session, float x, float y) {
  std::vector<Candidate> candidates;
  if (engine::Scene* scene = session.director().getRunningScene()) collect(scene, candidates);
  return std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
    // The box is widened by 4 points on each side, so near misses count as hits.
    return c.weight == 4 && std::abs(c.x - x) <= c.halfWidth + 4 && std::abs(c.y - y) <= c.halfHeight + 4;
  });
}

// A node's position is in its parent's space, so the parent does the conversion; without a parent
// it is used as it is.
engine::Vec2 onScreen(const engine::Node* node) {
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                           : node->getPosition();
}

}  // namespace

RandomPlayer::RandomPlayer(uint32_t seed) : random_(seed) {}

// Both ends are included, and it serves as a die too: frames(0, 1) is a coin flip and frames(0,
// 99) a percentage.
int RandomPlayer::frames(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

RandomPlayer::Point RandomPlayer::randomPoint() {
  // Braces fix the order of the draws, x before y; plain function arguments would not.
  return {std::uniform_real_distribution<float>(0, kWidth)(random_),
          std::uniform_real_distribution<float>(0, kHeight)(random_)};
}

RandomPlayer::Point RandomPlayer::pickTarget(driver::Session& session) {
  std::vector<Candidate> candidates;
  if (engine::Scene* scene = session.director().getRunningScene()) collect(scene, candidates);
  // Needed before the weighted draw, which would otherwise index an empty list.
  if (candidates.empty()) return randomPoint();
  std::vector<int> weights;
  for (const Candidate& c : candidates) weights.push_back(c.weight);
  // One enabled menu item beside two pictures has weights 4, 1, 1 and is picked four times in six.
  const Candidate& c =
      candidates[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
  // Somewhere on the picture, not always its centre: edges are where boxes disagree.
  const float dx = std::uniform_real_distribution<float>(-0.8f, 0.8f)(random_) * c.halfWidth;
  const float dy = std::uniform_real_distribution<float>(-0.8f, 0.8f)(random_) * c.halfHeight;
  return {std::clamp(c.x + dx, 0.f, kWidth), std::clamp(c.y + dy, 0.f, kHeight)};
}

// The caller must already have queued the Down for this finger. Angle and speed are drawn once, so
// the path is straight until it meets an edge, where clamping makes it slide or stop: from x 760
// at speed 10 heading right, it reaches 768 and stays there.
void RandomPlayer::planTouchPath(int finger, Point from, int moves) {
  using driver::CommandKind;
  using driver::ScriptCommand;
  const float angle = std::uniform_real_distribution<float>(0, 6.2832f)(random_);
  const float speed = std::uniform_real_distribution<float>(2, 30)(random_);
  Point at = from;
  for (int i = 0; i < moves; ++i) {
    at.x = std::clamp(at.x + speed * std::cos(angle), 0.f, kWidth);
    at.y = std::clamp(at.y + speed * std::sin(angle), 0.f, kHeight);
    steps_.push_back({ScriptCommand::touch(CommandKind::Move, at.x, at.y, finger), frames(1, 3)});
  }
  steps_.push_back({ScriptCommand::touch(CommandKind::Up, at.x, at.y, finger), 0});
}

// Callers return from plan before its closing pause is added, so framesAfter must be above zero
// for the game to run before the next plan.
void RandomPlayer::planTap(Point p, int framesAfter) {
  using driver::CommandKind;
  using driver::ScriptCommand;
  steps_.push_back({ScriptCommand::touch(CommandKind::Down, p.x, p.y, 0), 1});
  steps_.push_back({ScriptCommand::touch(CommandKind::Up, p.x, p.y, 0), framesAfter});
}

bool RandomPlayer::planMatch(driver::Session& session) {
  // How long the player waits, without a match on screen, for the result screen to come up.
  constexpr int kPatienceFrames = 600;
  // Looked up anew at each plan, as the match may have gone since the last one.
  BallMatch* match = matchOnScreen(session);
  if (!match) {
    if (isResultScreen(session)) {
      ++matchesFinished_;
      playingMatch_ = false;
      return false;
    }
    // Each call adds the 5 frames its wait will last: 120 calls wait 600 frames in all, and the
    // next one, at 605, gives up without counting the match as finished.
    if ((framesWithoutMatch_ += 5) > kPatienceFrames) {
      playingMatch_ = false;
      return false;
    }
    // A Frames command does nothing in give; the wait is the step's own framesAfter.
    steps_.push_back({driver::ScriptCommand::frameCount(0), 5});
    return true;
  }
  framesWithoutMatch_ = 0;
  // The hint ball is tapped at every plan until the match reports the hint used; only then are
  // other balls considered.
  if (!match->hintUsed()) {
    const engine::Vec2 at = onScreen(match->hintBall());
    planTap({at.x, at.y}, frames(10, 30));
    return true;
  }
  // A ball in flight, never a bomb: played to win, so the result screen is sometimes the next level.
  std::vector<engine::Vec2> balls;
  for (int side : {BallMatch::kLeftSet, BallMatch::kRightSet}) {
    for (int slot = 0; slot < BallMatch::kSlots; ++slot) {
      const KOBImage* object = match->slotObject(side, slot);
      // Empty slots, hidden objects and those drawn below nine tenths of full width are passed
      // over. The null test has to come before the calls on object.
      if (!match->isBusy(side, slot) || !object || !object->isVisible() || object->getScaleX() < 0.9f)
        continue;
      if (object->getFile() == "Bomb.png") continue;
      const engine::Vec2 at = onScreen(object);
      // A ball lying under a menu item is left alone, since the tap could press the item and leave
      // the match.
      if (!onMenuItem(session, at.x, at.y)) balls.push_back(at);
    }
  }
  if (balls.empty()) {
    steps_.push_back({driver::ScriptCommand::frameCount(0), frames(3, 8)});
    return true;
  }
  // The upper bound is inclusive, and the early return above keeps size() - 1 from wrapping round.
  const engine::Vec2 at = balls[std::uniform_int_distribution<size_t>(0, balls.size() - 1)(random_)];
  planTap({at.x, at.y}, frames(2, 12));
  return true;
}

bool RandomPlayer::planFrogGame(driver::Session& session) {
  FrogFun* game = frogGameOnScreen(session);
  if (!game) {  // left after all (the game popped itself)
    playingFrog_ = false;
    return false;
  }
  if (game->fetchGameOver()) {
    ++frogGamesFinished_;
    playingFrog_ = false;
    return false;
  }
  // A jump now and then, on either half of the river, never on the pause button.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const Point p{std::uniform_real_distribution<float>(40, kWidth - 40)(random_),
                  std::uniform_real_distribution<float>(150, 700)(random_)};
    // After eight points that all fall on menu items it waits 10 frames instead, so a crowded
    // screen cannot hold up the run.
    if (onMenuItem(session, p.x, p.y)) continue;
    planTap(p, frames(8, 40));
    return true;
  }
  steps_.push_back({driver::ScriptCommand::frameCount(0), 10});
  return true;
}

void RandomPlayer::plan(driver::Session& session) {
  using driver::CommandKind;
  using driver::ScriptCommand;
  const bool frogNow = frogGameOnScreen(session) != nullptr;
  // The coin is flipped only when the game comes on screen, not at each plan while it stays there.
  if (frogNow && !frogWasOnScreen_ && frames(0, 1) == 0) {
    playingFrog_ = true;
    ++frogGamesPlayed_;
  }
  frogWasOnScreen_ = frogNow;
  // False means that play is over and nothing was queued, so planning goes on to the choices
  // below.
  if (playingFrog_ && planFrogGame(session)) return;
  const bool matchOnScreenNow = matchOnScreen(session) != nullptr;
  const bool matchCameUp = matchOnScreenNow && !matchWasOnScreen_;
  matchWasOnScreen_ = matchOnScreenNow;
  if (matchCameUp) {
    if (frames(0, 1) == 0) {
      playingMatch_ = true;
      framesWithoutMatch_ = 0;
      ++matchesPlayed_;
    }
  }
  if (playingMatch_ && planMatch(session)) return;
  // The bounds are cumulative: 45 in 100 tap a target, 10 tap anywhere, 17 drag, 6 use two
  // fingers, 4 press back, 2 send the host text, 2 visit the background and 14 just watch. Each
  // branch must queue at least one step, because the closing pause is added to the last one.
  const int roll = frames(0, 99);
  if (roll < 45) {  // a tap on something
    const Point p = pickTarget(session);
    steps_.push_back({ScriptCommand::touch(CommandKind::Down, p.x, p.y, 0), frames(1, 8)});
    steps_.push_back({ScriptCommand::touch(CommandKind::Up, p.x, p.y, 0), 0});
  } else if (roll < 55) {  // a tap anywhere
    const Point p = randomPoint();
    steps_.push_back({ScriptCommand::touch(CommandKind::Down, p.x, p.y, 0), 1});
    steps_.push_back({ScriptCommand::touch(CommandKind::Up, p.x, p.y, 0), 0});
  } else if (roll < 72) {  // a drag, usually from something
    // Three times in four the drag starts on a target.
    const Point p = frames(0, 3) ? pickTarget(session) : randomPoint();
    steps_.push_back({ScriptCommand::touch(CommandKind::Down, p.x, p.y, 0), frames(1, 4)});
    planTouchPath(0, p, frames(2, 40));
  } else if (roll < 78) {  // two fingers, lifted in either order
    const Point a = pickTarget(session), b = pickTarget(session);
    steps_.push_back({ScriptCommand::touch(CommandKind::Down, a.x, a.y, 0), frames(0, 3)});
    steps_.push_back({ScriptCommand::touch(CommandKind::Down, b.x, b.y, 1), frames(1, 4)});
    const bool firstUpFirst = frames(0, 1) == 0;
    steps_.push_back({ScriptCommand::touch(CommandKind::Move, b.x + 10, b.y - 10, 1), frames(1, 3)});
    // Each finger lifts where it last was, so finger 1 uses its moved point whichever goes first.
    steps_.push_back({ScriptCommand::touch(CommandKind::Up, firstUpFirst ? a.x : b.x + 10,
                                           firstUpFirst ? a.y : b.y - 10, firstUpFirst ? 0 : 1),
                      frames(0, 3)});
    steps_.push_back({ScriptCommand::touch(CommandKind::Up, firstUpFirst ? b.x + 10 : a.x,
                                           firstUpFirst ? b.y - 10 : a.y, firstUpFirst ? 1 : 0),
                      0});
  } else if (roll < 82) {
    steps_.push_back({ScriptCommand::plain(CommandKind::Back), 0});
  } else if (roll < 84) {
    steps_.push_back({ScriptCommand::withText(CommandKind::Host, "ChangeLabelSelector"), 0});
  } else if (roll < 86) {
    // Both commands are queued together, so no other input can fall between them.
    steps_.push_back({ScriptCommand::plain(CommandKind::Background), frames(10, 180)});
    steps_.push_back({ScriptCommand::plain(CommandKind::Foreground), 0});
  } else {  // watching
    steps_.push_back({ScriptCommand::frameCount(0), frames(10, 180)});
  }
  // A breath between one thing and the next.
  steps_.back().framesAfter += frames(2, 40);
}

void RandomPlayer::give(driver::Session& session, const driver::ScriptCommand& command) {
  if (command.kind == driver::CommandKind::Frames) return;
  if (scriptOut_) {
    // Waits become one line before the next command: a Down held for 8 frames gives "frames 8"
    // ahead of its Up.
    if (framesSinceWrite_ > 0) *scriptOut_ << "frames " << framesSinceWrite_ << "\n";
    framesSinceWrite_ = 0;
    // Flushed at once: the file is what is left to replay when the run dies.
    *scriptOut_ << driver::ScriptParser::formatLine(command) << std::endl;
  }
  // Applied after it is written, so a command that brings the run down is already in the file.
  session.apply(command);
}

void RandomPlayer::playFrame(driver::Session& session) {
  // Steps with framesAfter 0 run on into the next, which lets two fingers land in the same frame.
  // The loop ends because every plan closes with a step that waits at least one frame.
  while (framesToWait_ == 0) {
    if (steps_.empty()) plan(session);
    // Copied, since pop_front destroys the queued step.
    const Step step = steps_.front();
    steps_.pop_front();
    give(session, step.command);
    framesToWait_ = step.framesAfter;
  }
  session.runFrame();
  --framesToWait_;
  ++framesSinceWrite_;
}
