// Linked into every program of the sanitizer build only. Mesa unloads its GL driver when the
// display closes, after which the leak checker cannot tell whose its process-lifetime allocations
// were and reports them as ours. Every library loaded once a renderer exists is kept loaded, so
// such reports name their library and are suppressed with the other system libraries'
// (tests/lsan.supp).
//
// The names are gathered first and pinned after the walk: dlopen inside dl_iterate_phdr takes the
// loader's locks in the opposite order to a dlopen on another thread (the sound worker loading
// FFmpeg, say), and the two threads wait for each other for ever.
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "engine/render/sdl/SdlRenderer.h"

namespace {

void pinLoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

const bool installed = [] {
  engine::SdlRenderer::setMadeObserver(pinLoadedLibraries);
  return true;
}();

}  // namespace
