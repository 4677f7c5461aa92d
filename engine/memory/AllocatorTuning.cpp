/*
 * Caps glibc malloc at one arena; does nothing elsewhere.
 */
#include "engine/memory/AllocatorTuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {

void useOneAllocatorArena() {
#if defined(__GLIBC__) && defined(M_ARENA_MAX)
  // Arenas already created stay, so call before threads start.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine
