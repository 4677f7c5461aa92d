#pragma once
// Keeps the tree still while it is drawn. A draw walk holds one for as long as it runs (the first
// Node::visit of a walk makes it, so the inner ones cost a single test). The draw walk goes over each node's
// plain list of children (drawing calls no game code, so it takes no retained copies): a child added, removed
// or reordered from inside a draw would leave the walk on a list that has moved under it. Node's tree changes
// ask this guard first; during a draw they are refused with a log line and reported to the violation handler,
// which asserts in debug builds (the test programs install one that fails the running test).
#include <functional>
#include <string>

namespace engine {

class DrawWalkGuard {
 public:
  using ViolationHandler = std::function<void(const std::string& message)>;

  // Marks a draw walk for as long as it lives (walks nest: a node drawn into a picture mid-frame).
  DrawWalkGuard() { ++walks_; }
  ~DrawWalkGuard() { --walks_; }
  DrawWalkGuard(const DrawWalkGuard&) = delete;
  DrawWalkGuard& operator=(const DrawWalkGuard&) = delete;

  static bool drawing() { return walks_ > 0; }

  // A change asked for while drawing(): a log line and a call of the handler. `change` says what
  // was asked, as "Node::addChild: Sprite added to Layer"; the caller leaves the tree as it is.
  static void refuse(const std::string& change);

  // Installs `handler` (empty: the default, an assertion in debug builds). Returns the previous one.
  static ViolationHandler setViolationHandler(ViolationHandler handler);

 private:
  // Draw walks under way (kept inline: every node's draw passes through it).
  static inline int walks_ = 0;
};

}  // namespace engine
