#include "engine/render/PictureReader.h"

#include <utility>

namespace engine {

PictureReader::~PictureReader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool PictureReader::read(const std::string& file, const std::string& path, int maxSide, size_t bytes) {
  if (!threaded_) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.count(file)) return true;
    Job job;
    job.id = nextId_++;
    job.path = path;
    job.maxSide = maxSide;
    job.bytes = bytes;
    queue_.emplace_back(file, job.id);
    jobs_.emplace(file, std::move(job));
    outstanding_ += bytes;
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
  return true;
}

std::optional<TextureCache::Decoded> PictureReader::take(const std::string& file, const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = jobs_.find(file);
  if (it == jobs_.end()) return std::nullopt;
  std::optional<TextureCache::Decoded> taken;
  // A search path changed since the request may have made the name mean another file.
  if (it->second.done && it->second.path == path) taken = std::move(it->second.decoded);
  outstanding_ -= it->second.bytes;
  jobs_.erase(it);  // a job still queued or being decoded finds itself gone and is dropped
  return taken;
}

void PictureReader::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.clear();
  queue_.clear();
  outstanding_ = 0;
}

size_t PictureReader::outstandingBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return outstanding_;
}

void PictureReader::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

void PictureReader::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (queue_.empty()) idle_.notify_all();
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      idle_.notify_all();
      return;
    }
    auto [file, id] = std::move(queue_.front());
    queue_.pop_front();
    auto it = jobs_.find(file);
    if (it == jobs_.end() || it->second.id != id) continue;  // taken or cleared before it began
    const std::string path = it->second.path;
    const int maxSide = it->second.maxSide;
    busy_ = true;
    lock.unlock();
    TextureCache::Decoded decoded = TextureCache::decode(path, maxSide);
    lock.lock();
    busy_ = false;
    it = jobs_.find(file);
    if (it != jobs_.end() && it->second.id == id) {
      it->second.decoded = std::move(decoded);
      it->second.done = true;
    }
  }
}

}  // namespace engine
