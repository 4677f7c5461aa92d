#include "engine/render/PngEncoder.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <new>
#include <thread>

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr uint8_t kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
constexpr uint8_t kIdat[4] = {'I', 'D', 'A', 'T'};
constexpr uint8_t kNoFilter = 0;
// zlib counts its input and output in 32-bit amounts.
constexpr size_t kZlibPiece = std::numeric_limits<uInt>::max();

void putU32(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value >> 24);
  at[1] = static_cast<uint8_t>(value >> 16);
  at[2] = static_cast<uint8_t>(value >> 8);
  at[3] = static_cast<uint8_t>(value);
}

// The two bytes before the deflate data: deflate with a 32 KiB window, the level in the form zlib
// itself writes it, and the check bits that make the pair a multiple of 31.
std::array<uint8_t, 2> zlibHeader(int level) {
  const unsigned method = 0x78;
  const unsigned hint = level == Z_DEFAULT_COMPRESSION ? 2
                        : level < 2                    ? 0
                        : level < 6                    ? 1
                        : level == 6                   ? 2
                                                       : 3;
  unsigned flags = hint << 6;
  flags += 31 - (method * 256 + flags) % 31;
  return {static_cast<uint8_t>(method), static_cast<uint8_t>(flags)};
}

// deflateEnd on every way out of a band.
struct DeflateStream {
  z_stream zs{};
  bool open = false;
  ~DeflateStream() {
    if (open) deflateEnd(&zs);
  }
};

}  // namespace

int PngEncoder::bandsFor(int width, int height) {
  if (width <= 0 || height <= 0) return 1;
  const size_t rowBytes = static_cast<size_t>(width) * 4 + 1;
  const size_t byBytes = rowBytes * static_cast<size_t>(height) / kMinBandBytes;
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t bands =
      std::min({byBytes, cores, static_cast<size_t>(kMaxBands), static_cast<size_t>(height)});
  return static_cast<int>(std::max<size_t>(bands, 1));
}

