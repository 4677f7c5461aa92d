#pragma once
// Changes a node's opacity (0..255) to a value over a duration, from its opacity when the run starts.
#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float duration, uint8_t opacity);

 private:
  uint8_t end_;
  uint8_t start_ = 255;
};

}  // namespace engine
