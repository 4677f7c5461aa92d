#pragma once
// Loads each picture once (through the asset search path) and shares it. A missing or unreadable
// picture gives one log line naming it and a visible placeholder of a fixed size, never a crash.
//
// Pictures come from the player's own --assets folder too (and, in a browser, over the network),
// so what they may cost is bounded: a picture larger than kMaxSide (or than the renderer holds) on
// a side is refused from its header, before a byte of it is decoded, and all decoded pictures
// together stay within kBudgetBytes. When a new picture would pass the budget, the pictures that
// nothing but the cache holds (no running or stacked scene shows them) go first, least recently
// asked for first; when that is not enough, the new picture is a placeholder. A decode that runs
// out of memory is a placeholder too. Each of these says so in one log line.
//
// Decoding is split from keeping: decode() is a pure function of a file and touches nothing
// shared, so it may run on another thread (a picture read ahead of a scene change); adopt() takes
// its result on the engine thread, where the budget, the log and the cache live.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureReader;

class TextureCache {
 public:
  static constexpr int kPlaceholderSize = 64;
  // No picture larger than this on a side is decoded, whatever the renderer could hold: the game's
  // own largest is the 768 x 1024 design area, and 4096 leaves room for pictures drawn at four
  // times that. One such picture is 64 MiB decoded.
  static constexpr int kMaxSide = 4096;
  // All decoded pictures together (every picture of the game is about 108 MiB; a scene and the
  // one it replaces hold a fraction of that).
  static constexpr size_t kBudgetBytes = size_t{256} << 20;

  // What decode() makes of one file: pixels, or why there are none.
  struct Decoded {
    enum class Outcome { Pixels, NotPng, TooLarge, Damaged, OutOfMemory };
    Outcome outcome = Outcome::NotPng;
    int width = 0, height = 0;  // also read from the header when the picture is refused
    std::vector<uint8_t> rgba;  // straight-alpha RGBA rows, top to bottom (Pixels only)
    std::string error;          // libpng's reason (Damaged)
    std::string path;           // the file read, where let-go pixels are read again from
  };

  // When a picture's pixels here are let go (Texture::releasePixels; read again from the file when
  // something needs them): never (the default: tests, the browser, tools), once a GPU holds its
  // copy (a window, whose GPU copy is all it draws from), or at once (a run that draws nothing but
  // screenshots: it only ever needs a picture's size).
  enum class PixelRelease { Never, AfterUpload, AtOnce };
  void setPixelRelease(PixelRelease when) { pixelRelease_ = when; }
  PixelRelease pixelRelease() const { return pixelRelease_; }
  // While one lives, every picture asked for keeps its pixels here for good (Texture::keepPixels).
  // A scene builds inside one the nodes a software render texture will draw (the make-up scene's
  // still picture of the girl), so that drawing it never waits for their files to be read again.
  class KeepingPixels {
   public:
    KeepingPixels() { ++instance().keepingPixels_; }
    ~KeepingPixels() { --instance().keepingPixels_; }
    KeepingPixels(const KeepingPixels&) = delete;
    KeepingPixels& operator=(const KeepingPixels&) = delete;
  };

  // Pictures decoded ahead and not asked for yet stay within this (the largest scene, the frog's,
  // shows 17 MiB of pictures).
  static constexpr size_t kPreloadBytes = size_t{32} << 20;

  static TextureCache& instance();
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of asset `file` (retained by the cache); never null.
  Texture* addImage(const std::string& file);
  // The picture at `path` decoded, refused from its header when it is larger than `maxSide` on a
  // side. Any thread; never throws, never logs.
  static Decoded decode(const std::string& path, int maxSide);
  // Keeps what decode() made of asset `file` (engine thread): the budget is applied, a refusal
  // logged and a placeholder kept in its place. The file already held wins over `decoded`.
  Texture* adopt(const std::string& file, Decoded decoded);

  // Starts decoding asset `files` off the engine thread, for a scene about to be built, so that its
  // addImage finds the pixels made. Pictures a scene shows already, missing, refused from their header or
  // past kPreloadBytes (after forgetting the oldest pictures read ahead and not asked for) are left
  // to addImage, as is everything when preloading is off. What is kept,
  // logged and refused is the same whether or not a picture was read ahead in time.
  void preload(const std::vector<std::string>& files);
  // Off: every picture is decoded on demand on the engine thread (a backend without threads).
  void setPreloading(bool on);
  bool preloading() const;
  // Bytes of pictures read ahead and not asked for yet.
  size_t preloadedBytes() const;
  // Returns once every picture asked to be read ahead is decoded (tests and benchmarks).
  void finishPreloads();
  // True while a picture asked to be read ahead is still being decoded.
  bool readingAhead() const;
  // Forgets every picture read ahead and not asked for yet (a start read the title of a language
  // the stored settings then did not choose, say): its memory goes now, not at a later read.
  void forgetPreloads();
  // Between these two, every file addImage is asked for is noted, in order and once (what a scene
  // showed when it was built, for reading it ahead the next time).
  void startRecording();
  std::vector<std::string> stopRecording();

  Texture* find(const std::string& file) const;
  void removeAll();
  // Drops every picture nothing holds but the cache (a scene change leaves the old scene's
  // pictures so); placeholders of missing or broken pictures stay, so such a picture still logs
  // once. What was read ahead before the previous call and is still not asked for goes too.
  // Returns how many pictures held went.
  size_t removeUnused();
  // The pictures held now with the bytes of their pixels held here (none once let go), largest
  // first (memory reports).
  std::vector<std::pair<std::string, size_t>> heldPictures() const;
  // Bytes of decoded pictures held (placeholders are not counted). Pixels let go still count: they
  // come back whenever something draws them.
  size_t heldBytes() const { return heldBytes_; }

  // The largest side the renderer can hold (kMaxSide stays the ceiling).
  void setMaxTextureSide(int side) { maxSide_ = side < kMaxSide ? side : kMaxSide; }
  int maxTextureSide() const { return maxSide_; }
  // Tests use a small budget; the game keeps kBudgetBytes.
  void setBudgetBytes(size_t bytes) { budget_ = bytes; }
  size_t budgetBytes() const { return budget_; }

 private:
  struct Entry {
    RefPtr<Texture> texture;
    uint64_t lastUse = 0;
    size_t bytes = 0;    // counted against the budget (0 for placeholders)
    bool retry = false;  // a placeholder for want of room: asked for again later, it is tried again
  };

  // Drops unshown pictures, least recently used first, until `bytes` more fit. False when they
  // cannot be made to fit.
  bool makeRoom(size_t bytes);
  Texture* keep(const std::string& file, Texture* texture, size_t bytes, bool retry);

  PixelRelease pixelRelease_ = PixelRelease::Never;
  int keepingPixels_ = 0;  // KeepingPixels alive
  int maxSide_ = kMaxSide;
  size_t budget_ = kBudgetBytes;
  size_t heldBytes_ = 0;
  uint64_t clock_ = 0;
  std::unordered_map<std::string, Entry> textures_;
  std::unique_ptr<PictureReader> reader_;
  uint64_t readAheadMark_ = 0;  // pictures read ahead before it go at the next removeUnused
  bool recording_ = false;
  std::vector<std::string> recorded_;
};

}  // namespace engine
