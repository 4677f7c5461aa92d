#include "engine/dynload/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Opened {
  std::unique_ptr<SharedLibrary> library;
  std::string error;
};

}  // namespace

const SharedLibrary* SharedLibrary::open(const std::string& soname, std::string& error) {
  // Never destroyed: a worker still running at exit may be using a library.
  static auto* mutex = new std::mutex;
  static auto* opened = new std::map<std::string, Opened>;
  std::lock_guard<std::mutex> lock(*mutex);
  auto found = opened->find(soname);
  if (found == opened->end()) {
    Opened entry;
    if (void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      entry.library.reset(new SharedLibrary(handle, soname));
    } else {
      const char* why = dlerror();
      entry.error = why ? why : ("cannot open " + soname);
    }
    found = opened->emplace(soname, std::move(entry)).first;
  }
  if (!found->second.library) error = found->second.error;
  return found->second.library.get();
}

void* SharedLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace engine
