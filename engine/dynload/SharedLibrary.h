#pragma once
// A system library opened at run time, privately (RTLD_LOCAL), rather than linked.
//
// FFmpeg, which the game needs only to decode its sounds, pulls in about a hundred more libraries.
// Linked, each of those joins the program's global symbol scope, so every later symbol lookup
// (Mesa's GL driver and LLVM, loaded when the renderer starts, make tens of thousands) walks past
// all of them, and their constructors run before main. Opened privately, on a worker thread, they
// cost the main thread nothing and stay out of everyone else's lookups.
//
// Opened libraries stay loaded for the life of the process: nothing they hand out may dangle.
#include <memory>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // The library by its file name (a soname such as "libcurl.so.4"); null with `error` set when
  // it cannot be opened.
  static std::unique_ptr<SharedLibrary> open(const std::string& soname, std::string& error);

  // The address of `name` in the library or the libraries it needs; null when there is none.
  void* symbol(const char* name) const;

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

// Fills `slot` with the address of `name` in `library`; false (and `missing` set) when it has none.
template <typename Function>
bool bindSymbol(const SharedLibrary& library, const char* name, Function& slot, std::string& missing) {
  slot = reinterpret_cast<Function>(library.symbol(name));
  if (!slot && missing.empty()) missing = name;
  return slot != nullptr;
}

}  // namespace engine
