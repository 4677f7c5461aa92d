#pragma once
// PNG files of 8-bit RGBA pictures, written by hand: signature, IHDR, IDAT, IEND. The rows go
// unfiltered (filter byte 0), cut into bands that are deflated at the same time on threads of
// their own. Every band but the last ends on a sync flush, which leaves it byte-aligned, so the
// bands one after another are a single deflate stream; the zlib header goes before the first and
// the Adler-32 of all the rows, combined from the bands' own, after the last. Each band is its own
// IDAT chunk (or several, past kMaxChunkData): any decoder reads the chunks' data as one stream.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PngEncoder {
 public:
  // A screenshot takes a few of the machine's threads, never all of them.
  static constexpr int kMaxBands = 8;
  // Bytes of rows under which one more band costs more, in starting its thread, than it saves.
  static constexpr size_t kMinBandBytes = 128 * 1024;
  // The data of one IDAT chunk at most; well under the format's 2^31 - 1.
  static constexpr size_t kMaxChunkData = size_t{1} << 30;

  // Bands worth their threads for a width x height picture on this machine: 1 (the calling thread
  // alone) for a small picture or a single core.
  static int bandsFor(int width, int height);

  // Compresses `rgba` (width x height pixels, rows top to bottom) at zlib's `level` in `bands`
  // bands (at least 1, at most one a row); the calling thread compresses the first. False, with
  // error() set, when the picture has no pixels or memory runs out.
  bool encode(int width, int height, const uint8_t* rgba, int level, int bands);
  const std::string& error() const { return error_; }
  // Bands of the last encode().
  int bands() const { return static_cast<int>(bands_.size()); }

  // The file made by encode(), written to `file`: false (errno set) when a write fails.
  bool writeTo(std::FILE* file) const;
  // The same file as bytes in memory.
  std::vector<uint8_t> bytes() const;

 private:
  struct Band {
    int firstRow = 0, rows = 0;
    std::vector<uint8_t> deflated;  // the zlib header too in the first, the Adler-32 in the last
    uint32_t adler = 1;
    std::vector<uint32_t> chunkCrcs;  // one an IDAT chunk of kMaxChunkData bytes or fewer
    std::string error;
  };
  static void compress(const uint8_t* rgba, int width, int level, bool first, bool last, Band& band);
  static void checksumChunks(Band& band);
  // Hands the file's bytes in order to `out`; stops at the first false.
  bool emit(const std::function<bool(const uint8_t*, size_t)>& out) const;

  int width_ = 0, height_ = 0;
  std::vector<Band> bands_;
  std::string error_;
};

}  // namespace engine
