/*
 * Flies the flying-fruit game in a headless session and writes the taps down as a replayable
 * script. A fixed prefix is played up to the first tap. Then each pass of the main loop copies the
 * game's state into a snapshot, simulates the bird's path under several ways of tapping, applies a
 * touch if one is needed and runs one frame. Touches are noted under the frame count at which they
 * were applied, and at the end the notes follow the prefix with the gaps between them. The bird's
 * motion is predicted from the last tap, so tap timing must agree with the game.
 */
#include "minigames/flappy/FlappyAutopilot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "Session.h"
#include "TraceWriter.h"
#include "app/SalonApp.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/render/TextureCache.h"
#include "minigames/FlappyFruit.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "support/GameRun.h"
#include "support/SceneStandIns.h"
#include "toolkit/KOBImage.h"

namespace flappytest {

namespace {

// --- the rules of flight, as the game plays them (frames of 1/60 s) ---------------------------
constexpr float kHop = 130;
constexpr int kHopFrames = 12;
// The sink takes this many frames to height 0 from any height, so a higher bird falls faster: from
// 312 it loses 4 a frame, from 642 about 8.2.
constexpr int kSinkFrames = 78;
constexpr float kCeiling = 800;
constexpr float kGround = 140;
// From rest the camera gains a third of a point per frame and reaches its top speed after 18
// frames.
constexpr float kCameraTopSpeed = 6, kCameraSpeedUp = 6.0f / 18;
constexpr float kBirdBehindCamera = -200;
constexpr int kBeeFlightFrames = 240;
constexpr float kTapX = 600, kTapY = 300;

// How far ahead the pilot looks, and how much room it keeps around everything.
constexpr int kHorizon = 100;
// Pillars and bees are grown by this much and the ground is raised by it, so a simulated bird
// counts as hit before the real one would touch.
constexpr float kMargin = 8;
// Heights the pilot may try to hold (below the value it taps); -1: never tap again.
constexpr float kHoldHeights[] = {-1, 220, 320, 420, 520, 620, 720, 800, 860};

struct Box {
  float minX, minY, maxX, maxY;
  // Boxes that only share an edge count as overlapping.
  bool overlaps(const Box& o) const {
    return !(maxX < o.minX || o.maxX < minX || maxY < o.minY || o.maxY < minY);
  }
  // A negative amount shrinks the box; planPair uses that for its strict test.
  Box grown(float by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
  Box moved(float dx, float dy) const { return {minX + dx, minY + dy, maxX + dx, maxY + dy}; }
};
Box boxOf(const engine::Node* node) {
  const engine::Rect r = node->getBoundingBox();
  return {r.minX(), r.minY(), r.maxX(), r.maxY()};
}
Box boxAround(float x, float y, float halfW, float halfH) {
  return {x - halfW, y - halfH, x + halfW, y + halfH};
}

// The bird's height after the flap processed in `start` (from height y0).
struct Motion {
  int64_t start = 0;
  float y0 = 512;
  bool hop = true;
};
// Worked example for a hop from 512: the flap frame itself leaves the bird at 512, frame 12 has it
// at the top, 642, and 39 frames later half of the sink is done, so it is at 321. Without a hop
// the sink starts at once from y0.
float heightAt(const Motion& m, int64_t frame) {
  const int64_t j = frame - m.start;
  if (j <= 0) return m.y0;
  if (!m.hop) return std::max(0.0f, m.y0 - static_cast<float>(j) * m.y0 / kSinkFrames);
  if (j <= kHopFrames) return m.y0 + static_cast<float>(j) * kHop / kHopFrames;
  const float top = m.y0 + kHop;
  return std::max(0.0f, top - static_cast<float>(j - kHopFrames) * top / kSinkFrames);
}
// A flap at exactly 800 still hops; above that it gives no rise and only restarts the 78-frame
// sink from the current height.
Motion flapAt(int64_t frame, float y) { return Motion{frame, y, y <= kCeiling}; }

struct MovingBox {
  Box box;
  float vx = 0, vy = 0;
  int64_t stopsAt = 0;
  // Projects from the position seen in frame now, and no further than stopsAt. A bee moving -6.25
  // a frame that stops in 10 frames is 62.5 points further left for every later frame; one that
  // has already stopped stays where it was seen.
  Box at(int64_t now, int64_t frame) const {
    const float k = static_cast<float>(std::min(frame, stopsAt) - now);
    return k > 0 ? box.moved(vx * k, vy * k) : box;
  }
};

// What the pilot knows after frame `now` has run.
struct Field {
  int64_t now = 0;
  float cameraX = 0, cameraSpeed = 0;
  float hitHalfW = 28, hitHalfH = 23;
  std::vector<Box> pillars;  // near the bird only
  std::vector<MovingBox> bees;
};

// The bird's path when the pilot taps now (or not) and then holds `hold`: how many frames it lasts
// without touching anything (kHorizon when it is safe), and where it is at each of them.
struct Path {
  // When a path ends in a hit, hitBoxes also holds the box that hit, so hitBoxes[safeFrames] is
  // the point of impact. A path that lasts to the end has exactly safeFrames boxes, and that index
  // would be out of range.
  int safeFrames = 0;
  std::vector<Box> hitBoxes;  // after frames now+1 ...
  std::vector<int64_t> flaps;
};
// Plays the flight forward one frame at a time from the snapshot. The order within a frame
// matters: the tap is judged on the height left by the previous frame, then the camera and the
// bird move, then the new hit box is tested against ground, pillars and bees. Motion and lastFlap
// are copies, so trying a path changes nothing in the pilot.
Path simulate(const Field& field, Motion motion, int64_t lastFlap, bool tapNow, float hold, int frames,
              std::optional<int64_t> holdUntil = std::nullopt) {
  Path path;
  float camera = field.cameraX, speed = field.cameraSpeed;
  float y = heightAt(motion, field.now);
  for (int k = 1; k <= frames; ++k) {
    const int64_t frame = field.now + k;
    const bool holding = !holdUntil || frame <= *holdUntil;
    // The first frame does just what the caller asks, so tapping and not tapping can be compared;
    // the hold height takes over from the second frame.
    const bool wantTap = k == 1 ? tapNow : (holding && hold > 0 && y < hold);
    // Flaps need two frames between them because the finger has to lift in between: after a flap
    // in frame 101 the next possible one is in frame 103.
    if (wantTap && frame - lastFlap >= 2) {
      motion = flapAt(frame, y);
      lastFlap = frame;
      path.flaps.push_back(frame);
    }
    speed = std::min(kCameraTopSpeed, speed + kCameraSpeedUp);
    camera += speed;
    y = heightAt(motion, frame);
    const Box hit = boxAround(camera + kBirdBehindCamera, y, field.hitHalfW, field.hitHalfH);
    path.hitBoxes.push_back(hit);
    if (y < kGround + kMargin) return path;
    for (const Box& pillar : field.pillars)
      if (pillar.grown(kMargin).overlaps(hit)) return path;
    for (const MovingBox& bee : field.bees)
      if (bee.at(field.now, frame).grown(kMargin).overlaps(hit)) return path;
    path.safeFrames = k;
  }
  return path;
}

// Gives the longest path over all hold heights. Reaching the horizon ends the search, as no path
// can score more.
int bestSafeFrames(const Field& field, const Motion& motion, int64_t lastFlap, bool tapNow) {
  int best = 0;
  for (float hold : kHoldHeights) {
    best = std::max(best, simulate(field, motion, lastFlap, tapNow, hold, kHorizon).safeFrames);
    if (best == kHorizon) break;
  }
  return best;
}

// The game layer of the running scene.
FlappyFruit* runningGame(driver::Session& session) {
  engine::Scene* scene = session.director().getRunningScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren())
    if (auto* game = dynamic_cast<FlappyFruit*>(child)) return game;
  return nullptr;
}

// A pair of items side by side (a group of two), by their tags.
struct Pair {
  int left = 0, right = 0;
};
std::vector<Pair> pairsOf(FlappyFruit* game) {
  std::vector<Pair> pairs;
  // Only items with neighbouring tags are compared, and the difference is signed, so the lower tag
  // has to be the left item.
  for (int i = 0; i + 1 < game->fetchItemCount(); ++i) {
    const engine::Node* a = game->getChildByTag(FlappyFruit::kFirstItemTag + i);
    const engine::Node* b = game->getChildByTag(FlappyFruit::kFirstItemTag + i + 1);
    // Only the two of a pair share a height 100 apart; a vee's sides are 150 apart.
    if (a->getPositionY() == b->getPositionY() && b->getPositionX() - a->getPositionX() == 100)
      pairs.push_back({FlappyFruit::kFirstItemTag + i, FlappyFruit::kFirstItemTag + i + 1});
  }
  return pairs;
}

// One pilot flies one game: its plan, bee records and notes are never cleared, so another attempt
// needs a new object.
class Pilot {
 public:
  Pilot(const FlightRequest& request, int pairChoice) : request_(request), pairChoice_(pairChoice) {}

