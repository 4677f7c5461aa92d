/*
 * Checks the sound switch: what it does to the volumes, how it stores its position and how a start
 * takes that position up again. Turning off sets both volumes to 0 and lets music and effects run
 * on, while sound_flag follows the switch. Each turn is written to the store and flushed at once.
 * Restoring only reads: a stored value that is not a bool leaves the sound on, gives one warning
 * and stays as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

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

// The way back on sets fixed volumes, 1.0 for effects and 0.5 for music.
TEST_F(SoundSwitchTest, TwoTogglesComeBackOnWithFullEffectsAndHalfMusic) {
  EXPECT_TRUE(SoundSwitch::isOn());
  EXPECT_FALSE(SoundSwitch::toggle());
  EXPECT_TRUE(SoundSwitch::toggle());
  EXPECT_EQ(sound_flag, 1);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.5f);
}

TEST_F(SoundSwitchTest, EveryTurnIsStoredAndFlushedAtOnce) {
  SoundSwitch::turnOff();
  EXPECT_EQ(store.values().at(SoundSwitch::kStoredKey), engine::StoreValue(false));
  // No unsaved changes right after the turn means the switch flushed by itself, so a kill at this
  // moment would not lose it.
  EXPECT_FALSE(store.hasUnsavedChanges());
  SoundSwitch::toggle();
  EXPECT_EQ(store.values().at(SoundSwitch::kStoredKey), engine::StoreValue(true));
  EXPECT_FALSE(store.hasUnsavedChanges());
}

struct RestoreCase {
  const char* name;
  std::optional<engine::StoreValue> stored;
  bool on;
  bool warns;
};

class SoundSwitchRestoreTest : public GameFixture, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SoundSwitchRestoreTest, TakesTheStoredPositionAndNeverRewritesIt) {
  const RestoreCase& c = GetParam();
  if (c.stored) {
    // Each get_if gives null unless the variant holds that type, so exactly one of the three
    // setters runs.
    if (const bool* b = std::get_if<bool>(&*c.stored)) store.setBoolForKey(SoundSwitch::kStoredKey, *b);
    if (const int* i = std::get_if<int>(&*c.stored)) store.setIntegerForKey(SoundSwitch::kStoredKey, *i);
    if (const std::string* t = std::get_if<std::string>(&*c.stored)) {
      store.setStringForKey(SoundSwitch::kStoredKey, *t);
    }
    // Flushed here, so that unsaved changes found after the restore could only come from the
    // restore itself.
    store.flush();
  }
  const engine::KeyValueStore::Values before = store.values();
  SoundSwitch::restoreStored();
  EXPECT_EQ(SoundSwitch::isOn(), c.on);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), c.on ? 1.0f : 0.0f);
  // Only the off position has its music volume checked; with the sound on, this test leaves that
  // volume open.
  if (!c.on) {
    EXPECT_FLOAT_EQ(sound.musicVolume(), 0.0f);
  }
  EXPECT_EQ(store.values(), before) << "restoring writes nothing, a stray value is kept";
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(log.count("stored SoundOn is not true or false; sound stays on"), c.warns ? 1u : 0u);
}

// The number 0 and the text "off" look like an off position, but only a stored bool counts, so
// both leave the sound on and warn.
INSTANTIATE_TEST_SUITE_P(
    Stored, SoundSwitchRestoreTest,
    ::testing::Values(RestoreCase{"Nothing", std::nullopt, true, false},
                      RestoreCase{"On", engine::StoreValue(true), true, false},
                      RestoreCase{"Off", engine::StoreValue(false), false, false},
                      RestoreCase{"Number", engine::StoreValue(0), true, true},
                      RestoreCase{"Text", engine::StoreValue(std::string("off")), true, true}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

}  // namespace
