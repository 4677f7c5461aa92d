/*
 * Writes small particle property lists into a temporary folder, loads them through the engine and
 * checks what is parsed, refused, emitted and drawn. A test usually builds its XML from a common
 * set of keys with a few replaced, puts the loaded system into a running scene and steps whole
 * frames, sixty to the second. It then reads the particle count, or draws into a recorder and
 * inspects the quads. The director, the captured log and the live particle totals are shared, so
 * tests clear the log before matching a message and detach a local renderer when they have
 * finished drawing.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/data/PropertyList.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "media/MediaFixture.h"
#include "media/demo/DemoScenes.h"
#include "support/SkipUnless.h"
#include "support/TempFolder.h"

namespace mediatest {
namespace {

using engine::ParticleSystem;

// A particle file of the usual keys; `overrides` replace the value element after a key.
std::string particleFile(const std::vector<std::pair<std::string, std::string>>& overrides = {}) {
  // No emission rate is listed, because the engine derives it from the maximum and the life: 60 /
  // 2 s = 30 a second. Many frame counts below rest on these two values, so changing either one
  // shifts their expectations.
  std::vector<std::pair<std::string, std::string>> entries = {
      {"maxParticles", "<integer>60</integer>"},
      {"duration", "<real>-1</real>"},
      {"emitterType", "<integer>0</integer>"},
      {"angle", "<real>90</real>"},
      {"angleVariance", "<real>20</real>"},
      {"speed", "<real>100</real>"},
      {"speedVariance", "<real>10</real>"},
      {"gravityx", "<real>0</real>"},
      {"gravityy", "<real>-50</real>"},
      {"particleLifespan", "<real>2</real>"},
      {"particleLifespanVariance", "<real>0</real>"},
      {"startParticleSize", "<real>20</real>"},
      {"finishParticleSize", "<real>4</real>"},
      {"startColorRed", "<real>1</real>"},
      {"startColorAlpha", "<real>1</real>"},
      {"finishColorAlpha", "<real>0</real>"},
      {"blendFuncSource", "<integer>770</integer>"},
      {"blendFuncDestination", "<integer>1</integer>"},
      {"textureFileName", "<string>spark.png</string>"},
  };
  for (const auto& o : overrides) {
    bool replaced = false;
    for (auto& e : entries) {
      if (e.first == o.first) {
        e.second = o.second;
        replaced = true;
      }
    }
    // A key not in the list above is added at the end, which is how the radius test brings in
    // maxRadius, minRadius and rotatePerSecond.
    if (!replaced) entries.push_back(o);
  }
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& e : entries) {
    // An empty value leaves out the key as well as the element, so {"maxParticles", ""} gives a
    // file without that key rather than one with an empty value.
    if (!e.second.empty()) xml += "<key>" + e.first + "</key>" + e.second + "\n";
  }
  return xml + "</dict>\n</plist>\n";
}

class ParticleSystemTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // The base set-up runs first, then the temporary folder goes to the front of the search path,
    // so bare names such as "effect.plist" resolve to what a test has just written.
    engine::FileUtils::instance().addSearchPathFront(dir_.string());
  }
  // Writes `xml` as asset `name` and loads it.
  ParticleSystem* load(const std::string& xml, const std::string& name = "effect.plist") {
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before create() reads it.
    std::ofstream(dir_ / name) << xml;
    // Kept files are read again when their size or time changes; rewritten within one tick of
    // the file clock, a file of the same size would not be.
    engine::PropertyList::forgetAssets();
    return ParticleSystem::create(name);
  }
  // A running scene holding `system` at (384, 512).
  ParticleSystem* running(ParticleSystem* system) {
    // The radius and gravity tests measure from this point, so their 384 and 512 must change along
    // with it.
    system->setPosition(384, 512);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(system);
    runScene(scene);
    return system;
  }

  // Must stay declared before dir_: members are initialised in declaration order, and dir_ takes
  // its path from this folder.
  testsupport::TempFolder folder_{"lumi-particles"};
  std::filesystem::path dir_ = folder_.path();
};

TEST_F(ParticleSystemTest, ReadsTheUsualKeys) {
  ParticleSystem* system = load(particleFile());
  ASSERT_TRUE(system->isLoaded());
  const engine::ParticleConfig& c = system->config();
  EXPECT_EQ(c.maxParticles, 60);
  EXPECT_FLOAT_EQ(c.emissionRate, 30.0f);  // max particles / life
  EXPECT_FLOAT_EQ(c.gravity.y, -50.0f);
  // Follows from the blend pair 770 and 1 in the common keys.
  EXPECT_EQ(c.blend, engine::BlendFunc::ADDITIVE);
  EXPECT_EQ(c.textureFile, "spark.png");
  EXPECT_EQ(c.emitter, engine::ParticleEmitter::Gravity);
}

TEST_F(ParticleSystemTest, EveryShippedParticleFileIsAccepted) {
  const char* files[] = {"Glodstar.plist",
                         "Glodstar2.plist",
                         "HitParticle.plist",
                         "Ice_particle1.plist",
                         "ParticalComplete_2.plist",
                         "PressView_Finish1Par.plist",
                         "Spr1_particle.plist",
                         "Spr2_particle.plist",
                         "Tool_Complete.plist",
                         "starsSuccess.plist",
                         "fw_green.plist",
                         "new_Frog_Small_Particle.plist",
                         "all_puzzles_fullscreen.plist",
                         "SimpleTAskFinishStars2.plist"};
  for (const char* file : files) {
    // Cleared for each file, so a failure prints only the lines logged since that file's turn
    // began.
    log.lines.clear();
    ParticleSystem* system = ParticleSystem::create(file);
    EXPECT_TRUE(system->isLoaded()) << file << "\n" << log.all();
  }
}

TEST_F(ParticleSystemTest, BadValuesAreRefusedNamingFileAndKey) {
  struct Case {
    const char* key;
    const char* value;
    const char* why;
  };
  // The third column is a fragment the log must contain. Some rows sit just beyond an accepted
  // value: a duration of -1 is the endless effect of the common keys while -2 is refused, and a
  // life of 0 would leave no rate to derive from maximum / life.
  const Case cases[] = {
      {"maxParticles", "<integer>-5</integer>", "outside"},
      {"maxParticles", "<integer>5000000</integer>", "outside"},
      {"maxParticles", "", "missing"},
      {"maxParticles", "<string>many</string>", "not a number"},
      {"speed", "<array/>", "expected a number"},
      {"startParticleSize", "<real>1e9</real>", "outside"},
      {"finishParticleSize", "<real>-3</real>", "outside"},
      {"particleLifespan", "<real>0</real>", "must be positive"},
      {"duration", "<real>-2</real>", "outside"},
      {"emitterType", "<integer>4</integer>", "outside"},
      {"startColorRed", "<real>7</real>", "outside"},
      {"blendFuncSource", "<integer>123</integer>", "no blend factor"},
      {"textureFileName", "<integer>3</integer>", "expected a string"},
      {"textureFileName", "<string>../../secret.png</string>", "outside the asset folders"},
      {"textureFileName", "<string>/etc/passwd</string>", "outside the asset folders"},
  };
  for (const Case& c : cases) {
    // Without this a message from an earlier row could satisfy the checks, since the rows share
    // one file name and several share a key or a reason.
    log.lines.clear();
    ParticleSystem* system = load(particleFile({{c.key, c.value}}), "bad.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isLoaded()) << c.key << " = " << c.value;
    EXPECT_TRUE(log.contains(std::string("bad.plist: ") + c.key + ": ")) << c.key << "\n" << log.all();
    EXPECT_TRUE(log.contains(c.why)) << c.key << "\n" << log.all();
    // A refused system must still be usable in a scene. In these 30 frames a good file would emit
    // about 15 particles; this one must emit none.
    running(system);
    stepFrames(30);
    EXPECT_EQ(system->getParticleCount(), 0u) << c.key;
  }
}

TEST_F(ParticleSystemTest, AMissingOrMalformedFileGivesAnEmptyEffect) {
  ParticleSystem* missing = ParticleSystem::create("no-such-effect.plist");
  EXPECT_FALSE(missing->isLoaded());
  EXPECT_TRUE(log.contains("no-such-effect.plist"));
  // The text stops after a key, with no value and no closing tags. As with the missing file,
  // create() must still return an object that can be asked whether it loaded.
  ParticleSystem* broken = load("<plist><dict><key>maxParticles</key>", "broken.plist");
  EXPECT_FALSE(broken->isLoaded());
  EXPECT_TRUE(log.contains("broken.plist"));
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximum) {
  ParticleSystem* system = running(load(particleFile()));
  stepFrames(60);  // one second at 30 a second
  EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 30.0, 2.0);
  // With the first 60 this makes 300 frames, or 5 s, well past the 2 s life, so births and deaths
  // balance at 30 x 2 = 60. The lower bound of 55 leaves room for particles that have died and are
  // not yet replaced.
  stepFrames(240);  // life 2 s: 60 alive at the steady state, never more
  EXPECT_LE(system->getParticleCount(), 60u);
  EXPECT_GE(system->getParticleCount(), 55u);
}

TEST_F(ParticleSystemTest, ADurationStopsEmissionAndParticlesPlayOut) {
  ParticleSystem* system = running(load(particleFile({{"duration", "<real>0.5</real>"}})));
  // Emission ends after 0.5 s, or 30 frames. At frame 40 the oldest particle is at most 0.67 s
  // old, so about 15 should still be alive although the system is no longer active.
  stepFrames(40);
  EXPECT_FALSE(system->isActive());
  const size_t alive = system->getParticleCount();
  EXPECT_GT(alive, 0u);
  // Brings the total to 190 frames, about 3.2 s; a particle born at the last moment of emission,
  // 0.5 s, is dead by 2.5 s.
  stepFrames(150);  // past every particle's life of 2 s
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, NegativeLifeEndsEveryParticleAtOnceAndPositiveLifeBringsThemBack) {
  ParticleSystem* system = running(load(particleFile()));
  stepFrames(30);
  ASSERT_GT(system->getParticleCount(), 0u);
  // The count is read with no frame stepped in between, so the particles must go inside this call
  // and not at the next update.
  system->setLife(-1);
  EXPECT_EQ(system->getParticleCount(), 0u);
  stepFrames(30);
  EXPECT_EQ(system->getParticleCount(), 0u);  // nothing shows while the life is negative
  // A positive life alone must restart the effect; resetSystem() is not called.
  system->setLife(1);
  stepFrames(30);
  EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopThenResetRestartsTheEffect) {
  ParticleSystem* system = running(load(particleFile({{"duration", "<real>0.2</real>"}})));
  // The duration of 0.2 s is 12 frames, so emission has already run out by itself when
  // stopSystem() is called.
  stepFrames(20);
  system->stopSystem();
  stepFrames(200);
  ASSERT_EQ(system->getParticleCount(), 0u);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  // Six frames are 0.1 s, about 3 particles at 30 a second, and still inside the restarted 0.2 s
  // duration.
  stepFrames(6);
  EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesAndFreeParticlesStayWhenTheEmitterMoves) {
  // With no speed or variance, gravity is the only thing moving a particle, and straight down
  // since gravityx is 0. Two particles over a 2 s life give one a second; the first, 0.5 s old
  // when drawn, has fallen about 100 x 0.5² / 2 = 12.5 points.
  ParticleSystem* system = running(load(particleFile({{"speed", "<real>0</real>"},
                                                      {"speedVariance", "<real>0</real>"},
                                                      {"gravityy", "<real>-100</real>"},
                                                      {"maxParticles", "<integer>2</integer>"}})));
  stepFrames(90);  // one a second: the first is half a second old
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  ASSERT_GE(recorder.quadCount(), 1u);
  const float firstY = recorder.quads()[0].quad.corners[0].y;
  EXPECT_LT(firstY, 512.0f);  // fallen below the emitter
  system->setPosition(100, 512);
  director()->drawFrame();
  // Corners 0 and 3 are diagonally opposite, so their mean is the quad's centre whatever the
  // particle's current size.
  const float firstX = (recorder.quads()[0].quad.corners[0].x + recorder.quads()[0].quad.corners[3].x) / 2;
  EXPECT_NEAR(firstX, 384.0f, 1.0f);  // left behind where it was emitted
  // The recorder is a local of this test, so the director must let go of it before it is
  // destroyed.
  director()->setRenderer(nullptr);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto positions = [this]() {
    // Seeded before the scene and the system are made, so both runs start from the same point of
    // the random sequence.
    engine::seedRandom(7);
    resetDirector();
    ParticleSystem* system = running(load(particleFile()));
    stepFrames(45);
    engine::RecordingRenderer recorder(testsupport::kDesignArea);
    director()->setRenderer(&recorder);
    director()->drawFrame();
    director()->setRenderer(nullptr);
    (void)system;
    std::vector<float> xs;
    for (const auto& q : recorder.quads()) xs.push_back(q.quad.corners[0].x);
    return xs;
  };
  const std::vector<float> first = positions();
  // Two empty lists would also compare equal, so the first run must have drawn something.
  EXPECT_FALSE(first.empty());
  // Compared exactly, with no tolerance: the same seed and the same steps must repeat the same
  // arithmetic in the same order.
  EXPECT_EQ(first, positions());
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheSource) {
  // Equal radii keep a particle 100 points from the source for its whole life, so the rotation of
  // 90 degrees a second changes only its angle and one distance fits particles of different ages.
  ParticleSystem* system = running(load(particleFile({{"emitterType", "<integer>1</integer>"},
                                                      {"maxRadius", "<real>100</real>"},
                                                      {"minRadius", "<real>100</real>"},
                                                      {"rotatePerSecond", "<real>90</real>"}})));
  stepFrames(20);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  ASSERT_GT(recorder.quadCount(), 0u);
  for (const auto& q : recorder.quads()) {
    // The quad's centre, taken relative to the emitter at (384, 512).
    const float cx = (q.quad.corners[0].x + q.quad.corners[3].x) / 2 - 384;
    const float cy = (q.quad.corners[0].y + q.quad.corners[3].y) / 2 - 512;
    EXPECT_NEAR(std::sqrt(cx * cx + cy * cy), 100.0f, 0.5f);
  }
  (void)system;
}

TEST_F(ParticleSystemTest, TheEffectsDemoDrawsSparks) {
  engine::SdlRenderer* renderer = offscreen();
  // This test reads real pixels back, which the recorder cannot supply, so it is skipped where
  // there is no such renderer.
  LUMI_SKIP_UNLESS(renderer, "no accelerated offscreen renderer here");
  runScene(mediademo::particleScene());
  stepFrames(40);
  director()->setRenderer(renderer);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->readFrame(rgba, w, h));
  // Kept before the brightness check, so the picture is there to look at when that check fails.
  mediademo::keepPicture("particles.png", w, h, rgba);
  // Something brighter than the background around the first effect.
  int bright = 0;
  // Every fourth point of a 200 x 200 square is sampled, 50 x 50 = 2500 in all, and more than 10
  // must have a red value above 90.
  for (int y = 800; y < 1000; y += 4) {
    for (int x = 28; x < 228; x += 4) bright += pixelAt(rgba, w, h, x, y).r > 90 ? 1 : 0;
  }
  EXPECT_GT(bright, 10);
}

// Inside the limits that refuse a file, one can still ask for ten thousand particles of 4096 points
// living an hour, emitted ten billion a second, running for ever: the values are clamped to sane
// bounds (said once per file however many bursts use it), and every system together stays within
// the live budget however many are left running, so no frame becomes seconds long to draw.
TEST_F(ParticleSystemTest, AWildFileIsClampedAndAllSystemsTogetherStayWithinTheLiveBudget) {
  const std::string wild = particleFile({{"maxParticles", "<integer>10000</integer>"},
                                         {"duration", "<real>-1</real>"},
                                         {"particleLifespan", "<real>0.000001</real>"},
                                         {"particleLifespanVariance", "<real>3600</real>"},
                                         {"startParticleSize", "<real>4096</real>"},
                                         {"finishParticleSize", "<real>4096</real>"}});
  // Written once and created directly, not through load(), which would rewrite the file and forget
  // the kept assets for each burst and so defeat the check that the clamping is said once.
  std::ofstream(dir_ / "wild.plist") << wild;
  engine::Scene* scene = engine::Scene::create();
  std::vector<ParticleSystem*> systems;
  for (int i = 0; i < 60; ++i) {  // one burst a tap, sixty taps
    ParticleSystem* system = ParticleSystem::create("wild.plist");
    ASSERT_TRUE(system->isLoaded()) << log.all();
    system->setPosition(384, 512);
    scene->addChild(system);
    systems.push_back(system);
  }
  const engine::ParticleConfig& c = systems[0]->config();
  EXPECT_EQ(c.maxParticles, engine::ParticleConfig::kSaneParticles);
  // Value and variance are bounded as a sum, because the sum is the most a single particle can
  // get.
  EXPECT_LE(c.life + c.lifeVariance, engine::ParticleConfig::kSaneLife);
  EXPECT_LE(c.startSize + c.startSizeVariance, engine::ParticleConfig::kSaneSize);
  EXPECT_LE(c.endSize + c.endSizeVariance, engine::ParticleConfig::kSaneSize);
  EXPECT_LE(c.emissionRate, engine::ParticleConfig::kSaneEmissionRate);
  EXPECT_EQ(
      log.countContaining("wild.plist asks for more than any effect needs, clamped: maxParticles 10000"), 1u)
      << log.all();

  runScene(scene);
  // Checked after each second and not just at the end, so the limits must also hold while the
  // systems are filling up.
  for (int second = 0; second < 5; ++second) {
    stepFrames(60);
    EXPECT_LE(ParticleSystem::liveParticles(), ParticleSystem::kMaxLiveParticles);
    EXPECT_LE(ParticleSystem::liveArea(), ParticleSystem::kMaxLiveArea);
  }
  size_t counted = 0;
  for (ParticleSystem* system : systems) counted += system->getParticleCount();
  // The shared total is kept apart from the systems' own counts. Comparing the two shows that
  // births and deaths are booked alike, provided no other system is alive.
  EXPECT_EQ(counted, ParticleSystem::liveParticles());
  // Rules out a budget that is respected only because nothing is emitted.
  EXPECT_GT(counted, 0u);
  EXPECT_EQ(log.countContaining("particle budget reached"), 1u) << log.all();

  // A drawn frame has as many quads as live particles on screen, not sixty systems' worth.
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  EXPECT_LE(recorder.quadCount(), ParticleSystem::kMaxLiveParticles);

  // Gone with their systems, the budget is free again.
  scene->removeAllChildren();
  // These are plain pointers that own nothing; the scene held the systems, so the list is emptied
  // once the children are removed.
  systems.clear();
  stepFrames(2);
  EXPECT_EQ(ParticleSystem::liveParticles(), 0u);
  // Exactly zero: adding and taking away areas must leave no rounding remainder.
  EXPECT_EQ(ParticleSystem::liveArea(), 0.0);
}

// The make-up scene makes a burst at every tap; a broken file of it is said once, not at each.
TEST_F(ParticleSystemTest, ABrokenFileUsedAtEveryTapIsSaidOnce) {
  // As with the wild file, it is written once and created directly, since load() would forget the
  // kept assets between the 34 uses.
  std::ofstream(dir_ / "broken.plist") << particleFile({{"maxParticles", "<string>many</string>"}});
  for (int i = 0; i < 34; ++i) EXPECT_FALSE(ParticleSystem::create("broken.plist")->isLoaded());
  EXPECT_EQ(log.countContaining("broken.plist"), 1u) << log.all();
}

}  // namespace
}  // namespace mediatest
