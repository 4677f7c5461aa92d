#pragma once
// What the game asks of the device: its language and fresh random numbers.
#include <cstdint>
#include <string>

namespace engine {

class Device {
 public:
  virtual ~Device() = default;
  // The device language as a two-letter lower-case code ("fr"); "en" when it cannot be told.
  virtual std::string languageCode() const = 0;
  // A fresh 32-bit random number.
  virtual uint32_t randomNumber() = 0;
};

}  // namespace engine
