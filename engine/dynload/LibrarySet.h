#pragma once
// The libraries of one purpose (FFmpeg's four, libcurl, SDL_ttf with fontconfig), opened together at
// run time, and the functions a table takes from them. A table is a struct of typed slots built once
// per process (a function-local static, so the first caller on any thread builds it and the others
// wait); it opens its libraries with a LibrarySet and binds each slot by name:
//
//   struct Zlib {
//     decltype(&::crc32) crc32 = nullptr;
//     LibrarySet libraries{"zlib", {"libz.so.1"}};
//     Zlib() { libraries.bind(0, "crc32", crc32); }
//   };
//
// The sonames come from the build (RuntimeLibraryNames.h, written from the one list of run-time
// libraries in CMakeLists.txt, which also writes the package's dependencies).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/dynload/RuntimeLibraryNames.h"
#include "engine/dynload/SharedLibrary.h"

namespace engine {

class LibrarySet {
 public:
  // Opens `sonames` in order and stops at the first that cannot be opened: the set is then
  // unusable, and error() says "<name> cannot be loaded: <why>".
  LibrarySet(std::string name, std::vector<std::string> sonames);

  // Fills `slot` with the function `function` of library `index` (its place in the constructor's
  // list). A function a library lacks leaves the slot null and the set unusable ("<soname> has no
  // <function>", the first one missing); on an unusable set nothing is bound.
  template <typename Function>
  void bind(size_t index, const char* function, Function& slot) {
    slot = reinterpret_cast<Function>(address(index, function));
  }

  // Makes the set unusable for a reason of the caller's (a library's own set-up that failed); the
  // first reason given stays.
  void fail(std::string why);
  bool usable() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void* address(size_t index, const char* function);

  std::string name_;
  std::vector<const SharedLibrary*> libraries_;
  std::string error_;
};

}  // namespace engine
