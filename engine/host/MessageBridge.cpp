/*
 * Takes named messages into a queue and later delivers each to one registered callback. post()
 * touches only the queue, under its mutex, so other threads may call it; dispatch() takes the
 * whole queue and delivers message by message. The registrations have no lock, so adding, removing
 * and dispatching must stay on one thread.
 */
#include "engine/host/MessageBridge.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void MessageBridge::RemoveSelectorsInGroup(const std::string& group) {
  registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                      [&](const Registration& r) { return r.group == group; }),
                       registrations_.end());
}

void MessageBridge::AddSelector(const std::string& group, const std::string& name, Ref* target,
                                Callback callback) {
  if (!target || !callback) {
    log("message bridge: selector %s in group %s refused (no target or no callback)", name.c_str(),
        group.c_str());
    return;
  }
  // Clearing out dead targets on each addition keeps the list from growing with objects long gone.
  pruneDeadTargets();
  registrations_.push_back(Registration{group, name, WeakRef<Ref>(target), std::move(callback)});
}

void MessageBridge::post(const std::string& name, const std::string& data) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  // When the queue is full the new message is lost and those already waiting are kept.
  if (queue_.size() >= kMaxQueued) {
    ++overflowed_;  // the log is engine-thread only: dispatch reports it
    return;
  }
  queue_.push_back(Message{name, data});
}

void MessageBridge::dispatch() {
  // The queue is swapped out so that callbacks run without the lock: one that posts would
  // otherwise block on the mutex. What it posts waits for the next dispatch.
  std::vector<Message> batch;
  size_t overflowed = 0;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    batch.swap(queue_);
    std::swap(overflowed, overflowed_);
  }
  if (overflowed) log("message bridge: %zu messages dropped, the queue was full", overflowed);
  for (const auto& message : batch) deliver(message);
}

void MessageBridge::deliver(const Message& message) {
  pruneDeadTargets();
  RefPtr<Ref> target;
  Callback callback;
  // Searched from the back, so the newest live registration of a name wins, and an older one gets
  // the messages again once the newer is removed.
  for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) {
    if (it->name != message.name) continue;
    if (Ref* alive = it->target.get()) {
      target = alive;  // held while the callback runs, which may remove its own registration
      // Copied, because a callback that removes its own registration would otherwise destroy the
      // function being run.
      callback = it->callback;
      break;
    }
  }
  if (observer_) observer_(MessageEvent{message.name, message.data, static_cast<bool>(target)});
  if (!target) {
    log("message bridge: %s dropped, no live selector", message.name.c_str());
    return;
  }
  callback(target.get(), message.data);
}

void MessageBridge::pruneDeadTargets() {
  registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                      [](const Registration& r) { return !r.target; }),
                       registrations_.end());
}

// Checks each target itself, since dead ones stay listed until the next prune.
size_t MessageBridge::liveSelectorCount(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(registrations_.begin(), registrations_.end(),
                    [&](const Registration& r) { return r.name == name && r.target; }));
}

size_t MessageBridge::queuedCount() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

}  // namespace engine