void PngEncoder::compress(const uint8_t* rgba, int width, int level, bool first, bool last, Band& band) {
  try {
    const size_t stride = static_cast<size_t>(width) * 4;
    const size_t raw = (stride + 1) * static_cast<size_t>(band.rows);
    DeflateStream stream;
    z_stream& zs = stream.zs;
    // Raw deflate (negative window bits): the one zlib header and trailer are the file's, not the band's.
    const int rc = deflateInit2(&zs, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) {
      band.error = rc == Z_MEM_ERROR ? "out of memory" : "zlib cannot start";
      return;
    }
    stream.open = true;
    size_t written = 0;
    // Enough for the band whatever its pixels, with room for the sync flush's empty block; grown
    // below all the same rather than trusted.
    band.deflated.resize(deflateBound(&zs, raw) + 16);
    if (first) {
      const auto header = zlibHeader(level);
      band.deflated[0] = header[0];
      band.deflated[1] = header[1];
      written = 2;
    }
    auto pump = [&](const uint8_t* data, size_t size, int flush) {
      zs.next_in = data;
      do {
        const size_t piece = std::min(size, kZlibPiece);
        zs.avail_in = static_cast<uInt>(piece);
        size -= piece;
        const int mode = size ? Z_NO_FLUSH : flush;
        do {
          if (written == band.deflated.size()) band.deflated.resize(written + written / 2 + 64);
          const size_t room = std::min(band.deflated.size() - written, kZlibPiece);
          zs.next_out = band.deflated.data() + written;
          zs.avail_out = static_cast<uInt>(room);
          deflate(&zs, mode);  // no error is possible on a stream set up as this one
          written += room - zs.avail_out;
        } while (zs.avail_out == 0);
      } while (size);
    };
    for (int r = 0; r < band.rows; ++r) {
      const uint8_t* row = rgba + static_cast<size_t>(band.firstRow + r) * stride;
      band.adler = static_cast<uint32_t>(adler32_z(band.adler, &kNoFilter, 1));
      band.adler = static_cast<uint32_t>(adler32_z(band.adler, row, stride));
      pump(&kNoFilter, 1, Z_NO_FLUSH);
      // A sync flush ends on a byte boundary with the deflate stream left open, so the next band's
      // blocks follow straight on; only the last band ends the stream.
      pump(row, stride, r + 1 < band.rows ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
    }
    band.deflated.resize(written);
    if (!last) checksumChunks(band);
  } catch (const std::bad_alloc&) {
    band.error = "out of memory";
  }
}

void PngEncoder::checksumChunks(Band& band) {
  band.chunkCrcs.clear();
  for (size_t at = 0; at < band.deflated.size(); at += kMaxChunkData) {
    const size_t size = std::min(kMaxChunkData, band.deflated.size() - at);
    const uLong crc = crc32_z(crc32_z(0, kIdat, sizeof kIdat), band.deflated.data() + at, size);
    band.chunkCrcs.push_back(static_cast<uint32_t>(crc));
  }
}

bool PngEncoder::encode(int width, int height, const uint8_t* rgba, int level, int bands) {
  bands_.clear();
  error_.clear();
  width_ = width;
  height_ = height;
  if (width <= 0 || height <= 0 || !rgba) {
    error_ = "no picture";
    return false;
  }
  try {
    bands = std::clamp(bands, 1, height);
    bands_.resize(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i) {
      bands_[i].firstRow = static_cast<int>(static_cast<int64_t>(height) * i / bands);
      bands_[i].rows = static_cast<int>(static_cast<int64_t>(height) * (i + 1) / bands) - bands_[i].firstRow;
    }
    std::vector<std::thread> workers;
    workers.reserve(bands_.size());
    for (int i = 1; i < bands; ++i) {
      const bool last = i + 1 == bands;
      try {
        workers.emplace_back(compress, rgba, width, level, false, last, std::ref(bands_[i]));
      } catch (const std::exception&) {
        // No thread to be had (nor the memory to start one): this band is done here instead.
        compress(rgba, width, level, false, last, bands_[i]);
      }
    }
    compress(rgba, width, level, true, bands == 1, bands_[0]);
    for (std::thread& worker : workers) worker.join();
    for (const Band& band : bands_) {
      if (!band.error.empty()) {
        error_ = band.error;
        bands_.clear();
        return false;
      }
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4 + 1;
    uLong adler = bands_[0].adler;
    for (size_t i = 1; i < bands_.size(); ++i) {
      adler = adler32_combine(adler, bands_[i].adler, static_cast<z_off_t>(rowBytes * bands_[i].rows));
    }
    Band& last = bands_.back();
    uint8_t trailer[4];
    putU32(trailer, static_cast<uint32_t>(adler));
    last.deflated.insert(last.deflated.end(), trailer, trailer + 4);
    checksumChunks(last);
  } catch (const std::bad_alloc&) {
    error_ = "out of memory";
    bands_.clear();
    return false;
  }
  return true;
}

bool PngEncoder::emit(const std::function<bool(const uint8_t*, size_t)>& out) const {
  if (bands_.empty()) return false;
  uint8_t head[8 + 8 + 13 + 4];
  std::copy(kSignature, kSignature + 8, head);
  putU32(head + 8, 13);
  const uint8_t type[4] = {'I', 'H', 'D', 'R'};
  std::copy(type, type + 4, head + 12);
  putU32(head + 16, static_cast<uint32_t>(width_));
  putU32(head + 20, static_cast<uint32_t>(height_));
  head[24] = 8;  // bits a channel
  head[25] = 6;  // RGBA
  head[26] = 0;  // deflate
  head[27] = 0;  // the five filters (of which only "none" is used)
  head[28] = 0;  // not interlaced
  putU32(head + 29, static_cast<uint32_t>(crc32_z(0, head + 12, 17)));
  if (!out(head, sizeof head)) return false;
  for (const Band& band : bands_) {
    for (size_t chunk = 0; chunk < band.chunkCrcs.size(); ++chunk) {
      const size_t at = chunk * kMaxChunkData;
      const size_t size = std::min(kMaxChunkData, band.deflated.size() - at);
      uint8_t start[8], end[4];
      putU32(start, static_cast<uint32_t>(size));
      std::copy(kIdat, kIdat + 4, start + 4);
      putU32(end, band.chunkCrcs[chunk]);
      if (!out(start, 8) || !out(band.deflated.data() + at, size) || !out(end, 4)) return false;
    }
  }
  return out(kEnd, sizeof kEnd);
}

bool PngEncoder::writeTo(std::FILE* file) const {
  return emit([file](const uint8_t* data, size_t size) { return std::fwrite(data, 1, size, file) == size; });
}

std::vector<uint8_t> PngEncoder::bytes() const {
  std::vector<uint8_t> file;
  emit([&file](const uint8_t* data, size_t size) {
    file.insert(file.end(), data, data + size);
    return true;
  });
  return file;
}

}  // namespace engine
