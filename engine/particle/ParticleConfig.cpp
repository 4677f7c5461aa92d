/*
 * Turns a parsed dictionary into a checked ParticleConfig, or into one message saying why it was
 * refused. A KeyReader fetches every key with its range and default and keeps only the first
 * fault, so fromValue can read straight through and look at the error once, at the end. Only a
 * config without faults goes on to the second stage, where the emission rate is derived and large
 * values are cut to the sane bounds and noted.
 */
#include "engine/particle/ParticleConfig.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/data/Value.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

// Reads keys of one file, keeping the first fault it meets.
class KeyReader {
 public:
  KeyReader(const Value& root, const std::string& source) : root_(root), source_(source) {}

  // A number within [lo, hi]; a missing key gives `fallback`.
  float number(const char* key, float fallback, double lo, double hi) {
    const Value& v = root_[key];
    if (v.isNull()) return fallback;
    // NaN marks "no number found": a string that does not parse keeps it and gets its own message
    // below, instead of being reported as out of range.
    double d = std::numeric_limits<double>::quiet_NaN();
    if (v.isNumber()) {
      d = v.asDouble();
    } else if (v.isString()) {
      d = v.asDouble(std::numeric_limits<double>::quiet_NaN());  // a string holding one number
    } else {
      fail(key, "expected a number");
      return fallback;
    }
    if (std::isnan(d)) {
      fail(key, "\"" + v.asString() + "\" is not a number");
      return fallback;
    }
    // Both ends are allowed, and infinity is refused along with values outside the range.
    if (!std::isfinite(d) || d < lo || d > hi) {
      fail(key, formatString("%g is outside %g..%g", d, lo, hi));
      return fallback;
    }
    return static_cast<float>(d);
  }

  // Goes through float, which holds whole numbers exactly up to 2^24, so lo and hi must stay below
  // that. A fraction such as 2.5 records a fault and still returns 2; the caller must check
  // error() before using the result.
  int integer(const char* key, int fallback, int lo, int hi) {
    const float f = number(key, static_cast<float>(fallback), lo, hi);
    if (f != std::floor(f)) fail(key, formatString("%g is not a whole number", static_cast<double>(f)));
    return static_cast<int>(f);
  }

  // A missing key and a key of the wrong type both give "", but only the wrong type records a
  // fault here. Whether an empty name is acceptable is left to the caller.
  std::string text(const char* key) {
    const Value& v = root_[key];
    if (v.isNull()) return "";
    if (!v.isString()) {
      fail(key, "expected a string");
      return "";
    }
    return v.asString();
  }

  // Later faults are dropped, as they may only follow from the first: a numeric textureFileName is
  // reported as "expected a string", and the "missing" that its empty result causes is ignored.
  void fail(const std::string& key, const std::string& why) {
    if (error_.empty()) error_ = source_ + ": " + key + ": " + why;
  }
  bool has(const char* key) const { return root_.has(key); }
  const std::string& error() const { return error_; }

 private:
  // Held by reference, so the dictionary must outlive the reader.
  const Value& root_;
  std::string source_;
  std::string error_;
};

constexpr double kHuge = 1e6;  // positions, speeds, accelerations: anything beyond is a typo

// Clamps `value` to `hi`, noting it in `c.clamped`.
void clampNoted(ParticleConfig& c, const char* key, float& value, float hi) {
  if (!(value > hi)) return;
  c.clamped += formatString("%s%s %g -> %g", c.clamped.empty() ? "" : ", ", key, static_cast<double>(value),
                            static_cast<double>(hi));
  value = hi;
}

// A value and its variance together stay within `hi`: the variance is what gives.
void clampWithVariance(ParticleConfig& c, const char* key, const char* varianceKey, float& value,
                       float& variance, float hi) {
  // The value is cut first so that hi - value cannot be negative. With a limit of 512, a size of
  // 500 with variance 100 keeps 500 and gets variance 12; a size of 600 becomes 512 with variance
  // 0.
  clampNoted(c, key, value, hi);
  clampNoted(c, varianceKey, variance, hi - value);
}

