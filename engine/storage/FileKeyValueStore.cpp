#include "engine/storage/FileKeyValueStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/SettingsFile.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kTemporaryInfix = ".tmp-";

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the whole file, but stops once it holds more than `limit` bytes (`out` is then longer than
// the limit); false with errno set when it cannot be read (ENOENT: it does not exist).
// What kind of thing stands at a settings path that is not a regular file, for the log.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

enum class ReadResult { Read, Missing, NotRegular, Failed };

// Reads the whole file, but stops once it holds more than `limit` bytes (`out` is then longer than
// the limit). Only a regular file is read: opening a pipe would wait for a writer for ever, before
// the first frame, and a device could hand out bytes without end. The open never blocks, and the
// kind is checked on the opened file too, so nothing swapped in between is read either.
ReadResult readAll(const std::string& path, std::string& out, size_t limit, mode_t& kind) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
  kind = info.st_mode;
  if (!S_ISREG(info.st_mode)) return ReadResult::NotRegular;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    kind = info.st_mode;
    ::close(fd);
    return ReadResult::NotRegular;
  }
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return ReadResult::Failed;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > limit) break;
  }
  ::close(fd);
  return ReadResult::Read;
}

bool syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

// Renames `from` to `to` unless `to` exists (errno EEXIST then), so an earlier copy is never
// overwritten. Falls back to link + unlink where the file system cannot rename that way.
bool moveWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
  // The browser's file system has neither: the page alone writes its folder, so looking first
  // is as good.
  struct stat taken;
  if (::lstat(to.c_str(), &taken) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
#else
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
#endif
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) {
    warn("settings: no data folder, settings are kept in memory only");
    canSave_ = false;
    return;
  }
  path_ = (fs::path(folder_) / kFileName).string();
  load();
}

FileKeyValueStore::~FileKeyValueStore() { saveUnsaved(); }

void FileKeyValueStore::saveUnsaved() {
  if (hasUnsavedChanges() && canSave_ && save(values())) markSaved();
}

std::string FileKeyValueStore::temporaryPath() const {
  return path_ + kTemporaryInfix + std::to_string(static_cast<long>(::getpid()));
}

void FileKeyValueStore::load() {
  removeStaleTemporaries();
  std::string text;
  mode_t kind = 0;
  switch (readAll(path_, text, kMaxFileBytes, kind)) {
    case ReadResult::Read:
      break;
    case ReadResult::Missing:
      return;  // first run: defaults
    case ReadResult::NotRegular:
      // Not ours to replace: a flush would rename a fresh file over it (or fail on a folder).
      warn("settings: %s is %s, not a settings file; using defaults and not saving", path_.c_str(),
           kindOf(kind));
      canSave_ = false;
      return;
    case ReadResult::Failed:
      warn("settings: %s cannot be read (%s); using defaults and leaving the file untouched", path_.c_str(),
           std::strerror(errno));
      canSave_ = false;
      return;
  }
  // The game stores a handful of small values: a huge file is damage (or a trap), and parsing it
  // would cost seconds and gigabytes before the first frame.
  if (text.size() > kMaxFileBytes) {
    setAside("larger than " + std::to_string(kMaxFileBytes) + " bytes", 0);
    return;
  }
  if (text.empty()) {
    setAside("the file is empty", 0);
    return;
  }
  Values values;
  std::vector<std::string> problems;
  if (!SettingsFile::parse(text, values, problems)) {
    // The damaged file stays as it is for whoever looks into it; the values that read go on.
    std::string reason = problems.front();
    if (problems.size() > 1) reason += " and " + std::to_string(problems.size() - 1) + " more";
    setAside(reason, values.size());
    constexpr size_t kMaxLoggedProblems = 8;
    if (!values.empty()) {
      for (size_t i = 0; i < problems.size() && i < kMaxLoggedProblems; ++i)
        warn("settings: left out: %s", problems[i].c_str());
    }
    replaceValues(std::move(values));
    // The file is aside now: without a fresh one the next start would find nothing and lose what
    // was kept, even when this run never sets a value.
    if (!setAside_.empty() && !this->values().empty()) save(this->values());
    return;
  }
  replaceValues(std::move(values));
}

void FileKeyValueStore::setAside(const std::string& reason, size_t valuesKept) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  const std::string base = path_ + ".corrupt-" + stamp;
  const std::string going = valuesKept == 0
                                ? "starting from defaults"
                                : "keeping the " + std::to_string(valuesKept) + " values that read";
  for (int n = 1; n < 1000; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    if (moveWithoutReplacing(path_, candidate)) {
      setAside_ = candidate;
      warn("settings: %s is corrupt (%s); kept aside as %s, %s", path_.c_str(), reason.c_str(),
           candidate.c_str(), going.c_str());
      return;
    }
    if (errno != EEXIST) break;
  }
  warn("settings: %s is corrupt (%s) and could not be kept aside (%s); %s and not saving", path_.c_str(),
       reason.c_str(), std::strerror(errno), valuesKept == 0 ? "using defaults" : going.c_str());
  canSave_ = false;
}

void FileKeyValueStore::removeStaleTemporaries() const {
  DIR* dir = ::opendir(folder_.c_str());
  if (!dir) return;
  const std::string prefix = std::string(kFileName) + kTemporaryInfix;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (pid <= 0 || !end || *end != '\0') continue;
    // Left by a writer that died mid-save; one that is still running keeps its file.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      ::unlink((fs::path(folder_) / name).c_str());
    }
  }
  ::closedir(dir);
}

bool FileKeyValueStore::save(const Values& values) {
  if (!canSave_) {
    warn("settings: not saved (the settings file could not be read earlier)");
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    warn("settings: cannot create %s (%s); not saved, the previous settings are kept", folder_.c_str(),
         ec.message().c_str());
    return false;
  }
  const std::string text = SettingsFile::serialize(values);
  const std::string temporary = temporaryPath();
  // A fresh file of our own, never whatever stands at the name: a pipe left there would block the
  // write for ever, a link would send it elsewhere. The name carries this process's id, so what is
  // there is a dead writer's leftover.
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    warn("settings: cannot write %s (%s); not saved, the previous settings are kept", temporary.c_str(),
         std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && ::rename(temporary.c_str(), path_.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    warn("settings: saving %s failed (%s); the previous settings are kept", path_.c_str(),
         std::strerror(savedErrno));
    return false;
  }
  if (!syncFolder(folder_)) {
    warn("settings: %s saved, but its folder could not be flushed to disk (%s)", path_.c_str(),
         std::strerror(errno));
  }
  return true;
}

}  // namespace engine
