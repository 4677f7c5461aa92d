#pragma once
// The settings of one particle effect, read and checked from a particle property list (the usual
// keys: maxParticles, duration, emitterType, angle, speed, gravityx, particleLifespan, the start
// and finish sizes and colours with their variances, textureFileName, ...).
//
// Reading is strict where a mistake would show or hurt: a value of the wrong type, a negative or
// absurd count, size or lifetime, an unknown blend factor or emitter type, and a texture name that
// would leave the asset folders are refused with a message naming the file and the key.
//
// Inside those limits a file can still ask for what no effect needs and every frame would pay for
// (ten thousand particles of 4096 points living an hour, emitted ten billion a second): counts,
// sizes, lifetimes and the emission rate are then clamped to the sane bounds below, and `clamped`
// says which, for one log line. The game's own files are far inside them.
#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace engine {

class Value;

enum class ParticleEmitter { Gravity = 0, Radius = 1 };
// Free: particles stay where they were emitted when the emitter moves; Relative: they follow the
// emitter's parent; Grouped: they move with the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
  static constexpr int kMaxParticlesLimit = 10000;
  static constexpr float kMaxSize = 4096;
  static constexpr float kMaxLife = 3600;
  // The sane bounds values are clamped to (the game's largest: 585 particles, 46 points, 17 s,
  // 450 a second).
  static constexpr int kSaneParticles = 2000;
  static constexpr float kSaneSize = 512;
  static constexpr float kSaneLife = 60;
  static constexpr float kSaneEmissionRate = 2000;

  int maxParticles = 0;
  float duration = -1;  // seconds; -1 for ever
  ParticleEmitter emitter = ParticleEmitter::Gravity;
  ParticlePositionType positionType = ParticlePositionType::Free;
  float angle = 0, angleVariance = 0;  // degrees, counter-clockwise from +x
  float life = 0, lifeVariance = 0;
  float startSize = 0, startSizeVariance = 0;
  float endSize = 0, endSizeVariance = 0;  // endSize -1: the start size throughout
  Color4F startColor, startColorVariance{0, 0, 0, 0};
  Color4F endColor, endColorVariance{0, 0, 0, 0};
  Vec2 sourcePosition, sourcePositionVariance;
  float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;  // degrees
  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  // Radius mode.
  float startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees
  BlendFunc blend;
  std::string textureFile;
  float emissionRate = 0;  // particles a second: maxParticles / life
  std::string clamped;     // the values clamped to the sane bounds, e.g. "maxParticles 10000 -> 2000"

  // The checked settings of `root` (a particle file's dictionary), or nullopt with `error` set to
  // "<source>: <key>: <what is wrong>".
  static std::optional<ParticleConfig> fromValue(const Value& root, const std::string& source,
                                                 std::string& error);
  // The blend factor of a GL enum value (0, 1, 0x300..0x307), or nullopt.
  static std::optional<BlendFactor> blendFactorOfGl(long long glValue);
};

}  // namespace engine
