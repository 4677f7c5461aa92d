/*
 * Logs a refused tree change, then passes the same message to the one handler shared by the whole
 * program.
 */
#include "engine/node/DrawWalkGuard.h"

#include <cassert>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

void assertInDebugBuilds(const std::string& message) {
  (void)message;
  assert(!"the tree changed while it was drawn");
}

DrawWalkGuard::ViolationHandler& handler() {
  static DrawWalkGuard::ViolationHandler installed = assertInDebugBuilds;
  return installed;
}

}  // namespace

void DrawWalkGuard::refuse(const std::string& change) {
  const std::string message = change + " while the tree is drawn; refused";
  logLine(message);
  handler()(message);
}

DrawWalkGuard::ViolationHandler DrawWalkGuard::setViolationHandler(ViolationHandler replacement) {
  ViolationHandler previous = std::move(handler());
  // Calling an empty std::function throws, so the default takes its place and refuse() can call
  // the handler without a check.
  handler() = replacement ? std::move(replacement) : ViolationHandler(assertInDebugBuilds);
  return previous;
}

}  // namespace engine
