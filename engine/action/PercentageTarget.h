#pragma once
// What the progress actions drive: a node showing a percentage (the progress timer). A node class
// that derives from this can be animated by ProgressTo and ProgressFromTo, which find it with
// dynamic_cast, so the actions need not know the drawing side.
namespace engine {

class PercentageTarget {
 public:
  virtual ~PercentageTarget() = default;
  // 0..100.
  virtual float getPercentage() const = 0;
  virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
