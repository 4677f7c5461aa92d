/*
 * Runs particle effects: emits particles at a steady rate, moves them each frame and draws each as
 * one quad. addParticle rolls a particle's random values once and turns start and finish values
 * into changes per second, so update only has to add them up. All systems share the tally g_live,
 * which addParticle raises and forget lowers; each particle stored must be forgotten exactly once,
 * before it leaves particles_. Until applyConfig has set loaded_, update does nothing and no
 * particles exist.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/PropertyList.h"
#include "engine/node/DumpFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
float radians(float degrees) { return degrees * kPi / 180.0f; }
// -1 .. 1
float spread() { return randomRange(-1.0f, 1.0f); }
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The particles of every system together (engine thread only).
struct LiveParticles {
  size_t count = 0;
  double area = 0;
  bool refusing = false;  // the budget bites now (said once until it eases)
};
LiveParticles g_live;
}  // namespace

size_t ParticleSystem::liveParticles() { return g_live.count; }
double ParticleSystem::liveArea() { return g_live.area; }

// Without this, the particles of a destroyed system would stay in the shared tally and take budget
// from the others for good.
ParticleSystem::~ParticleSystem() {
  for (const Particle& p : particles_) forget(p);
}

// Only gives the budget back; removing the particle is the caller's job. A second call for the
// same particle would make the unsigned count wrap once it is at zero.
void ParticleSystem::forget(const Particle& p) {
  g_live.count -= 1;
  // Adding and subtracting doubles in different orders leaves small rounding errors, so the sum is
  // kept from going below zero.
  g_live.area = std::max(0.0, g_live.area - p.area);
  // Emission resumes as soon as there is room, but the warning is armed again only below half of
  // both limits (10000 particles), so a total hovering at the limit does not log again and again.
  if (g_live.refusing && g_live.count < kMaxLiveParticles / 2 && g_live.area < kMaxLiveArea / 2)
    g_live.refusing = false;
}

void ParticleSystem::clearParticles() {
  for (const Particle& p : particles_) forget(p);
  particles_.clear();
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
  ParticleSystem* system = createWithInit(new ParticleSystem());
  if (!system) return nullptr;
  // A burst is made at every tap: a fault of its file is said the first time it is read.
  PropertyList::Loaded read = PropertyList::loadAsset(file);
  if (!read->ok) {
    if (read.fresh) warn("particle file refused, the effect stays empty: %s", read->error.c_str());
    return system;
  }
  std::string error;
  if (auto config = ParticleConfig::fromValue(read->value, file, error)) {
    if (read.fresh && !config->clamped.empty())
      warn("particle file %s asks for more than any effect needs, clamped: %s", file.c_str(),
           config->clamped.c_str());
    system->applyConfig(*config);
  } else if (read.fresh) {
    warn("particle file refused, the effect stays empty: %s", error.c_str());
  }
  return system;
}

// Takes the settings without fromValue's checks: maxParticles must not be negative, and
// emissionRate must be filled in, since only fromValue derives it.
ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
  ParticleSystem* system = createWithInit(new ParticleSystem());
  if (system) system->applyConfig(config);
  return system;
}

// Updates are scheduled before any settings exist; update returns early until they do.
bool ParticleSystem::init() {
  scheduleUpdate();
  return true;
}

void ParticleSystem::applyConfig(const ParticleConfig& config) {
  config_ = config;
  loaded_ = true;
  active_ = true;
  // update never goes past maxParticles, so the vector does not have to grow while an effect runs.
  particles_.reserve(static_cast<size_t>(config_.maxParticles));
  if (!config_.textureFile.empty()) texture_ = TextureCache::instance().addImage(config_.textureFile);
}

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0;
}

// A node whose file was refused stays inactive here as well.
void ParticleSystem::resetSystem() {
  if (!loaded_) return;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  clearParticles();
}

// The emission rate is not derived again: with 100 particles at 50 a second, raising life from 2
// to 4 s still leaves at most 100 alive. While life is negative, update neither emits nor advances
// the duration.
void ParticleSystem::setLife(float seconds) {
  config_.life = seconds;
  if (seconds < 0) clearParticles();
}

// Free gives the node's origin in world space, Relative its position in the parent. Grouped needs
// no anchor, as draw skips the offset for it.
Vec2 ParticleSystem::currentAnchor() const {
  switch (config_.positionType) {
    case ParticlePositionType::Free:
      return convertToWorldSpace(Vec2{0, 0});
    case ParticlePositionType::Relative:
      return getPosition();
    case ParticlePositionType::Grouped:
      break;
  }
  return {0, 0};
}

// Each spread() call uses up a random number, so adding, dropping or reordering calls changes what
// a seeded run shows. A particle refused by the budget has used its numbers too.
bool ParticleSystem::addParticle() {
  const ParticleConfig& c = config_;
  Particle p;
  p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * spread());
  p.pos = {c.sourcePosition.x + c.sourcePositionVariance.x * spread(),
           c.sourcePosition.y + c.sourcePositionVariance.y * spread()};
  const Color4F start{clamp01(c.startColor.r + c.startColorVariance.r * spread()),
                      clamp01(c.startColor.g + c.startColorVariance.g * spread()),
                      clamp01(c.startColor.b + c.startColorVariance.b * spread()),
                      clamp01(c.startColor.a + c.startColorVariance.a * spread())};
  const Color4F end{clamp01(c.endColor.r + c.endColorVariance.r * spread()),
                    clamp01(c.endColor.g + c.endColorVariance.g * spread()),
                    clamp01(c.endColor.b + c.endColorVariance.b * spread()),
                    clamp01(c.endColor.a + c.endColorVariance.a * spread())};
  p.color = start;
  // A large variance can bring the lifetime to 0. Dividing by 1 instead keeps the deltas finite,
  // and update removes such a particle in the same frame.
  const float ttl = p.timeToLive > 0 ? p.timeToLive : 1.0f;
  p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                  (end.a - start.a) / ttl};
  p.size = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
  // With -1 the particle keeps its own randomly chosen start size, so deltaSize comes out as 0.
  const float endSize = c.endSize == -1 ? p.size : std::max(0.0f, c.endSize + c.endSizeVariance * spread());
  p.deltaSize = (endSize - p.size) / ttl;
  // What it covers at its largest counts against every system's budget together.
  p.area = static_cast<double>(std::max(p.size, endSize)) * static_cast<double>(std::max(p.size, endSize));
  p.rotation = c.startSpin + c.startSpinVariance * spread();
  p.deltaRotation = (c.endSpin + c.endSpinVariance * spread() - p.rotation) / ttl;
  p.startPos = currentAnchor();
  const float a = radians(c.angle + c.angleVariance * spread());
  if (c.emitter == ParticleEmitter::Gravity) {
    const float speed = c.speed + c.speedVariance * spread();
    p.dir = {std::cos(a) * speed, std::sin(a) * speed};
    p.radialAccel = c.radialAccel + c.radialAccelVariance * spread();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * spread();
  } else {
    p.radius = c.startRadius + c.startRadiusVariance * spread();
    const float endRadius = c.endRadius + c.endRadiusVariance * spread();
    p.deltaRadius = (endRadius - p.radius) / ttl;
    p.angle = a;
    // From here on degreesPerSecond holds radians a second, whatever its name says: 180 is stored
    // as about 3.14, and update adds it straight to the radian angle.
    p.degreesPerSecond = radians(c.rotatePerSecond + c.rotatePerSecondVariance * spread());
  }
  // Reaching a limit exactly is allowed. Particles of size 512 cover 262144 square points each, so
  // 48 fill the area budget and the 49th is refused.
  if (g_live.count + 1 > kMaxLiveParticles || g_live.area + p.area > kMaxLiveArea) {
    if (!g_live.refusing)
      warn(
          "particle budget reached (%zu particles covering %.0f points^2 live): new particles are not "
          "emitted until it eases",
          g_live.count, g_live.area);
    g_live.refusing = true;
    return false;
  }
  g_live.count += 1;
  g_live.area += p.area;
  particles_.push_back(p);
  return true;
}

void ParticleSystem::update(float dt) {
  if (!loaded_) return;
  const size_t limit = static_cast<size_t>(config_.maxParticles);
  if (active_ && config_.emissionRate > 0 && config_.life >= 0) {
    const float interval = 1.0f / config_.emissionRate;
    // A frame that starts with the system full adds no time, so no backlog builds up to burst out
    // later. At 50 a second the interval is 0.02 s: a frame of 0.05 s emits two particles and
    // carries 0.01 s over.
    if (particles_.size() < limit) emitCounter_ += dt;
    while (particles_.size() < limit && emitCounter_ > interval) {
      emitCounter_ -= interval;
      if (!addParticle()) {
        emitCounter_ = 0;  // what the budget refused is not owed later
        break;
      }
    }
    elapsed_ += dt;
    // Tested after emitting, so the frame in which the duration runs out still emits its share.
    if (config_.duration != -1 && config_.duration < elapsed_) stopSystem();
  }
  // Particles emitted just above are aged and moved by this frame's dt too.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // Must come before the slot is overwritten, because it reads this particle's area. The index
      // then stays put, as the slot now holds a particle not yet handled.
      forget(p);
      p = particles_.back();  // order does not matter for additive sparkles; keeps removal O(1)
      particles_.pop_back();
      continue;
    }
    if (config_.emitter == ParticleEmitter::Gravity) {
      Vec2 radial{0, 0};
      const float len = p.pos.length();
      // The direction away from the emitter's origin; a particle exactly there has none and gets
      // no radial or tangential pull.
      if (len > 0) radial = p.pos * (1.0f / len);
      const Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
      const Vec2 accel = radial * p.radialAccel + tangential + config_.gravity;
      // Velocity changes before position, so this frame's acceleration already affects the move.
      p.dir += accel * dt;
      p.pos += p.dir * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      // The position is rebuilt from angle and radius every frame, so sourcePosition has no effect
      // in this mode. Angle 0 lies on the negative x side.
      p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
  // Has to stay the last statement: leaving the parent may release the last reference to this
  // node.
  if (autoRemove_ && !active_ && particles_.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
  if (particles_.empty() || !texture_) return;
  const Vec2 anchor = currentAnchor();
  const Rect view = renderer.viewport();
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  Quad quad;
  quad.texture = texture_.get();
  quad.textureRect = Rect{0, 0, tw, th};
  quad.blend = config_.blend;
  for (const Particle& p : particles_) {
    Vec2 centre = p.pos;
    // Cancels the emitter's movement since emission: if an unrotated, unscaled emitter went from x
    // 100 to 130, the offset is -30 and the particle stays where it was.
    if (config_.positionType != ParticlePositionType::Grouped) centre = p.pos + (p.startPos - anchor);
    const float h = p.size / 2;
    // Degrees clockwise, like every rotation in the engine.
    const float r = -radians(p.rotation);
    const float cr = std::cos(r), sr = std::sin(r);
    const Vec2 offsets[4] = {{-h, -h}, {h, -h}, {-h, h}, {h, h}};
    // Starts inside out, so the first corner replaces all four bounds.
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int k = 0; k < 4; ++k) {
      const Vec2 o = offsets[k];
      quad.corners[k] = world.apply(Vec2{centre.x + o.x * cr - o.y * sr, centre.y + o.x * sr + o.y * cr});
      minX = std::min(minX, quad.corners[k].x);
      maxX = std::max(maxX, quad.corners[k].x);
      minY = std::min(minY, quad.corners[k].y);
      maxY = std::max(maxY, quad.corners[k].y);
    }
    // The box encloses the rotated quad, so this can keep a quad just out of view but does not
    // drop a visible one.
    if (!view.intersectsRect(Rect{minX, minY, maxX - minX, maxY - minY})) continue;
    // Colours are clamped here because update lets them drift; 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    quad.color = {byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a * opacity)};
    renderer.drawQuad(quad);
  }
}

void ParticleSystem::describe(DumpFields& fields) const {
  Node::describe(fields);
  fields.setBool("active", active_);
  fields.setNumber("particles", static_cast<double>(particles_.size()));
}

}  // namespace engine
