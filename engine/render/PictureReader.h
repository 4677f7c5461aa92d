#pragma once
// Decodes pictures on a worker thread of its own, ahead of the frame that asks for them: a scene
// change names what the next scene will show, and by the time the scene is built the pixels are
// there. What the worker made is only taken when it is finished; one still being decoded is
// forgotten and its asker decodes the file itself, so what the game does never depends on how fast
// the worker was (the result is the same pure decode either way).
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

#include "engine/render/TextureCache.h"

namespace engine {

class PictureReader {
 public:
  explicit PictureReader(bool threaded = true) : threaded_(threaded) {}
  // Stops the worker; what it had not begun is never decoded.
  ~PictureReader();
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;

  bool threaded() const { return threaded_; }
  // Queues asset `file`, found at `path`, to be decoded at most `maxSide` on a side; `bytes` is what
  // its pixels will take (from its header). A file already queued is not queued again. False when
  // the reader is unthreaded.
  bool read(const std::string& file, const std::string& path, int maxSide, size_t bytes);
  // The decoded picture of `file` at `path` when the worker has finished it. Either way the file is
  // forgotten: not finished yet, it is the caller's to decode.
  std::optional<TextureCache::Decoded> take(const std::string& file, const std::string& path);
  // Forgets every picture not taken.
  void clear();
  // Bytes of pixels queued or decoded and not taken yet.
  size_t outstandingBytes() const;
  // Returns once nothing queued is left undecoded (tests and benchmarks, to take the read-ahead
  // path for certain).
  void waitUntilIdle();

 private:
  struct Job {
    uint64_t id = 0;
    std::string path;
    int maxSide = 0;
    size_t bytes = 0;
    bool done = false;
    TextureCache::Decoded decoded;
  };
  void work();

  const bool threaded_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool busy_ = false;  // the worker is decoding
  std::unordered_map<std::string, Job> jobs_;
  std::deque<std::pair<std::string, uint64_t>> queue_;  // file and job id, oldest first
  uint64_t nextId_ = 1;
  size_t outstanding_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // started by the first read
};

}  // namespace engine
