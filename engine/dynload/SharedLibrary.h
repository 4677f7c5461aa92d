#pragma once
// A system library opened at run time, privately (RTLD_LOCAL), rather than linked.
//
// FFmpeg, which the game needs only to decode its sounds, pulls in about a hundred more libraries.
// Linked, each of those joins the program's global symbol scope, so every later symbol lookup
// (Mesa's GL driver and LLVM, loaded when the renderer starts, make tens of thousands) walks past
// all of them, and their constructors run before main. Opened privately, on a worker thread, they
// cost the main thread nothing and stay out of everyone else's lookups.
//
// Every library is opened once per process, through open(), one at a time (one lock for all of
// them: two of our threads never run the dynamic loader against each other), and stays loaded for
// the life of the process: nothing it hands out may dangle. Once the process has begun to exit,
// nothing more is opened (the call fails): the loader is finalizing what is loaded.
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // The library by its file name (a soname such as "libcurl.so.4"), opened by the first call for
  // that name; null with `error` set when it cannot be opened (every later call says the same).
  static const SharedLibrary* open(const std::string& soname, std::string& error);

  // The address of `name` in the library or the libraries it needs; null when there is none.
  void* symbol(const char* name) const;
  const std::string& soname() const { return soname_; }

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

 private:
  SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}
  void* handle_;
  std::string soname_;
};

}  // namespace engine
