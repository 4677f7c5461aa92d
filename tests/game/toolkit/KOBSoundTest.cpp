/*
 * Checks that the sound calls reach the engine, whose record the tests read back: ids and loop
 * flags of effects, the music file, the volumes and the pause state.
 */
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "toolkit/KOBSound.h"

namespace {

using engine::SoundOp;
using gametest::GameFixture;
using KOBSoundTest = GameFixture;

TEST_F(KOBSoundTest, EffectsGetIdsAndCanBeStoppedOneByOneOrAll) {
  const unsigned int once = KOBSound::playEffect("other button.ogg");
  const unsigned int looping = KOBSound::playEffect("spray.ogg", true);
  // The id is what stops one effect while another plays on, so two effects must not share it.
  EXPECT_NE(once, looping);
  ASSERT_EQ(sound.calls().size(), 2u);
  EXPECT_FALSE(sound.calls()[0].loop);
  EXPECT_TRUE(sound.calls()[1].loop);
  EXPECT_EQ(sound.calls()[1].id, looping);
  KOBSound::stopEffect(looping);
  EXPECT_FALSE(sound.isEffectActive(looping));
  KOBSound::stopAllEffects();
  EXPECT_EQ(sound.activeEffectCount(), 0u);
}

TEST_F(KOBSoundTest, MusicAndVolumesReachTheSoundEngine) {
  KOBSound::playMusic("mg_bg.ogg", true);
  KOBSound::applyMusicVolume(0.5f);
  KOBSound::applyEffectsVolume(10.0f);  // the title screen asks for this; the engine clamps it
  EXPECT_EQ(sound.musicFile(), "mg_bg.ogg");
  EXPECT_TRUE(sound.musicLoops());
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 1.0f);
  KOBSound::pauseMusic();
  EXPECT_TRUE(sound.isMusicPaused());
  KOBSound::resumeMusic();
  EXPECT_TRUE(sound.isMusicPlaying());
}

TEST_F(KOBSoundTest, TheSoundSwitchIsNeverConsulted) {
  // The switch at 0 changes nothing at this level: effects still play and volumes still change, so
  // a caller that wants to honour it must test it first.
  sound_flag = 0;
  KOBSound::playEffect("other button.ogg");
  KOBSound::applyMusicVolume(0.5f);
  EXPECT_EQ(sound.count(SoundOp::PlayEffect), 1u);
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.5f);
}

}  // namespace
