#include "engine/dynload/SharedLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Opened {
  std::unique_ptr<SharedLibrary> library;
  std::string error;
};

// Never destroyed: a worker still running at exit may be using a library.
std::mutex& loaderMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
bool g_exiting = false;  // guarded by loaderMutex()

// Runs at exit, before the dynamic loader finalizes the libraries (it registered its own handler
// first, so it runs last). A library opened after that point would have the constructors of the
// finalized libraries it shares run a second time, and libgomp (pulled in by FFmpeg's resampler)
// aborts on that. A worker that is opening one when exit begins finishes first: this waits for
// the lock.
void refuseFromNowOn() {
  std::lock_guard<std::mutex> lock(loaderMutex());
  g_exiting = true;
}

}  // namespace

const SharedLibrary* SharedLibrary::open(const std::string& soname, std::string& error) {
  static auto* opened = new std::map<std::string, Opened>;
  std::lock_guard<std::mutex> lock(loaderMutex());
  static const bool guarded = (std::atexit(refuseFromNowOn), true);
  (void)guarded;
  if (g_exiting) {
    error = "the process is exiting: " + soname + " is not opened";
    return nullptr;
  }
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
