#pragma once
// Decodes pictures on worker threads of its own, ahead of the frame that asks for them: a screen
// about to open a scene names what that scene will show, and by the time the scene is built the
// pixels are there. A picture the workers have not begun is forgotten when it is asked for and its
// asker decodes the file itself; one being decoded is waited for (the work is half done). Either
// way the result is the same pure decode, so what the game does never depends on how fast the
// workers were.
//
// Without threads (a single-threaded backend) the reader is made unthreaded: it queues nothing and
// every picture is decoded on demand, as before.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/TextureCache.h"

namespace engine {

class PictureReader {
 public:
  // Two workers: with the engine thread that is the three cores the game counts on, and a scene's
  // pictures are decoded in half the time of one worker's.
  static constexpr int kWorkers = 2;

  explicit PictureReader(bool threaded = true) : threaded_(threaded) {}
  // Stops the workers; what they had not begun is never decoded.
  ~PictureReader();
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;

  bool threaded() const { return threaded_; }
  // Queues asset `file`, found at `path`, to be decoded at most `maxSide` on a side; `bytes` is what
  // its pixels will take (from its header). A file already queued is not queued again. When the
  // pictures waiting to be taken would pass `limit` bytes with it, the oldest finished ones are
  // forgotten first (the newest asks are for what opens soonest); false when that is not enough,
  // or when the reader is unthreaded.
  bool read(const std::string& file, const std::string& path, int maxSide, size_t bytes, size_t limit);
  // The decoded picture of `file` at `path`: finished, or waited for while a worker decodes it.
  // Either way the file is forgotten: not begun yet, it is the caller's to decode.
  std::optional<TextureCache::Decoded> take(const std::string& file, const std::string& path);
  // True when `file` is queued, being decoded or decoded and not taken.
  bool holds(const std::string& file) const;
  // Forgets every picture not taken.
  void clear();
  // Forgets every picture not taken that was asked for before `mark` (a nextMark() of earlier).
  void forgetBefore(uint64_t mark);
  // The mark of the next picture asked for.
  uint64_t nextMark() const;
  // Bytes of pixels queued or decoded and not taken yet.
  size_t outstandingBytes() const;
  // True while a picture is queued or being decoded.
  bool working() const;
  // Returns once nothing queued is left undecoded (tests and benchmarks, to take the read-ahead
  // path for certain).
  void waitUntilIdle();

 private:
  struct Job {
    uint64_t id = 0;
    std::string path;
    int maxSide = 0;
    size_t bytes = 0;
    bool decoding = false;
    bool done = false;
    TextureCache::Decoded decoded;
  };
  void work();
  void forget(std::unordered_map<std::string, Job>::iterator it);

  const bool threaded_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;  // a decode ended (take and waitUntilIdle wait on it)
  int busy_ = 0;                      // workers decoding now
  std::unordered_map<std::string, Job> jobs_;
  std::deque<std::pair<std::string, uint64_t>> queue_;  // file and job id, oldest first
  uint64_t nextId_ = 1;
  size_t outstanding_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // started as work comes
};

}  // namespace engine
