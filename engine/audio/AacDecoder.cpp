/*
 * Decodes the AAC track of an MP4 file to interleaved 16-bit samples, reading the container itself
 * and leaving the packets to FFmpeg's decoder. open loads the file, walks its boxes and records
 * where each packet lies, the decoder's configuration and how many leading frames to drop. decode
 * needs those records: it sends the packets in file order and converts the frames that come back.
 * Only a narrow shape is taken, a single mono or stereo track already at the requested rate; other
 * files make open return false or decode answer Declined.
 */
#include "engine/audio/AacDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
}

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/audio/VorbisDecoder.h"
#include "engine/dynload/LibrarySet.h"

namespace engine {

namespace {

// The one list of FFmpeg functions used here. It is expanded twice in Codec, once to declare the
// pointers and once to bind them, so a function added here gets both.
#define LUMI_AAC_FUNCTIONS(X)          \
  X(avutil, av_channel_layout_default) \
  X(avutil, av_frame_alloc)            \
  X(avutil, av_frame_free)             \
  X(avutil, av_frame_unref)            \
  X(avutil, av_log_set_level)          \
  X(avutil, av_mallocz)                \
  X(avcodec, av_packet_alloc)          \
  X(avcodec, av_packet_free)           \
  X(avcodec, avcodec_alloc_context3)   \
  X(avcodec, avcodec_find_decoder)     \
  X(avcodec, avcodec_free_context)     \
  X(avcodec, avcodec_open2)            \
  X(avcodec, avcodec_receive_frame)    \
  X(avcodec, avcodec_send_packet)

struct Codec {
// decltype takes the pointer's type from FFmpeg's own header, so each call through the table is
// type-checked like a direct one.
#define LUMI_SLOT(library, function) decltype(&::function) function = nullptr;
  LUMI_AAC_FUNCTIONS(LUMI_SLOT)
#undef LUMI_SLOT
  enum Library { avutil, avcodec };
  // The sonames stand in the same order as the Library enumerators, which bind receives to say
  // where a function belongs.
  LibrarySet libraries{"FFmpeg's decoders", {runtime::avutil.soname, runtime::avcodec.soname}};
  Codec() {
#define LUMI_BIND(library, function) libraries.bind(library, #function, function);
    LUMI_AAC_FUNCTIONS(LUMI_BIND)
#undef LUMI_BIND
  }
};

// Loaded once, by the first ".m4a" decoded; never unloaded.
const Codec& codec() {
  // Initialising a local static is thread-safe, so simultaneous first calls still load the
  // libraries once.
  static const Codec loaded;
  return loaded;
}

// Packs the letters first byte highest, as Bytes::read does, so the two compare directly: "moov"
// is 0x6d6f6f76.
constexpr uint32_t fourcc(const char (&t)[5]) {
  return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
         uint32_t(uint8_t(t[3]));
}

// Big-endian reads that fail (set `ok` false, give 0) past `end`.
struct Bytes {
  const std::vector<uint8_t>& data;
  bool ok = true;
  uint64_t read(size_t at, size_t width, size_t end) {
    // at is checked against end before the subtraction, which therefore cannot wrap. A failure
    // sticks: later reads give 0 as well, so a caller may do several and test ok once.
    if (!ok || at > end || width > end - at || end > data.size()) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | data[at + i];
    return v;
  }
};

struct Box {
  uint32_t type = 0;
  size_t begin = 0, end = 0;  // the payload
};

// The child boxes of [begin, end); false when one runs past its parent.
bool childrenOf(Bytes& b, size_t begin, size_t end, std::vector<Box>& out) {
  out.clear();
  size_t at = begin;
  while (at < end) {
    if (end - at < 8) return false;
    uint64_t size = b.read(at, 4, end);
    const uint32_t type = static_cast<uint32_t>(b.read(at + 4, 4, end));
    size_t header = 8;
    // A size of 1 means that the real size follows as 64 bits, making the header 16 bytes; 0 means
    // that the box reaches to its parent's end.
    if (size == 1) {
      size = b.read(at + 8, 8, end);
      header = 16;
    } else if (size == 0) {
      size = end - at;
    }
    // Requiring size to cover the header also keeps the walk moving forward, as at grows by at
    // least 8 each time.
    if (!b.ok || size < header || size > end - at) return false;
    out.push_back(Box{type, at + header, at + static_cast<size_t>(size)});
    at += static_cast<size_t>(size);
  }
  return true;
}

// Gives the first child of that type. All the children are walked before the search, so a
// malformed sibling fails the lookup even when the wanted box is sound.
bool childOf(Bytes& b, const Box& parent, uint32_t type, Box& found) {
  std::vector<Box> kids;
  if (!childrenOf(b, parent.begin, parent.end, kids)) return false;
  for (const Box& k : kids) {
    if (k.type == type) {
      found = k;
      return true;
    }
  }
  return false;
}

// An MPEG-4 descriptor's length (one to four bytes of seven bits).
bool descriptorLength(Bytes& b, size_t& at, size_t end, size_t& length) {
  length = 0;
  for (int i = 0; i < 4; ++i) {
    const uint64_t byte = b.read(at++, 1, end);
    if (!b.ok) return false;
    // Each byte adds seven bits, and its top bit says that another follows: 0x81 0x05 gives (1 <<
    // 7) | 5 = 133. A fourth byte that still has the top bit set is refused.
    length = (length << 7) | (byte & 0x7f);
    if (!(byte & 0x80)) return length <= end - at;
  }
  return false;
}

// The AudioSpecificConfig inside an esds box; false when it holds no MPEG-4 audio.
bool audioConfigOf(Bytes& b, const Box& esds, std::vector<uint8_t>& config) {
  size_t at = esds.begin + 4;  // version and flags
  size_t length = 0;
  // Three descriptors nest here: tag 3 holds tag 4, which holds tag 5 with the configuration. Each
  // length sets the end for the reads inside it, so an inner one cannot reach beyond its parent.
  if (b.read(at++, 1, esds.end) != 0x03 || !descriptorLength(b, at, esds.end, length)) return false;
  const size_t esEnd = at + length;
  at += 2;  // ES_ID
  const uint64_t flags = b.read(at++, 1, esEnd);
  if (flags & 0x80) at += 2;                         // depends on another stream
  if (flags & 0x40) at += 1 + b.read(at, 1, esEnd);  // a URL
  if (flags & 0x20) at += 2;                         // OCR stream
  if (b.read(at++, 1, esEnd) != 0x04 || !descriptorLength(b, at, esEnd, length)) return false;
  const size_t configEnd = at + length;
  if (b.read(at, 1, configEnd) != 0x40) return false;  // MPEG-4 audio
  at += 13;                                            // type, stream type, buffer, bit rates
  if (b.read(at++, 1, configEnd) != 0x05 || !descriptorLength(b, at, configEnd, length)) return false;
  // descriptorLength has already checked that length fits before configEnd, so the copy below
  // stays inside the file's bytes.
  if (!b.ok || length == 0 || length > 64) return false;
  config.assign(b.data.begin() + static_cast<std::ptrdiff_t>(at),
                b.data.begin() + static_cast<std::ptrdiff_t>(at + length));
  return true;
}

// The rate and channels an AudioSpecificConfig names; false for what is not plain mono or stereo
// (a channel layout given by a program element, an escape to other object types).
bool shapeOf(const std::vector<uint8_t>& config, int& rate, int& channels) {
  size_t bit = 0;
  const auto bits = [&](int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i, ++bit) {
      // Running out of bytes gives all ones, which the checks on type, index and layout refuse. A
      // 24-bit rate cut short is caught by the layout read after it.
      if (bit / 8 >= config.size()) return uint32_t{0xffffffff};
      v = (v << 1) | ((config[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    return v;
  };
  static const int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                               22050, 16000, 12000, 11025, 8000,  7350};
  // For example, the bytes 0x12 0x10 split into 00010, 0100 and 0010: type 2, index 4 (44100 Hz)
  // and layout 2 (stereo).
  const uint32_t type = bits(5);
  if (type == 0 || type == 31 || type > 31) return false;
  const uint32_t index = bits(4);
  if (index == 15) {
    rate = static_cast<int>(bits(24));
  } else if (index < sizeof kRates / sizeof kRates[0]) {
    rate = kRates[index];
  } else {
    return false;
  }
  const uint32_t layout = bits(4);
  if (layout != 1 && layout != 2) return false;
  channels = static_cast<int>(layout);
  return true;
}

// FFmpeg's free functions take the address of a pointer and null it; in these deleters that is
// only the local copy. Freeing the context also frees its extradata.
struct CodecCloser {
  void operator()(AVCodecContext* c) const { codec().avcodec_free_context(&c); }
};
struct PacketCloser {
  void operator()(AVPacket* p) const { codec().av_packet_free(&p); }
};
struct FrameCloser {
  void operator()(AVFrame* f) const { codec().av_frame_free(&f); }
};

}  // namespace

AacDecoder::AacDecoder(int sampleRate, int channels) : rate_(sampleRate), channels_(channels) {}

AacDecoder::~AacDecoder() = default;

bool AacDecoder::open(const std::string& path) {
  samples_.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  file_.clear();
  uint8_t chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    if (file_.size() + got > kMaxFileBytes) break;
    file_.insert(file_.end(), chunk, chunk + got);
  }
  const bool whole = std::feof(f) != 0;
  std::fclose(f);
  if (!whole) return false;

  Bytes b{file_};
  std::vector<Box> top;
  if (!childrenOf(b, 0, file_.size(), top)) return false;
  const Box* moov = nullptr;
  for (const Box& box : top)
    if (box.type == fourcc("moov")) moov = &box;
  if (!moov) return false;
  std::vector<Box> tracks;
  if (!childrenOf(b, moov->begin, moov->end, tracks)) return false;
  const Box* audio = nullptr;
  Box mdia, hdlr;
  for (const Box& trak : tracks) {
    if (trak.type != fourcc("trak") || !childOf(b, trak, fourcc("mdia"), mdia)) continue;
    if (!childOf(b, mdia, fourcc("hdlr"), hdlr)) continue;
    // The handler type follows four bytes of version and flags and four more bytes.
    if (b.read(hdlr.begin + 8, 4, hdlr.end) != fourcc("soun")) continue;
    if (audio) return false;  // more than one audio track: FFmpeg chooses
    audio = &trak;
  }
  // mdia may hold a later track's box after the loop, so it is looked up again for the chosen
  // track.
  if (!audio || !childOf(b, *audio, fourcc("mdia"), mdia)) return false;

  // The media's clock: the edit list's start is in its ticks.
  Box mdhd;
  if (!childOf(b, mdia, fourcc("mdhd"), mdhd)) return false;
  // Version 1 stores two 64-bit times before the timescale (4 + 8 + 8 = 20), version 0 two 32-bit
  // ones (4 + 4 + 4 = 12).
  const uint64_t mdhdVersion = b.read(mdhd.begin, 1, mdhd.end);
  const uint64_t timescale = b.read(mdhd.begin + (mdhdVersion == 1 ? 20 : 12), 4, mdhd.end);

  // The priming the encoder put first: an edit list of one edit, played at normal speed.
  Box edts, elst;
  if (childOf(b, *audio, fourcc("edts"), edts) && childOf(b, edts, fourcc("elst"), elst)) {
    const uint64_t version = b.read(elst.begin, 1, elst.end);
    if (b.read(elst.begin + 4, 4, elst.end) != 1) return false;
    const size_t entry = elst.begin + 8;
    // The cast to int32_t keeps the sign of a version 0 entry, so -1, which marks an empty edit,
    // is refused below instead of becoming a huge skip.
    const int64_t mediaTime = version == 1 ? static_cast<int64_t>(b.read(entry + 8, 8, elst.end))
                                           : static_cast<int32_t>(b.read(entry + 4, 4, elst.end));
    // Speed is 16.16 fixed point, so 0x10000 is 1.0.
    const uint64_t speed = b.read(entry + (version == 1 ? 16 : 8), 4, elst.end);
    if (mediaTime < 0 || speed != 0x10000) return false;
    // Counted in media ticks, which equal sample frames because the timescale must match the rate
    // further down.
    skip_ = mediaTime;
  }

  Box minf, stbl, stsd, stsz, stsc, stco;
  if (!childOf(b, mdia, fourcc("minf"), minf) || !childOf(b, minf, fourcc("stbl"), stbl) ||
      !childOf(b, stbl, fourcc("stsd"), stsd) || !childOf(b, stbl, fourcc("stsz"), stsz) ||
      !childOf(b, stbl, fourcc("stsc"), stsc))
    return false;
  // stco holds 32-bit chunk offsets and co64 64-bit ones; the rest of the layout is the same, so
  // one variable serves both.
  const bool wideOffsets = !childOf(b, stbl, fourcc("stco"), stco);
  if (wideOffsets && !childOf(b, stbl, fourcc("co64"), stco)) return false;

  // One sample description, mp4a, and its decoder's configuration.
  if (b.read(stsd.begin + 4, 4, stsd.end) != 1) return false;
  std::vector<Box> entries;
  if (!childrenOf(b, stsd.begin + 8, stsd.end, entries) || entries.size() != 1 ||
      entries[0].type != fourcc("mp4a"))
    return false;
  const Box& mp4a = entries[0];
  // The entry's own channel count is a template value in MP4 files: the decoder's configuration
  // says what the stream holds.
  const uint64_t entryVersion = b.read(mp4a.begin + 8, 2, mp4a.end);
  if (entryVersion > 1) return false;
  Box esds;
  // The child boxes start after the entry's fixed fields: 28 bytes, or 44 in version 1, which has
  // 16 more. Type 0 is a filler, since childOf uses just the range.
  const Box extensions{0, mp4a.begin + (entryVersion == 1 ? 44 : 28), mp4a.end};
  if (!childOf(b, extensions, fourcc("esds"), esds) || !audioConfigOf(b, esds, config_)) return false;
  int fileRate = 0;
  if (!shapeOf(config_, fileRate, fileChannels_)) return false;
  // Resampling and other layouts are FFmpeg's; so is a clock the start cannot be counted in.
  if (fileRate != rate_ || timescale != static_cast<uint64_t>(fileRate)) return false;
  // Mono to stereo is the one channel conversion decode can do.
  if (fileChannels_ != channels_ && !(fileChannels_ == 1 && channels_ == 2)) return false;

  // Where every sample (one AAC packet) lies: sizes, chunks, and the samples of each chunk.
  const uint64_t fixedSize = b.read(stsz.begin + 4, 4, stsz.end);
  const uint64_t count = b.read(stsz.begin + 8, 4, stsz.end);
  const uint64_t chunks = b.read(stco.begin + 4, 4, stco.end);
  const uint64_t runs = b.read(stsc.begin + 4, 4, stsc.end);
  // A sample takes at least one byte, so a count above the file's size cannot be true; this also
  // bounds the reserve below.
  if (!b.ok || count == 0 || count > file_.size() || chunks == 0 || runs == 0) return false;
  samples_.reserve(static_cast<size_t>(count));
  size_t sample = 0;
  // Each 12-byte entry gives a first chunk, counted from 1, and the samples per chunk, valid up to
  // the next entry's first chunk. With 5 chunks and entries (1, 3) and (5, 1), chunks 1 to 4 hold
  // 3 samples each and chunk 5 holds one: 13 in all.
  for (uint64_t run = 0; run < runs && b.ok; ++run) {
    const size_t at = stsc.begin + 8 + static_cast<size_t>(run) * 12;
    const uint64_t firstChunk = b.read(at, 4, stsc.end);
    const uint64_t perChunk = b.read(at + 4, 4, stsc.end);
    const uint64_t nextFirst = run + 1 < runs ? b.read(at + 12, 4, stsc.end) : chunks + 1;
    // First chunks must rise strictly and stay within the table, so no chunk is visited twice.
    if (firstChunk == 0 || nextFirst <= firstChunk || nextFirst > chunks + 1) return false;
    for (uint64_t chunk = firstChunk; chunk < nextFirst && b.ok; ++chunk) {
      const size_t entry = stco.begin + 8 + static_cast<size_t>(chunk - 1) * (wideOffsets ? 8 : 4);
      size_t offset = static_cast<size_t>(b.read(entry, wideOffsets ? 8 : 4, stco.end));
      for (uint64_t i = 0; i < perChunk && sample < count && b.ok; ++i, ++sample) {
        const size_t size =
            static_cast<size_t>(fixedSize ? fixedSize : b.read(stsz.begin + 12 + sample * 4, 4, stsz.end));
        // Offset is tested first so that the subtraction cannot wrap. decode copies from these
        // ranges without checking them again.
        if (offset > file_.size() || size == 0 || size > file_.size() - offset) return false;
        samples_.push_back(Sample{offset, size});
        offset += size;
      }
    }
  }
  if (!b.ok || samples_.size() != count) {
    samples_.clear();
    return false;
  }
  return true;
}

// Declined means that this decoder cannot take the stream: no usable library, a failed setup or an
// unexpected shape. Failed comes with a reason in error_. In both cases out holds no samples.
AacDecoder::Outcome AacDecoder::decode(SoundBuffer& out, double maxSeconds, const std::atomic<bool>* cancel) {
  out = SoundBuffer{};
  out.sampleRate = rate_;
  out.channels = channels_;
  const Codec& lib = codec();
  if (!lib.libraries.usable() || samples_.empty()) return Outcome::Declined;
  lib.av_log_set_level(AV_LOG_QUIET);
  const AVCodec* aac = lib.avcodec_find_decoder(AV_CODEC_ID_AAC);
  if (!aac) return Outcome::Declined;
  std::unique_ptr<AVCodecContext, CodecCloser> context(lib.avcodec_alloc_context3(aac));
  std::unique_ptr<AVPacket, PacketCloser> packet(lib.av_packet_alloc());
  std::unique_ptr<AVFrame, FrameCloser> frame(lib.av_frame_alloc());
  if (!context || !packet || !frame) return Outcome::Declined;
  // The decoder owns its configuration, padded as FFmpeg requires.
  context->extradata = static_cast<uint8_t*>(lib.av_mallocz(config_.size() + AV_INPUT_BUFFER_PADDING_SIZE));
  if (!context->extradata) return Outcome::Declined;
  std::memcpy(context->extradata, config_.data(), config_.size());
  context->extradata_size = static_cast<int>(config_.size());
  context->sample_rate = rate_;
  // The decoder is told the file's channel count, not the output's; take does the widening.
  lib.av_channel_layout_default(&context->ch_layout, fileChannels_);
  if (lib.avcodec_open2(context.get(), aac, nullptr) < 0) return Outcome::Declined;

  // Counted in frames, not single values: 2 seconds at 44100 Hz allow 88200, mono or stereo.
  const size_t limit = static_cast<size_t>(maxSeconds * rate_);
  int64_t toSkip = skip_;
  // Padding past the packet's end, zeroed, as FFmpeg's bitstream readers may look there.
  std::vector<uint8_t> padded;
  // Drains every frame the decoder has ready and appends it to out. EAGAIN (it wants another
  // packet) and EOF (it is flushed) are the normal ends and count as Done.
  const auto take = [&]() -> Outcome {
    int rc = 0;
    while ((rc = lib.avcodec_receive_frame(context.get(), frame.get())) >= 0) {
      const bool shaped = frame->format == AV_SAMPLE_FMT_FLTP && frame->sample_rate == rate_ &&
                          frame->ch_layout.nb_channels == fileChannels_;
      if (!shaped) {
        lib.av_frame_unref(frame.get());
        return Outcome::Declined;  // a stream that turns out to be another shape (SBR doubling its rate)
      }
      int64_t first = 0;
      // The skip may span frames: with 1500 to drop and frames of 1024, the first goes whole and
      // the second loses 476, keeping 548.
      if (toSkip > 0) {
        first = std::min<int64_t>(toSkip, frame->nb_samples);
        toSkip -= first;
      }
      const size_t frames = static_cast<size_t>(frame->nb_samples - first);
      // Tested before the buffer grows, so an overlong sound never takes more memory than the
      // limit allows.
      if (out.frames() + frames > limit) {
        lib.av_frame_unref(frame.get());
        error_ = "longer than the longest sound accepted";
        return Outcome::Failed;
      }
      const size_t at = out.samples.size();
      out.samples.resize(at + frames * static_cast<size_t>(channels_));
      int16_t* target = out.samples.data() + at;
      // Planar format keeps one float array per channel; the pointer starts after the skipped
      // samples.
      const auto plane = [&](int c) {
        return reinterpret_cast<const float*>(frame->extended_data[c]) + first;
      };
      if (fileChannels_ == channels_) {
        for (size_t i = 0; i < frames; ++i)
          for (int c = 0; c < channels_; ++c) *target++ = VorbisDecoder::toSample(plane(c)[i]);
      } else {
        const float* mono = plane(0);
        for (size_t i = 0; i < frames; ++i) {
          const int16_t s = VorbisDecoder::toSample(mono[i] * VorbisDecoder::kMonoToStereoGain);
          *target++ = s;
          *target++ = s;
        }
      }
      lib.av_frame_unref(frame.get());
    }
    return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? Outcome::Done : Outcome::Failed;
  };
  for (const Sample& s : samples_) {
    // Polled before each packet, so a cancel waits for at most one packet's work. A null pointer
    // means that the call cannot be cancelled.
    if (cancel && cancel->load(std::memory_order_relaxed)) {
      error_ = "cancelled";
      out.samples = {};
      return Outcome::Failed;
    }
    padded.assign(file_.begin() + static_cast<std::ptrdiff_t>(s.offset),
                  file_.begin() + static_cast<std::ptrdiff_t>(s.offset + s.size));
    padded.resize(s.size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    packet->data = padded.data();
    packet->size = static_cast<int>(s.size);
    // A damaged packet is skipped, as players do (and as the other path does).
    lib.avcodec_send_packet(context.get(), packet.get());
    // The packet only borrowed padded's bytes, which the next round overwrites.
    packet->data = nullptr;
    packet->size = 0;
    const Outcome taken = take();
    if (taken != Outcome::Done) {
      // Keeps a more exact reason that take has already set.
      if (taken == Outcome::Failed && error_.empty()) error_ = "decode error";
      out.samples = {};
      return taken;
    }
  }
  // A null packet switches the decoder to draining, so no more packets can follow it.
  lib.avcodec_send_packet(context.get(), nullptr);  // what the decoder still holds
  if (const Outcome taken = take(); taken != Outcome::Done) {
    if (taken == Outcome::Failed && error_.empty()) error_ = "decode error";
    out.samples = {};
    return taken;
  }
  // Frees the compressed bytes. The entries in samples_ refer to them, so open must run again
  // before another decode.
  file_ = {};
  // Reached, for instance, when the skip covers all the decoded frames.
  if (out.samples.empty()) {
    error_ = "no audio in the file";
    return Outcome::Failed;
  }
  // Shrinking may copy the whole buffer, so it is asked for only when the spare room exceeds a
  // sixteenth: 1,600,000 samples may keep up to 100,000 unused.
  if (out.samples.capacity() > out.samples.size() + out.samples.size() / 16) out.samples.shrink_to_fit();
  return Outcome::Done;
}

}  // namespace engine
