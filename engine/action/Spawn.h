#pragma once
// Runs actions at the same time; all of them start when the spawn starts. The spawn lasts as long
// as its longest action.
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
 public:
  // Null entries are left out (with a log line).
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  // The classic form: the list ends at the first null.
  template <typename... More>
  static Spawn* create(FiniteTimeAction* first, More... more) {
    std::vector<FiniteTimeAction*> list{first, static_cast<FiniteTimeAction*>(more)...};
    return create(untilNull(std::move(list)));
  }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
  static std::vector<FiniteTimeAction*> untilNull(std::vector<FiniteTimeAction*> list);

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<char> finished_;  // shorter actions that have reached their end this run
};

}  // namespace engine
