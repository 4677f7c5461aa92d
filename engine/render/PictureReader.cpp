/*
 * Hands picture decoding to worker threads through a job table and a queue, both guarded by one
 * mutex that is released only while a picture is decoded. A request enters the table and the queue
 * together; a worker pops the queue entry, decodes, and stores the pixels back in the table for
 * the asker to take. Entries may leave the table at any moment, so queue entries and running
 * decodes are matched to their job by id, and stale ones are dropped.
 */
#include "engine/render/PictureReader.h"

#include <algorithm>
#include <utility>

namespace engine {

// Joins without holding the mutex, because a worker in mid-decode must lock it again before it can
// see the flag and return.
PictureReader::~PictureReader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void PictureReader::forget(std::unordered_map<std::string, Job>::iterator it) {
  outstanding_ -= it->second.bytes;
  jobs_.erase(it);  // a job still queued finds itself gone and is dropped
}

bool PictureReader::read(const std::string& file, const std::string& path, int maxSide, size_t bytes,
                         size_t limit) {
  if (!threaded_) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.count(file)) return true;
    size_t finished = 0;  // what forgetting every finished picture would free
    for (const auto& [name, job] : jobs_)
      if (job.done) finished += job.bytes;
    // Checked before anything is forgotten, so a hopeless request costs no finished picture: with
    // limit 100, 90 outstanding and 30 of it finished, 50 more gives 110 and is refused, while 40
    // gives 100 and goes on.
    if (outstanding_ - finished + bytes > limit) return false;
    while (outstanding_ + bytes > limit) {
      auto oldest = jobs_.end();
      for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
        if (it->second.done && (oldest == jobs_.end() || it->second.id < oldest->second.id)) oldest = it;
      if (oldest == jobs_.end()) return false;
      forget(oldest);
    }
    Job job;
    job.id = nextId_++;
    job.path = path;
    job.maxSide = maxSide;
    job.bytes = bytes;
    queue_.emplace_back(file, job.id);
    jobs_.emplace(file, std::move(job));
    outstanding_ += bytes;
    // A worker not decoding counts as idle, even one just started. With one worker busy, idle is
    // 0, so a single queued job starts the second.
    const size_t idle = workers_.size() - static_cast<size_t>(busy_);
    if (workers_.size() < static_cast<size_t>(kWorkers) && queue_.size() > idle)
      workers_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
  return true;
}

std::optional<TextureCache::Decoded> PictureReader::take(const std::string& file, const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = jobs_.find(file);
  if (it == jobs_.end()) return std::nullopt;
  const uint64_t id = it->second.id;
  if (it->second.decoding) {
    // The wait releases the mutex, so the job may be erased or replaced meanwhile; it is looked up
    // afresh on each wake.
    finished_.wait(lock, [&] {
      it = jobs_.find(file);
      return it == jobs_.end() || it->second.id != id || !it->second.decoding;
    });
    if (it == jobs_.end() || it->second.id != id) return std::nullopt;  // cleared meanwhile
  }
  std::optional<TextureCache::Decoded> taken;
  // A search path changed since the request may have made the name mean another file.
  if (it->second.done && it->second.path == path) taken = std::move(it->second.decoded);
  forget(it);
  return taken;
}

bool PictureReader::holds(const std::string& file) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.count(file) > 0;
}

// Ids keep counting up, so a decode still running cannot match a job queued later under the same
// name.
void PictureReader::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.clear();
  queue_.clear();
  outstanding_ = 0;
}

void PictureReader::forgetBefore(uint64_t mark) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second.id >= mark) {
      ++it;
      continue;
    }
    outstanding_ -= it->second.bytes;
    it = jobs_.erase(it);  // one being decoded is dropped when its worker finds it gone
  }
}

uint64_t PictureReader::nextMark() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return nextId_;
}

size_t PictureReader::outstandingBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return outstanding_;
}

bool PictureReader::working() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return busy_ > 0 || !queue_.empty();
}

void PictureReader::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return stopping_ || (queue_.empty() && busy_ == 0); });
}

void PictureReader::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    auto [file, id] = std::move(queue_.front());
    queue_.pop_front();
    auto it = jobs_.find(file);
    if (it == jobs_.end() || it->second.id != id) {  // taken or cleared before it began
      // Dropping a stale entry can empty the queue with no decode to follow, and waitUntilIdle
      // would sleep on without this.
      if (queue_.empty() && busy_ == 0) finished_.notify_all();
      continue;
    }
    // Copied because the job may be erased while the mutex is released.
    const std::string path = it->second.path;
    const int maxSide = it->second.maxSide;
    it->second.decoding = true;
    ++busy_;
    lock.unlock();
    TextureCache::Decoded decoded = TextureCache::decode(path, maxSide);
    lock.lock();
    --busy_;
    it = jobs_.find(file);
    if (it != jobs_.end() && it->second.id == id) {
      it->second.decoded = std::move(decoded);
      it->second.decoding = false;
      it->second.done = true;
    }
    finished_.notify_all();
  }
}

}  // namespace engine
