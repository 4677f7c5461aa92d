#pragma once
// Shifts a node's colour by signed amounts per channel over a duration (each channel stays in 0..255).
#include "engine/action/TintTo.h"

namespace engine {

class TintBy : public TintTo {
 public:
  static TintBy* create(float duration, int deltaR, int deltaG, int deltaB);

  void startWithTarget(Node* target) override;

 protected:
  TintBy(float duration, int deltaR, int deltaG, int deltaB);

 private:
  int deltaR_, deltaG_, deltaB_;
};

}  // namespace engine
