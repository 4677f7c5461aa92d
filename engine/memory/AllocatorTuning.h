#pragma once
// The allocator set for a game of a few threads (HTTP, sound decoding, the audio device, the
// renderer made ahead): glibc gives each thread that allocates its own arena of heap, and memory
// freed on the engine thread then stays in the worker's arena (about 5 MB over a tour of the
// game). One arena is enough for a handful of threads. Call it first thing in main.
namespace engine {

void useOneAllocatorArena();

}  // namespace engine
