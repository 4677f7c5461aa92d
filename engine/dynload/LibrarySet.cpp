/*
 * Opens a group of libraries in order and looks up their functions by index, with error_ serving
 * as both the message and the state: once it holds text, lookups return null.
 */
#include "engine/dynload/LibrarySet.h"

namespace engine {

LibrarySet::LibrarySet(std::string name, std::vector<std::string> sonames) : name_(std::move(name)) {
  for (const std::string& soname : sonames) {
    std::string why;
    const SharedLibrary* library = SharedLibrary::open(soname, why);
    if (!library) {
      error_ = name_ + " cannot be loaded: " + why;
      libraries_.clear();
      return;
    }
    libraries_.push_back(library);
  }
}

void* LibrarySet::address(size_t index, const char* function) {
  // Testing usable() first keeps the earliest error, since later lookups stop here before they can
  // overwrite it.
  if (!usable() || index >= libraries_.size()) {
    if (usable()) error_ = name_ + " has no library " + std::to_string(index) + " for " + function;
    return nullptr;
  }
  void* found = libraries_[index]->symbol(function);
  if (!found) error_ = libraries_[index]->soname() + " has no " + function;
  return found;
}

void LibrarySet::fail(std::string why) {
  if (usable()) error_ = std::move(why);
}

}  // namespace engine
