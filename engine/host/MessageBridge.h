#pragma once
// The message bridge: the host sends named messages ("ChangeLabelSelector"), and screens register
// selectors for them in named groups.
//
// A message may be posted from any thread; it is delivered on the engine thread when dispatch()
// runs at the start of the next frame (Services::attachToDirector installs that hook), to the
// newest registration of its name whose target is still alive. A registration holds its target
// weakly, so it never outlives its screen: a message for a gone target is dropped (with a log
// line) and reported to the observer as not delivered. The target is kept alive while its
// callback runs, and callbacks may add and remove selectors freely.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

struct MessageEvent {
  std::string name;
  std::string data;
  bool delivered = false;
};

class MessageBridge {
 public:
  using Callback = std::function<void(Ref* target, const std::string& data)>;
  using Observer = std::function<void(const MessageEvent&)>;

  MessageBridge() = default;
  MessageBridge(const MessageBridge&) = delete;
  MessageBridge& operator=(const MessageBridge&) = delete;

  // Drops every registration of `group`.
  void RemoveSelectorsInGroup(const std::string& group);
  // Registers `callback` for messages called `name`, for as long as `target` lives. A null target
  // or an empty callback is refused with a log line.
  void AddSelector(const std::string& group, const std::string& name, Ref* target, Callback callback);

  // Queues a message; safe from any thread. Delivery happens in dispatch().
  void post(const std::string& name, const std::string& data = "");
  // Delivers the messages queued before this call, in order. Engine thread only.
  void dispatch();

  // Registrations of `name` whose target is alive.
  size_t liveSelectorCount(const std::string& name) const;
  size_t queuedCount() const;

  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // More queued messages than this are dropped at post (a host flooding the queue).
  static constexpr size_t kMaxQueued = 1024;

 private:
  struct Registration {
    std::string group;
    std::string name;
    WeakRef<Ref> target;
    Callback callback;
  };
  struct Message {
    std::string name;
    std::string data;
  };
  void deliver(const Message& message);
  void pruneDeadTargets();

  std::vector<Registration> registrations_;
  mutable std::mutex queueMutex_;
  std::vector<Message> queue_;
  size_t overflowed_ = 0;
  Observer observer_;
};

}  // namespace engine
