#pragma once
// The device of the game's tests: a language the test sets and random numbers the test chooses
// (a list played in turn, then a seeded sequence), so a scene's random choice can be forced.
#include <deque>
#include <string>

#include "engine/base/Random.h"
#include "engine/device/Device.h"

namespace engine {

class FakeDevice : public Device {
 public:
  explicit FakeDevice(std::string language = "en", uint32_t seed = 1)
      : language_(std::move(language)), random_(seed) {}

  std::string languageCode() const override { return language_; }
  uint32_t randomNumber() override;

  void setLanguage(std::string code) { language_ = std::move(code); }
  // The next randomNumber() calls answer these, in order.
  void queueRandomNumbers(std::initializer_list<uint32_t> numbers) { queued_.insert(queued_.end(), numbers); }

 private:
  std::string language_;
  std::deque<uint32_t> queued_;
  SeededRandom random_;
};

}  // namespace engine