void clampToSaneBounds(ParticleConfig& c) {
  if (c.maxParticles > ParticleConfig::kSaneParticles) {
    c.clamped += formatString("maxParticles %d -> %d", c.maxParticles, ParticleConfig::kSaneParticles);
    c.maxParticles = ParticleConfig::kSaneParticles;
  }
  clampWithVariance(c, "particleLifespan", "particleLifespanVariance", c.life, c.lifeVariance,
                    ParticleConfig::kSaneLife);
  clampWithVariance(c, "startParticleSize", "startParticleSizeVariance", c.startSize, c.startSizeVariance,
                    ParticleConfig::kSaneSize);
  // An endSize of -1 passes untouched. Its variance may then reach 513, which has no effect
  // because addParticle ignores it for -1.
  clampWithVariance(c, "finishParticleSize", "finishParticleSizeVariance", c.endSize, c.endSizeVariance,
                    ParticleConfig::kSaneSize);
  clampNoted(c, "emission rate", c.emissionRate, ParticleConfig::kSaneEmissionRate);
}

}  // namespace

std::optional<BlendFactor> ParticleConfig::blendFactorOfGl(long long glValue) {
  switch (glValue) {
    case 0:
      return BlendFactor::Zero;
    case 1:
      return BlendFactor::One;
    case 0x300:
      return BlendFactor::SrcColor;
    case 0x301:
      return BlendFactor::OneMinusSrcColor;
    case 0x302:
      return BlendFactor::SrcAlpha;
    case 0x303:
      return BlendFactor::OneMinusSrcAlpha;
    case 0x304:
      return BlendFactor::DstAlpha;
    case 0x305:
      return BlendFactor::OneMinusDstAlpha;
    case 0x306:
      return BlendFactor::DstColor;
    case 0x307:
      return BlendFactor::OneMinusDstColor;
    default:
      return std::nullopt;
  }
}

