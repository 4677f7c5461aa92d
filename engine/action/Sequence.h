#pragma once
// Runs actions one after the other. Each step starts (captures its start state) only when the
// sequence reaches it, the first step on the sequence's first update; time left over when a step
// ends carries into the next one, and a long frame may finish several steps at once.
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  // Null entries are left out (with a log line); an empty sequence does nothing and is done at once.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  // The classic form: the list ends at the first null (a trailing nullptr is customary).
  template <typename... More>
  static Sequence* create(FiniteTimeAction* first, More... more) {
    return create(untilNull({first, static_cast<FiniteTimeAction*>(more)...}));
  }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  size_t size() const { return actions_.size(); }

 protected:
  explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
  static std::vector<FiniteTimeAction*> untilNull(std::vector<FiniteTimeAction*> list);

 private:
  double startOf(size_t i) const { return i == 0 ? 0.0 : ends_[i - 1]; }
  // Starts step i if the sequence has not yet reached it; false when the sequence stopped meanwhile.
  bool reach(size_t i, unsigned run);

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> ends_;   // when each step ends, from the sequence's start
  std::vector<char> started_;  // per step, this run
  size_t current_ = 0;
};

}  // namespace engine