  Flight run();

 private:
  void observe(FlappyFruit* game);
  bool decideTap(FlappyFruit* game);
  bool planPair(FlappyFruit* game);
  void note(uint64_t frame, const std::string& line) { lines_[frame].push_back(line); }

  FlightRequest request_;
  int pairChoice_;
  Field field_;
  // The last flap as predicted, not read from the game; run() replaces it whenever it taps, and
  // every simulation starts from it.
  Motion motion_;
  int64_t lastFlap_ = -10;
  float lastCameraX_ = 0;
  std::map<int, int64_t> beeBorn_;
  std::map<int, engine::Vec2> beeLast_;
  // Ordered by frame because a note may be made ahead of time, as the scoreboard screenshot is;
  // lines of the same frame keep the order in which they were added.
  std::map<uint64_t, std::vector<std::string>> lines_;
  bool stoppedTapping_ = false;
  // A planned approach to the pair: hold this height until that frame, then let the bird sink.
  std::optional<std::pair<float, int64_t>> pairPlan_;
  std::optional<Pair> pair_;
  bool pairPassed_ = false;
  bool screenshotTaken_ = false;
  bool endedOnGround_ = false;
};

// Must run once per frame with field_.now already set: camera and bee speeds are differences from
// the previous call, and a new bee's birth is stamped with now.
void Pilot::observe(FlappyFruit* game) {
  const float camera = game->fetchCamera()->getPositionX();
  field_.cameraSpeed = camera - lastCameraX_;
  field_.cameraX = camera;
  lastCameraX_ = camera;
  const engine::Size hit = game->fetchHitBox()->getContentSize();
  field_.hitHalfW = hit.width / 2;
  field_.hitHalfH = hit.height / 2;
  field_.pillars.clear();
  for (int i = 0; i < game->fetchPillarCount(); ++i) {
    const engine::Node* pillar = game->fetchPillarBatch()->getChildByTag(FlappyFruit::kFirstPillarTag + i);
    if (!pillar) continue;
    const Box box = boxOf(pillar);
    // The bird flies 200 behind the camera, which moves at most 6 a frame, so its centre gets no
    // further than 1000 ahead of the camera even in the 200-frame simulations.
    if (box.maxX < camera - 400 || box.minX > camera + 1000) continue;
    field_.pillars.push_back(box);
  }
  field_.bees.clear();
  for (int i = 0; i < game->fetchBeeCount(); ++i) {
    const int tag = FlappyFruit::kFirstBeeTag + i;
    const engine::Node* bee = game->getChildByTag(tag);
    if (!bee) continue;
    MovingBox moving;
    moving.box = boxOf(bee);
    const auto last = beeLast_.find(tag);
    if (last != beeLast_.end()) {
      moving.vx = bee->getPositionX() - last->second.x;
      moving.vy = bee->getPositionY() - last->second.y;
    } else {
      // The birth frame is kept because a bee's flight is taken to end 240 frames after it, which
      // limits how far its speed is projected.
      beeBorn_[tag] = field_.now;
      // Not yet seen moving: assume the fastest a bee can come at the bird.
      moving.vx = -1500.0f / kBeeFlightFrames;
    }
    moving.stopsAt = beeBorn_[tag] + kBeeFlightFrames;
    beeLast_[tag] = bee->getPosition();
    field_.bees.push_back(moving);
  }
}

// Not tapping wins if it lasts the whole horizon. Otherwise a tap is taken if it lasts the
// horizon, or if it at least lasts longer; a tie means no tap.
bool Pilot::decideTap(FlappyFruit* game) {
  // A tap decided after frame 100 is processed in frame 101. The check after 101 refuses another
  // so that run() can lift the finger, and the check after 102 may tap again.
  if (field_.now - lastFlap_ < 1) return false;  // the finger is still down from the last tap
  if (stoppedTapping_) return false;
  if (pairPlan_) {
    const float y = game->fetchBird()->getPositionY();
    // A tap applied now is processed in the next frame, so that is the frame compared with the end
    // of the plan, as in simulate(). While a plan stands, the horizon search is skipped.
    return field_.now + 1 <= pairPlan_->second && y < pairPlan_->first;
  }
  if (bestSafeFrames(field_, motion_, lastFlap_, false) == kHorizon) return false;
  const int tapping = bestSafeFrames(field_, motion_, lastFlap_, true);
  if (tapping == kHorizon) return true;
  return tapping > bestSafeFrames(field_, motion_, lastFlap_, false);
}

// Looks for a way to hold a height and then sink so that the hit box first touches the pair with
// both of its items at once (the pair is side by side, so sinking onto both does that).
bool Pilot::planPair(FlappyFruit* game) {
  const engine::Node* left = game->getChildByTag(pair_->left);
  const engine::Node* right = game->getChildByTag(pair_->right);
  // The wobble makes the boxes breathe between 0.9 and 1 of the picture: the smallest counts for
  // touching, the largest for not touching yet.
  const engine::Size size = left->getContentSize();
  const auto box = [&](const engine::Node* n, float scale) {
    return boxAround(n->getPositionX(), n->getPositionY(), size.width * scale / 2, size.height * scale / 2);
  };
  const Box leftSmall = box(left, 0.9f).grown(-2), rightSmall = box(right, 0.9f).grown(-2);
  const Box leftLarge = box(left, 1.0f).grown(2), rightLarge = box(right, 1.0f).grown(2);
  const float pastX = right->getPositionX() + size.width;
  // Earlier release frames are tried first, and the first combination that works is kept. The hold
  // heights are walked inside, without the entry that means no tapping.
  for (int until = 0; until < 150; ++until) {
    for (float hold : kHoldHeights) {
      if (hold < 0) continue;
      const Path path = simulate(field_, motion_, lastFlap_, false, hold, 200, field_.now + until);
      bool good = false, decided = false;
      for (size_t k = 0; k < path.hitBoxes.size() && !decided; ++k) {
        const Box& hit = path.hitBoxes[k];
        // The box that hit something is in the list too, but lies beyond safeFrames and must not
        // count as reaching the pair.
        if (static_cast<int>(k) >= path.safeFrames) break;
        // The first contact with either large box settles the path: it is good only if the same
        // hit box already overlaps both small ones. Brushing one item first rules the path out.
        if (hit.overlaps(leftLarge) || hit.overlaps(rightLarge)) {
          decided = true;
          good = hit.overlaps(leftSmall) && hit.overlaps(rightSmall);
        }
        if (hit.minX > pastX) break;
      }
      if (good) {
        pairPlan_ = std::make_pair(hold, field_.now + until);
        return true;
      }
    }
  }
  return false;
}

Flight Pilot::run() {
  Flight flight;
  flight.goal = request_.goal;
  testsupport::TempFolder data;

  resetSharedGlobals();
  testsupport::installGameScenes();
  settings::setAnalyticsEndpoint("http://127.0.0.1:9/collect");
  engine::TextureCache::instance().removeAll();

  // The session gets a trace writer whose sink accepts each string and drops it.
  driver::TraceWriter trace([](const std::string&) { return true; });
  driver::SessionSetup setup;
  setup.services.headless = true;
  setup.services.hostActivityClass = settings::HostActivityClass;
  setup.services.language = "en";
  setup.services.dataDir = data.str();
  setup.services.deterministicHttp = true;
  setup.builtInAssetFolders = {LUMI_BUILD_RESOURCES};
  setup.seed = request_.seed;
  setup.trace = &trace;

  // The same text is played here and written at the head of the script, so the frames counted from
  // its end hold for the replay as well.
  const std::string prefix = scriptToFirstTap();
  const driver::ParsedScript parsed = driver::ScriptParser::parse(prefix);
  {
    // App and session live in this inner block, so they are destroyed before the globals are reset
    // below, while the trace, the setup and the data folder outlive them.
    SalonApp app;
    driver::Session session(app, setup);
    if (!session.launch()) {
      flight.why = "the game did not start";
      return flight;
    }
    driver::ScriptPlayer player(parsed.commands);
    while (player.prepareFrame(session)) session.runFrame();
    const uint64_t prefixFrames = session.frame();

    FlappyFruit* game = runningGame(session);
    if (!game || game->fetchPhase() != FlappyFruit::Phase::Running) {
      flight.why = "the first tap did not start the game";
      return flight;
    }
    // The prefix ends with the first tap: its finger went down before the last frame.
    flight.firstTapFrame = prefixFrames;
    motion_ = Motion{static_cast<int64_t>(flight.firstTapFrame), 512, true};
    lastFlap_ = static_cast<int64_t>(flight.firstTapFrame);
    lastCameraX_ = game->fetchCamera()->getPositionX();

    if (request_.goal == FlightGoal::IntoAPairAtOnce) {
      const std::vector<Pair> pairs = pairsOf(game);
      if (pairChoice_ >= static_cast<int>(pairs.size())) {
        flight.why = "no such pair in the field";
        return flight;
      }
      pair_ = pairs[pairChoice_];
    }
    const engine::Node* firstPillar = game->fetchPillarBatch()->getChildByTag(FlappyFruit::kFirstPillarTag);
    // Kept as a number, so the later checks do not need the pillar's node.
    const float firstPillarRight = boxOf(firstPillar).maxX;

    bool touching = false;
    int scoreBefore = 0;
    uint64_t endFrame = 0;
    while (true) {
      const uint64_t frame = session.frame();
      field_.now = static_cast<int64_t>(frame);
      if (game->fetchIsGameOver()) {
        if (!flight.gameOver) {
          flight.gameOver = true;
          // The ground stops the bird where it is; a pillar or the clock lets it drop to the line.
          endedOnGround_ = game->fetchBird()->getPositionY() < kGround &&
                           game->fetchBird()->getNumberOfRunningActions() == 0;
          flight.gameOverFrame = frame;
          // The session runs on for 90 frames after the game ends, which leaves room for the
          // screenshot noted at 60.
          endFrame = frame + 90;
          if (!request_.scoreboardScreenshot.empty())
            note(frame + 60, "screenshot " + request_.scoreboardScreenshot);
        }
        if (frame >= endFrame) break;
        session.runFrame();
        continue;
      }
      if (frame > flight.firstTapFrame + 70 * 60) {
        flight.why = "the game did not end within 70 s";
        break;
      }
      observe(game);
      field_.now = static_cast<int64_t>(frame);
      const float birdX = game->fetchBird()->getPositionX();

      if (request_.goal == FlightGoal::GroundAfterTheFirstPillar && !stoppedTapping_ &&
          birdX - field_.hitHalfW > firstPillarRight + kMargin) {
        // Stop for good once letting go ends on the ground and nowhere else.
        const Path fall = simulate(field_, motion_, lastFlap_, false, -1, 200);
        // Without taps the bird is down within 90 frames, so the fall ends in a hit before 200 and
        // the index points at that last box. Adding half the height to its lower edge gives the
        // bird's centre; a centre of 148 or more means a pillar or a bee was hit first.
        const float lastY =
            fall.hitBoxes.empty() ? 0 : (fall.hitBoxes[fall.safeFrames].minY + field_.hitHalfH);
        if (fall.safeFrames < 200 && lastY < kGround + kMargin) stoppedTapping_ = true;
      }
      if (pair_ && !pairPlan_ && !pairPassed_) {
        const float leftX = game->getChildByTag(pair_->left)->getPositionX();
        // Planning is retried each frame in this window until it succeeds. At top speed 1000
        // points take about 167 frames, which fits in the 200 that planPair simulates.
        if (leftX - birdX < 1000 && leftX - birdX > 500) planPair(game);
      }
      if (pair_ && !pairPassed_ &&
          birdX - field_.hitHalfW > game->getChildByTag(pair_->right)->getPositionX() + 40) {
        pairPassed_ = true;
        // Without a plan decideTap goes back to the horizon search, so the bird recovers from its
        // sink after the pair.
        pairPlan_.reset();
      }
      if (request_.goal == FlightGoal::SurviveTheClock && !request_.flightScreenshot.empty() &&
          !screenshotTaken_ && frame > flight.firstTapFrame + 8 * 60) {
        for (const MovingBox& bee : field_.bees) {
          const float beeX = (bee.box.minX + bee.box.maxX) / 2;
          if (beeX > field_.cameraX - 250 && beeX < field_.cameraX + 250) {
            note(frame, "screenshot " + request_.flightScreenshot);
            screenshotTaken_ = true;
            break;
          }
        }
      }
      // This is 3630 frames after the first tap; the goal check below asks for a game end no
      // earlier than 3660.
      if (request_.goal == FlightGoal::SurviveTheClock && frame == flight.firstTapFrame + 60 * 60 + 30)
        note(frame, "dump");

      const bool tapNow = decideTap(game);
      if (tapNow) {
        session.apply(driver::ScriptCommand::touch(driver::CommandKind::Down, kTapX, kTapY, 0));
        note(frame, "down 600 300");
        touching = true;
        // The touch takes effect in the frame about to run, so the new motion starts there, from
        // the height the bird has before it.
        motion_ = flapAt(field_.now + 1, game->fetchBird()->getPositionY());
        lastFlap_ = field_.now + 1;
      } else if (touching) {
        session.apply(driver::ScriptCommand::touch(driver::CommandKind::Up, kTapX, kTapY, 0));
        note(frame, "up 600 300");
        touching = false;
      }
      scoreBefore = game->fetchScore();
      session.runFrame();
      if (pair_ && game->fetchScore() > scoreBefore) {
        const engine::Node* left = game->getChildByTag(pair_->left);
        const engine::Node* right = game->getChildByTag(pair_->right);
        const size_t hidden = (!left->isVisible() ? 1u : 0u) + (!right->isVisible() ? 1u : 0u);
        // At most one entry is added per frame, and only when more of the pair is hidden than was
        // recorded. Entries 500 and 501 meet the goal; 500 and 502 do not.
        if (hidden > flight.pairCollected.size()) flight.pairCollected.push_back(session.frame());
      }
    }
    flight.score = game->fetchScore();
    if (touching) note(session.frame(), "up 600 300");

    // The script: the prefix, then every noted line at its frame, then the frames to the end.
    std::ostringstream script;
    script << prefix;
    // Tracks the frame the script has reached. With a prefix of 300 frames and notes at 310 and
    // 311 the output is "frames 10", the first note, "frames 1", the second.
    uint64_t at = prefixFrames;
    for (const auto& [frame, lines] : lines_) {
      if (frame > at) script << "frames " << (frame - at) << "\n";
      for (const std::string& line : lines) script << line << "\n";
      at = std::max(at, frame);
    }
    if (session.frame() > at) script << "frames " << (session.frame() - at) << "\n";
    flight.script = script.str();
  }

  switch (request_.goal) {
    case FlightGoal::SurviveTheClock:
      // A crash before 61 seconds also ends the game, so the frame count is what tells it from the
      // clock running out.
      flight.goalReached = flight.gameOver && flight.gameOverFrame >= flight.firstTapFrame + 61 * 60;
      if (!flight.goalReached && flight.why.empty())
        flight.why = "the bird did not last until the clock ran out";
      break;
    case FlightGoal::GroundAfterTheFirstPillar:
      flight.goalReached = flight.gameOver && stoppedTapping_ && endedOnGround_;
      if (!flight.goalReached && flight.why.empty())
        flight.why = "the bird never got clear of the first pillar";
      break;
    case FlightGoal::IntoAPairAtOnce:
      flight.goalReached =
          flight.pairCollected.size() == 2 && flight.pairCollected[1] == flight.pairCollected[0] + 1;
      if (!flight.goalReached && flight.why.empty())
        flight.why = "the pair was not collected in two frames running";
      break;
  }
  settings::resetAnalyticsEndpoint();
  resetSharedGlobals();
  return flight;
}

}  // namespace

// The first tap has to stay last, with no wait after it: run() takes the frame count at the end of
// this text as the frame of the first flap.
std::string scriptToFirstTap() {
  return "# Title, the mini-game chooser, the flying fruit, Play, the first tap.\n"
         "wait 0.5\n"
         "tap 150 850\n"
         "wait 1.5\n"
         "tap 515 530\n"
         "wait 0.5\n"
         "tap 381 200\n"
         "wait 0.5\n"
         "tap 600 300\n";
}

// Only the pair goal depends on a choice, so the others fly once. For a pair up to six candidates
// are flown, each from a new game, and if none succeeds the caller gets the last attempt with its
// reason.
Flight fly(const FlightRequest& request) {
  if (request.goal != FlightGoal::IntoAPairAtOnce) return Pilot(request, 0).run();
  Flight last;
  for (int choice = 0; choice < 6; ++choice) {
    last = Pilot(request, choice).run();
    if (last.goalReached) return last;
  }
  return last;
}

}  // namespace flappytest
