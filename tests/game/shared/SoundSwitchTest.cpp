#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "shared/SoundSwitch.h"
#include "toolkit/KOBSound.h"

namespace {

using gametest::GameFixture;
using SoundSwitchTest = GameFixture;

TEST_F(SoundSwitchTest, OffSilencesBothVolumesButKeepsEverythingRunning) {
  KOBSound::playMusic("mg_bg.ogg", true);
  SoundSwitch::turnOff();
  EXPECT_EQ(sound_flag, 0);
  EXPECT_FALSE(SoundSwitch::isOn());
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 0);
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0);
  EXPECT_TRUE(sound.isMusicPlaying());
  // Effects still start: only the volume makes them silent.
  const unsigned int id = KOBSound::playEffect("other button.ogg");
  EXPECT_TRUE(sound.isEffectActive(id));
}

TEST_F(SoundSwitchTest, TwoTogglesComeBackOnWithFullEffectsAndHalfMusic) {
  EXPECT_TRUE(SoundSwitch::isOn());
  EXPECT_FALSE(SoundSwitch::toggle());
  EXPECT_TRUE(SoundSwitch::toggle());
  EXPECT_EQ(sound_flag, 1);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.5f);
}

}  // namespace
