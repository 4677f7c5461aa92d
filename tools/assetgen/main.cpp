// assetgen: writes every generated picture and sound of the game into an output folder.
//
//   assetgen --out DIR [--only NAME]... [--family NAME]... [--jobs N] [--force] [--list]
//   assetgen --desktop-icons DIR   (the desktop icon in its usual sizes, for the package)
//
// Jobs whose output exists with an unchanged recipe are skipped (see Registry.h), so a rebuild
// after touching one family redoes only what that family's recipe covers.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DesktopIcon.h"
#include "Registry.h"

namespace fs = std::filesystem;
using assetgen::Job;

namespace {

const char* kStampName = ".assetgen-stamps";

std::map<std::string, std::string> readStamps(const fs::path& file) {
  std::map<std::string, std::string> stamps;
  std::ifstream in(file);
  std::string name, recipe;
  while (std::getline(in, name) && std::getline(in, recipe)) stamps[name] = recipe;
  return stamps;
}

// A stamp file that cannot be written only costs a full redo next time, so it is reported, not fatal.
void writeStamps(const fs::path& file, const std::map<std::string, std::string>& stamps) {
  const fs::path tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    for (const auto& [name, recipe] : stamps) out << name << '\n' << recipe << '\n';
    if (!out) std::fprintf(stderr, "assetgen: cannot write %s\n", tmp.string().c_str());
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec)
    std::fprintf(stderr, "assetgen: cannot update %s: %s\n", file.string().c_str(), ec.message().c_str());
}

int usage() {
  std::fprintf(stderr,
               "usage: assetgen --out DIR [--only NAME]... [--family NAME]... [--jobs N] [--force] [--list]\n"
               "       assetgen --desktop-icons DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out;
  std::set<std::string> only, families;
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  bool force = false, list = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--desktop-icons" && i + 1 < argc) {
      return assetgen::writeDesktopIcons(argv[++i], "lumisalon") ? 0 : 1;
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--only" && i + 1 < argc) {
      only.insert(argv[++i]);
    } else if (a == "--family" && i + 1 < argc) {
      families.insert(argv[++i]);
    } else if (a == "--jobs" && i + 1 < argc) {
      workers = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (a == "--force") {
      force = true;
    } else if (a == "--list") {
      list = true;
    } else {
      return usage();
    }
  }
  auto& all = assetgen::jobs();
  std::sort(all.begin(), all.end(), [](const Job& a, const Job& b) { return a.file < b.file; });
  if (list) {
    for (const Job& j : all) std::printf("%s\t%s\n", j.family.c_str(), j.file.c_str());
    return 0;
  }
  if (out.empty()) return usage();
  std::error_code dirError;
  fs::create_directories(out, dirError);
  if (dirError || !fs::is_directory(out)) {
    std::fprintf(stderr, "assetgen: cannot create the output folder %s: %s\n", out.string().c_str(),
                 dirError.message().c_str());
    return 1;
  }

  const fs::path stampFile = out / kStampName;
  auto stamps = readStamps(stampFile);
  std::vector<const Job*> todo;
  size_t matched = 0;
  for (const Job& j : all) {
    if (!only.empty() && !only.count(j.file)) continue;
    if (!families.empty() && !families.count(j.family)) continue;
    ++matched;
    auto it = stamps.find(j.file);
    const bool fresh = it != stamps.end() && it->second == j.recipe && fs::exists(out / j.file);
    if (force || !fresh) todo.push_back(&j);
  }

  if (matched == 0 && (!only.empty() || !families.empty()))
    std::fprintf(stderr, "assetgen: no asset matches the --only / --family names given (see --list)\n");

  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex stampMutex;
  auto work = [&] {
    for (size_t i; (i = next++) < todo.size();) {
      const Job& j = *todo[i];
      const fs::path target = out / j.file;
      std::error_code ec;
      fs::create_directories(target.parent_path(), ec);
      // Write beside the target and rename, so an interrupted run never leaves a torn asset.
      const fs::path tmp = target.parent_path() / (".tmp-" + target.filename().string());
      bool made = j.make(tmp.string());
      if (made) {
        fs::rename(tmp, target, ec);
        made = !ec;
        if (!made)
          std::fprintf(stderr, "assetgen: cannot write %s: %s\n", target.string().c_str(),
                       ec.message().c_str());
      }
      if (made) {
        std::lock_guard<std::mutex> lock(stampMutex);
        stamps[j.file] = j.recipe;
      } else {
        fs::remove(tmp, ec);
        std::fprintf(stderr, "assetgen: failed: %s (%s)\n", j.file.c_str(), j.family.c_str());
        ++failures;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < std::min<size_t>(workers, std::max<size_t>(1, todo.size())); ++w)
    pool.emplace_back(work);
  for (auto& t : pool) t.join();
  // Only the stamps of today's jobs are kept: a renamed or dropped asset, or a line of a damaged
  // stamp file, does not linger there for ever.
  std::set<std::string> names;
  for (const Job& j : all) names.insert(j.file);
  for (auto it = stamps.begin(); it != stamps.end();)
    it = names.count(it->first) ? std::next(it) : stamps.erase(it);
  writeStamps(stampFile, stamps);
  std::printf("assetgen: %zu of %zu assets made, %d failed\n", todo.size() - failures, all.size(),
              failures.load());
  return failures ? 1 : 0;
}
