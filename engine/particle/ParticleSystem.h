#pragma once
// A particle effect loaded from a particle property list: emits maxParticles / life particles a
// second for its duration (-1: for ever), moves them in gravity or radius mode, fades and sizes them
// from their start to their finish values, and draws each as a tinted, rotated picture.
//
// A file that is missing, malformed or refused (see ParticleConfig) still gives a node: it logs
// why, draws nothing and emits nothing, so a scene that places it goes on.
// Random variances draw from engine::random(), so a seeded run is repeatable.
//
// Every system together keeps at most kMaxLiveParticles particles covering at most kMaxLiveArea
// square points, so no number of effects left running can make a frame slow to draw: past either,
// new particles are not emitted (one log line) until the living ones have played out.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/node/Node.h"
#include "engine/particle/ParticleConfig.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
 public:
  // The effect of asset `file` (never null; see above).
  static ParticleSystem* create(const std::string& file);
  // An effect from settings already read (tests, effects made in code).
  static ParticleSystem* createWithConfig(const ParticleConfig& config);

  // Ten times the game's busiest moment; the area is sixteen screens of overdraw.
  static constexpr size_t kMaxLiveParticles = 20000;
  static constexpr double kMaxLiveArea = 16.0 * 768 * 1024;
  // The particles of every system together now, and the square points they cover at their largest.
  static size_t liveParticles();
  static double liveArea();

  ~ParticleSystem() override;
  std::string className() const override { return "ParticleSystem"; }

  // Stops emitting; living particles play out.
  void stopSystem();
  // Starts again from the beginning: living particles vanish, emission and duration restart.
  void resetSystem();
  bool isActive() const { return active_; }
  // True when the file was read and accepted.
  bool isLoaded() const { return loaded_; }

  // The life of particles emitted from now on. A negative life also ends every living particle at
  // once, which is how a scene hides an effect until it is wanted.
  void setLife(float seconds);
  float getLife() const { return config_.life; }
  void setDuration(float seconds) { config_.duration = seconds; }
  float getDuration() const { return config_.duration; }
  void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
  float getEmissionRate() const { return config_.emissionRate; }
  void setPositionType(ParticlePositionType type) { config_.positionType = type; }
  ParticlePositionType getPositionType() const { return config_.positionType; }
  // Removes the node from its parent once it has stopped and its last particle is gone.
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  const ParticleConfig& config() const { return config_; }
  BlendFunc getBlendFunc() const { return config_.blend; }
  void setBlendFunc(BlendFunc blend) { config_.blend = blend; }
  Texture* getTexture() const { return texture_.get(); }

  size_t getParticleCount() const { return particles_.size(); }

  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;
  // Whether it emits and how many particles live, so a scripted run can see a burst in a dump.
  void describe(DumpFields& fields) const override;

 protected:
  ParticleSystem() = default;
  bool init() override;

 private:
  struct Particle {
    Vec2 pos, startPos;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    double area = 0;  // square points at its largest
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };

  void applyConfig(const ParticleConfig& config);
  // False when the budget of every system together refuses it.
  bool addParticle();
  void forget(const Particle& p);
  void clearParticles();
  // Where particles are anchored now, in the space their start positions are kept in.
  Vec2 currentAnchor() const;

  ParticleConfig config_;
  bool loaded_ = false;
  bool active_ = false;
  bool autoRemove_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  std::vector<Particle> particles_;
  RefPtr<Texture> texture_;
};

}  // namespace engine