// Writes `error` only when it returns nullopt; on success the caller's string is left as it was.
std::optional<ParticleConfig> ParticleConfig::fromValue(const Value& root, const std::string& source,
                                                        std::string& error) {
  if (!root.isDictionary()) {
    error = source + ": the file does not hold a dictionary";
    return std::nullopt;
  }
  KeyReader r(root, source);
  ParticleConfig c;
  // The fallback 0 lies inside the allowed range, so without this test a file lacking the key
  // would load and emit nothing.
  if (!r.has("maxParticles")) r.fail("maxParticles", "missing");
  c.maxParticles = r.integer("maxParticles", 0, 0, kMaxParticlesLimit);
  c.duration = r.number("duration", -1, -1, kMaxLife);
  // The range above has to admit -1, which also lets through values such as -0.5; those are
  // refused here.
  if (c.duration < 0 && c.duration != -1) r.fail("duration", "must be -1 (for ever) or not negative");
  const int emitter = r.integer("emitterType", 0, 0, 1);
  c.emitter = emitter == 1 ? ParticleEmitter::Radius : ParticleEmitter::Gravity;
  // The range 0..2 matches the enumerators exactly, so the cast cannot give an unnamed value. A
  // new position type needs the upper bound raised too.
  c.positionType = static_cast<ParticlePositionType>(r.integer("positionType", 0, 0, 2));
  c.angle = r.number("angle", 0, -kHuge, kHuge);
  c.angleVariance = r.number("angleVariance", 0, -kHuge, kHuge);
  if (!r.has("particleLifespan")) r.fail("particleLifespan", "missing");
  c.life = r.number("particleLifespan", 0, 0, kMaxLife);
  // Zero passes the range test but must not get further, because the emission rate divides by
  // life.
  if (c.life <= 0 && r.error().empty()) r.fail("particleLifespan", "must be positive");
  c.lifeVariance = r.number("particleLifespanVariance", 0, 0, kMaxLife);
  c.startSize = r.number("startParticleSize", 0, 0, kMaxSize);
  c.startSizeVariance = r.number("startParticleSizeVariance", 0, 0, kMaxSize);
  c.endSize = r.number("finishParticleSize", 0, -1, kMaxSize);
  if (c.endSize < 0 && c.endSize != -1)
    r.fail("finishParticleSize", "must be -1 (the start size) or not negative");
  c.endSizeVariance = r.number("finishParticleSizeVariance", 0, 0, kMaxSize);

  // Builds the four keys from a prefix, such as startColorRed, and each channel falls back by
  // itself when its key is absent.
  auto colour = [&r](const std::string& prefix, Color4F fallback) {
    Color4F col;
    col.r = r.number((prefix + "Red").c_str(), fallback.r, 0, 1);
    col.g = r.number((prefix + "Green").c_str(), fallback.g, 0, 1);
    col.b = r.number((prefix + "Blue").c_str(), fallback.b, 0, 1);
    col.a = r.number((prefix + "Alpha").c_str(), fallback.a, 0, 1);
    return col;
  };
  c.startColor = colour("startColor", {1, 1, 1, 1});
  c.startColorVariance = colour("startColorVariance", {0, 0, 0, 0});
  // Without finish keys a particle ends white and fully transparent, so it fades out over its
  // life.
  c.endColor = colour("finishColor", {1, 1, 1, 0});
  c.endColorVariance = colour("finishColorVariance", {0, 0, 0, 0});

  // Values in a braced list are evaluated left to right, so x is read before y and its fault is
  // the one reported.
  c.sourcePosition = {r.number("sourcePositionx", 0, -kHuge, kHuge),
                      r.number("sourcePositiony", 0, -kHuge, kHuge)};
  c.sourcePositionVariance = {r.number("sourcePositionVariancex", 0, 0, kHuge),
                              r.number("sourcePositionVariancey", 0, 0, kHuge)};
  c.startSpin = r.number("rotationStart", 0, -kHuge, kHuge);
  c.startSpinVariance = r.number("rotationStartVariance", 0, 0, kHuge);
  c.endSpin = r.number("rotationEnd", 0, -kHuge, kHuge);
  c.endSpinVariance = r.number("rotationEndVariance", 0, 0, kHuge);

  // Gravity and radius settings are both read whatever the emitter type is, so a bad value in the
  // unused group still refuses the file.
  c.gravity = {r.number("gravityx", 0, -kHuge, kHuge), r.number("gravityy", 0, -kHuge, kHuge)};
  c.speed = r.number("speed", 0, -kHuge, kHuge);
  c.speedVariance = r.number("speedVariance", 0, 0, kHuge);
  c.radialAccel = r.number("radialAcceleration", 0, -kHuge, kHuge);
  c.radialAccelVariance = r.number("radialAccelVariance", 0, 0, kHuge);
  c.tangentialAccel = r.number("tangentialAcceleration", 0, -kHuge, kHuge);
  c.tangentialAccelVariance = r.number("tangentialAccelVariance", 0, 0, kHuge);

  // The file's maxRadius is where a particle starts and its minRadius where it ends, so particles
  // usually spiral inwards.
  c.startRadius = r.number("maxRadius", 0, 0, kHuge);
  c.startRadiusVariance = r.number("maxRadiusVariance", 0, 0, kHuge);
  c.endRadius = r.number("minRadius", 0, 0, kHuge);
  c.endRadiusVariance = r.number("minRadiusVariance", 0, 0, kHuge);
  c.rotatePerSecond = r.number("rotatePerSecond", 0, -kHuge, kHuge);
  c.rotatePerSecondVariance = r.number("rotatePerSecondVariance", 0, 0, kHuge);

  auto factor = [&r](const char* key, BlendFactor fallback) {
    if (!r.has(key)) return fallback;
    // The range alone does not settle it: 5 passes here and is then refused by blendFactorOfGl,
    // which knows only 0, 1 and 0x300 to 0x307.
    const int gl = r.integer(key, 0, 0, 0x307);
    if (auto f = blendFactorOfGl(gl)) return *f;
    r.fail(key, formatString("%d is no blend factor", gl));
    return fallback;
  };
  c.blend.src = factor("blendFuncSource", BlendFactor::SrcAlpha);
  c.blend.dst = factor("blendFuncDestination", BlendFactor::OneMinusSrcAlpha);

  c.textureFile = r.text("textureFileName");
  if (c.textureFile.empty()) {
    r.fail("textureFileName", "missing");
  } else if (!FileUtils::isSafeRelativeName(c.textureFile)) {
    // The name comes from a data file: it may only name a picture inside the asset folders.
    r.fail("textureFileName", "\"" + c.textureFile + "\" is outside the asset folders");
  }

  if (!r.error().empty()) {
    error = r.error();
    return std::nullopt;
  }
  // Uses the file's own numbers, so it must come before the clamping: 10000 particles living 2 s
  // give 5000 a second, then cut to 2000. Taken afterwards, 2000 / 2 would give 1000.
  c.emissionRate = static_cast<float>(c.maxParticles) / c.life;
  clampToSaneBounds(c);
  return c;
}

}  // namespace engine
