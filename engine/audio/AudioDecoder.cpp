/*
 * Turns a sound file into a buffer of samples, picking a decoder by the file's first bytes. open()
 * tries libvorbisfile for Ogg and the AAC decoder for MP4, and hands whatever they don't take to
 * Decoding, which wraps FFmpeg. There, packets go from demuxer to codec, frames from codec to
 * resampler, and samples onto the end of the SoundBuffer; at the end of the file the codec is
 * drained first, then the resampler. FFmpeg calls go through one shared table of function
 * pointers, which openWithFfmpeg() checks before using it. An opened decoder is good for one
 * decode().
 */
#include "engine/audio/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/dynload/LibrarySet.h"

namespace engine {

namespace {

// FFmpeg is opened on the first decode rather than linked (see SharedLibrary for why): the
// functions the decoder calls, looked up once by name, with the types of FFmpeg's own headers.
#define LUMI_FFMPEG_FUNCTIONS(X)            \
  X(avutil, av_channel_layout_copy)         \
  X(avutil, av_channel_layout_default)      \
  X(avutil, av_channel_layout_uninit)       \
  X(avutil, av_dict_free)                   \
  X(avutil, av_dict_set)                    \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_frame_unref)                 \
  X(avutil, av_log_set_level)               \
  X(avutil, av_strerror)                    \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, av_packet_unref)               \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_send_packet)           \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_read_frame)                \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, avformat_open_input)          \
  X(swresample, swr_alloc_set_opts2)        \
  X(swresample, swr_convert)                \
  X(swresample, swr_free)                   \
  X(swresample, swr_get_out_samples)        \
  X(swresample, swr_init)

// The interface each library was built against must be the one opened.
static_assert(runtime::avutil.major == LIBAVUTIL_VERSION_MAJOR, "libavutil headers and library differ");
static_assert(runtime::avcodec.major == LIBAVCODEC_VERSION_MAJOR, "libavcodec headers and library differ");
static_assert(runtime::avformat.major == LIBAVFORMAT_VERSION_MAJOR, "libavformat headers and library differ");
static_assert(runtime::swresample.major == LIBSWRESAMPLE_VERSION_MAJOR,
              "libswresample headers and library differ");

struct Ffmpeg {
// One pointer per listed function, named like it and typed from FFmpeg's header, so
// `ffmpeg().av_read_frame(...)` is checked by the compiler like a direct call. It stays null until
// bound.
#define LUMI_SLOT(library, function) decltype(&::function) function = nullptr;
  LUMI_FFMPEG_FUNCTIONS(LUMI_SLOT)
#undef LUMI_SLOT
  enum Library { avutil, avcodec, avformat, swresample };
  // The names stand in the order of enum Library, whose values LUMI_BIND passes to bind() with
  // each function; keep list and enum in step. Declared after the slots, so their null
  // initializers run before the constructor body binds them.
  LibrarySet libraries{"FFmpeg",
                       {runtime::avutil.soname, runtime::avcodec.soname, runtime::avformat.soname,
                        runtime::swresample.soname}};

  Ffmpeg() {
#define LUMI_BIND(library, function) libraries.bind(library, #function, function);
    LUMI_FFMPEG_FUNCTIONS(LUMI_BIND)
#undef LUMI_BIND
  }
  bool usable() const { return libraries.usable(); }
  const std::string& error() const { return libraries.error(); }
};

// Loaded once, by whichever thread decodes first; never unloaded.
const Ffmpeg& ffmpeg() {
  // C++ runs a local static's constructor once and makes other threads wait for it, so no caller
  // sees a half-filled table.
  static const Ffmpeg loaded;
  return loaded;
}

// Calls through the table itself, so it may only be used once FFmpeg is known to be usable.
std::string avError(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  ffmpeg().av_strerror(code, buf, sizeof buf);
  return buf;
}

// Deleters for unique_ptr. FFmpeg's free functions take the address of the pointer in order to
// null it; here that is the by-value parameter, and unique_ptr never calls a deleter with null.
struct FormatCloser {
  void operator()(AVFormatContext* c) const { ffmpeg().avformat_close_input(&c); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { ffmpeg().avcodec_free_context(&c); }
};
struct SwrCloser {
  void operator()(SwrContext* c) const { ffmpeg().swr_free(&c); }
};
struct PacketCloser {
  void operator()(AVPacket* p) const { ffmpeg().av_packet_free(&p); }
};
struct FrameCloser {
  void operator()(AVFrame* f) const { ffmpeg().av_frame_free(&f); }
};

}  // namespace

// Decoding state of one file; each step returns false with `error` set.
class AudioDecoder::Decoding {
 public:
  Decoding(int rate, int channels) : rate_(rate), channels_(channels) {}

  // Opens the container, picks the audio stream and readies its codec. The resampler waits for the
  // first decoded frame, which shows the real sample format.
  bool open(const std::string& path) {
    AVDictionary* options = nullptr;
    ffmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
    ffmpeg().av_dict_set(&options, "format_whitelist", AudioDecoder::kAllowedFormats, 0);
    AVFormatContext* raw = nullptr;
    // "file:" keeps FFmpeg from reading a protocol name out of a folder name with a colon.
    const std::string url = "file:" + path;
    const int rc = ffmpeg().avformat_open_input(&raw, url.c_str(), nullptr, &options);
    // avformat_open_input leaves the options it did not use in the dictionary, so it is freed here
    // on success and failure alike.
    ffmpeg().av_dict_free(&options);
    if (rc < 0) return fail("cannot open: " + avError(rc));
    // Owned only from here: when opening fails, FFmpeg has already freed the context and nulled
    // `raw`.
    format_.reset(raw);
    // This may read and decode some packets to learn the stream's parameters. FFmpeg queues them,
    // so run() still gets the sound from its start.
    if (const int r = ffmpeg().avformat_find_stream_info(raw, nullptr); r < 0)
      return fail("no stream info: " + avError(r));
    const AVCodec* codec = nullptr;
    // The two -1 mean no preferred stream and no related one. The call also finds the decoder,
    // which belongs to FFmpeg and is not freed here.
    stream_ = ffmpeg().av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return fail("no audio stream");
    codec_.reset(ffmpeg().avcodec_alloc_context3(codec));
    if (!codec_) return fail("out of memory");
    // Must come before avcodec_open2: the parameters include the setup data some codecs need to
    // start.
    if (ffmpeg().avcodec_parameters_to_context(codec_.get(), raw->streams[stream_]->codecpar) < 0) {
      return fail("bad codec parameters");
    }
    if (const int r = ffmpeg().avcodec_open2(codec_.get(), codec, nullptr); r < 0)
      return fail("cannot decode: " + avError(r));
    if (codec_->sample_rate <= 0) return fail("no sample rate");
    return true;
  }

  // On failure `out` may hold part of the sound; AudioDecoder::decode() then replaces it with an
  // empty buffer.
  bool run(SoundBuffer& out, const std::atomic<bool>* cancel) {
    out_ = &out;
    out.sampleRate = rate_;
    out.channels = channels_;
    std::unique_ptr<AVPacket, PacketCloser> packet(ffmpeg().av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(ffmpeg().av_frame_alloc());
    if (!packet || !frame) return fail("out of memory");
    reserveForDuration(out);
    int rc = 0;
    while ((rc = ffmpeg().av_read_frame(format_.get(), packet.get())) >= 0) {
      // Checked once per packet, those of other streams included. Relaxed order is enough because
      // the flag guards no other data. Leaving early leaks nothing: the packet's deleter also
      // releases its data.
      if (cancel && cancel->load(std::memory_order_relaxed)) return fail("cancelled");
      if (packet->stream_index == stream_) {
        if (!sendAndReceive(packet.get(), frame.get(), out)) return false;
      }
      // Each successful read hands over a reference to the packet's data, so packets of other
      // streams are released here too.
      ffmpeg().av_packet_unref(packet.get());
    }
    // Only the end of the file is a normal way out of the loop; after a read error the sound fails
    // instead of being returned cut short.
    if (rc != AVERROR_EOF) return fail("read error: " + avError(rc));
    // A null packet tells the codec that no more input comes, and it gives up the frames it held
    // back. This must precede the resampler's flush, since those frames still pass through the
    // resampler.
    if (!sendAndReceive(nullptr, frame.get(), out)) return false;
    if (resampler_ && !convert(nullptr, 0, out)) return false;  // what the resampler still holds
    if (out.samples.empty()) return fail("no audio in the file");
    // A duration that said too much leaves spare room: a minute of music is megabytes.
    if (out.samples.capacity() > out.samples.size() + out.samples.size() / 16) out.samples.shrink_to_fit();
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& what) {
    error_ = what;
    return false;
  }

  // Room for the whole sound at once when the file says how long it is: growing by doubling would
  // hold up to twice the sound for a moment, and leave the freed halves to fragment the heap.
  void reserveForDuration(SoundBuffer& out) const {
    const AVStream* stream = format_->streams[stream_];
    double seconds = 0;
    // A stream counts in its own time base, the container in AV_TIME_BASE units: 480000 ticks of
    // 1/48000 make 10 seconds. The stream's own figure is preferred.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
      seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    } else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
      seconds = static_cast<double>(format_->duration) / AV_TIME_BASE;
    }
    // With no length given, or one above the limit, nothing is reserved and the vector grows as
    // samples arrive.
    if (seconds <= 0 || seconds > AudioDecoder::kMaxSeconds) return;
    // One percent and 1024 frames of slack keep a slightly short figure from forcing a
    // reallocation. 10 seconds at 48000 give 485824 frames, or 971648 samples in stereo.
    const double frames = seconds * rate_ * 1.01 + 1024;
    out.samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels_));
  }

  // Feeds one packet, or null to drain, then takes every frame it yields. Emptying the codec each
  // time leaves it ready to accept the next packet.
  bool sendAndReceive(AVPacket* packet, AVFrame* frame, SoundBuffer& out) {
    int rc = ffmpeg().avcodec_send_packet(codec_.get(), packet);
    if (rc < 0 && rc != AVERROR_EOF) {
      // A damaged packet: skip it, as players do, rather than reject the whole sound.
      return true;
    }
    while ((rc = ffmpeg().avcodec_receive_frame(codec_.get(), frame)) >= 0) {
      // The order matters: convert() uses the resampler that ensureResampler() builds or replaces.
      // The cast only adds const; extended_data has one pointer per channel for planar formats and
      // a single one for interleaved.
      const bool ok = ensureResampler(frame) &&
                      convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples, out);
      // Released before the result is looked at, so a failed conversion gives the frame's buffers
      // back too.
      ffmpeg().av_frame_unref(frame);
      if (!ok) return false;
    }
    // EAGAIN means the codec wants another packet and EOF that it is drained. Any other code ends
    // the whole sound, unlike a packet refused on sending, which is skipped.
    if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) return fail("decode error: " + avError(rc));
    return true;
  }

  // Keeps a resampler that fits the given frame: reused while format, rate and channel count stay
  // the same, otherwise flushed and rebuilt.
  bool ensureResampler(const AVFrame* frame) {
    const int channelsIn = frame->ch_layout.nb_channels;
    if (resampler_) {
      if (frame->format == inFormat_ && frame->sample_rate == inRate_ && channelsIn == inChannels_)
        return true;
      // A chained stream changed its format: finish with the old converter, then build a new one,
      // since feeding it frames of another shape would read past their planes.
      if (!convert(nullptr, 0, *out_)) return false;
      resampler_.reset();
    }
    if (frame->sample_rate <= 0) return fail("no sample rate");
    inFormat_ = frame->format;
    inRate_ = frame->sample_rate;
    inChannels_ = channelsIn;
    AVChannelLayout in{};
    if (frame->ch_layout.nb_channels > 0 && frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
      ffmpeg().av_channel_layout_copy(&in, &frame->ch_layout);
    } else {
      // Without a known channel order only the count can be used, the codec's if the frame has
      // none, and the default layout for it is assumed: 2 becomes stereo.
      const int n =
          frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : codec_->ch_layout.nb_channels;
      if (n <= 0) return fail("no channels");
      ffmpeg().av_channel_layout_default(&in, n);
    }
    AVChannelLayout outLayout{};
    ffmpeg().av_channel_layout_default(&outLayout, channels_);
    SwrContext* raw = nullptr;
    // Output is interleaved 16-bit, so convert() needs only one target pointer. The resampler
    // copies both layouts, so they can be released right after, before the error check.
    const int rc = ffmpeg().swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, rate_, &in,
                                                static_cast<AVSampleFormat>(frame->format),
                                                frame->sample_rate, 0, nullptr);
    ffmpeg().av_channel_layout_uninit(&in);
    ffmpeg().av_channel_layout_uninit(&outLayout);
    if (rc < 0 || !raw) return fail("cannot convert: " + avError(rc));
    resampler_.reset(raw);
    if (const int r = ffmpeg().swr_init(raw); r < 0) return fail("cannot convert: " + avError(r));
    return true;
  }

  // Appends converted samples to `out`. Null input with 0 frames flushes what the resampler holds.
  bool convert(const uint8_t** input, int inputFrames, SoundBuffer& out) {
    // An upper bound that counts frames still buffered inside, not the exact yield.
    const int room = ffmpeg().swr_get_out_samples(resampler_.get(), inputFrames);
    if (room < 0) return fail("cannot convert");
    if (room == 0) return true;
    const size_t before = out.samples.size();
    // In samples, not frames: 600 seconds at 48000 in stereo are 57600000. It is tested before the
    // buffer grows.
    const size_t limit =
        static_cast<size_t>(AudioDecoder::kMaxSeconds * rate_) * static_cast<size_t>(channels_);
    if (before + static_cast<size_t>(room) * static_cast<size_t>(channels_) > limit) {
      return fail("longer than the longest sound accepted");
    }
    // Grows to the bound, then trims to what was made. With 2000 stereo samples present, room for
    // 1200 frames and 1114 made, the size goes to 4400 and then 4228.
    out.samples.resize(before + static_cast<size_t>(room) * static_cast<size_t>(channels_));
    // Taken after the resize, which may move the storage.
    uint8_t* target = reinterpret_cast<uint8_t*>(out.samples.data() + before);
    const int made = ffmpeg().swr_convert(resampler_.get(), &target, room, input, inputFrames);
    if (made < 0) {
      out.samples.resize(before);
      return fail("conversion error: " + avError(made));
    }
    out.samples.resize(before + static_cast<size_t>(made) * static_cast<size_t>(channels_));
    return true;
  }

  int rate_;
  int channels_;
  int stream_ = -1;
  // Members are destroyed in reverse order: resampler, codec, then the container, which closes the
  // file.
  std::unique_ptr<AVFormatContext, FormatCloser> format_;
  std::unique_ptr<AVCodecContext, CodecCloser> codec_;
  std::unique_ptr<SwrContext, SwrCloser> resampler_;
  // The frame shape resampler_ was built for; it means something only while resampler_ is set.
  int inFormat_ = -1;
  int inRate_ = 0;
  int inChannels_ = 0;
  // Borrowed from run()'s caller, so that ensureResampler() can flush the old resampler into it.
  SoundBuffer* out_ = nullptr;
  std::string error_;
};

AudioDecoder::AudioDecoder(int sampleRate, int channels, Route route)
    : rate_(sampleRate), channels_(channels), route_(route) {}

// Defined here, where Decoding is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
AudioDecoder::~AudioDecoder() = default;

void AudioDecoder::preload() { VorbisDecoder::preload(); }

namespace {

// offset plus the tag's length must fit the 16 bytes of `head`: "ftyp" at 4 reads 8 bytes and
// compares the last four. An unreadable file gives false, which leaves FFmpeg's open to report the
// reason.
bool startsWith(const std::string& path, const char* tag, size_t offset = 0) {
  char head[16] = {};
  const size_t n = std::strlen(tag);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const size_t got = std::fread(head, 1, offset + n, f);
  std::fclose(f);
  return got == offset + n && std::memcmp(head + offset, tag, n) == 0;
}

}  // namespace

bool AudioDecoder::looksLikeSound(const std::string& path) {
  unsigned char head[12] = {};
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  const auto at = [&](size_t offset, const char* tag) {
    const size_t n = std::strlen(tag);
    // The length test keeps a short file from matching: with 6 bytes read, a tag of four at offset
    // 4 needs 8 and fails.
    return got >= offset + n && std::memcmp(head + offset, tag, n) == 0;
  };
  return at(0, "OggS") || at(4, "ftyp") || (at(0, "RIFF") && at(8, "WAVE")) || at(0, "fLaC") || at(0, "ID3");
}

bool AudioDecoder::open(const std::string& path) {
  decoding_.reset();
  vorbis_.reset();
  aac_.reset();
  if (rate_ <= 0 || channels_ <= 0 || channels_ > 8) {
    error_ = "bad output format";
    return false;
  }
  if (route_ == Route::Best && startsWith(path, "OggS")) {
    auto vorbis = std::make_unique<VorbisDecoder>(rate_, channels_);
    // Any answer but Yes drops this decoder and lets FFmpeg try the file.
    if (vorbis->open(path) == VorbisDecoder::Opened::Yes) {
      vorbis_ = std::move(vorbis);
      error_.clear();
      return true;
    }
  }
  if (route_ == Route::Best && startsWith(path, "ftyp", 4)) {
    auto aac = std::make_unique<AacDecoder>(rate_, channels_);
    if (aac->open(path)) {
      aac_ = std::move(aac);
      // Kept because the AAC decoder may still decline in decode(), which then has to open the
      // file again.
      path_ = path;
      error_.clear();
      return true;
    }
  }
  return openWithFfmpeg(path);
}

bool AudioDecoder::openWithFfmpeg(const std::string& path) {
  // Must come before any other call through the table, whose pointers may be null when loading
  // failed.
  if (!ffmpeg().usable()) {
    error_ = ffmpeg().error();
    return false;
  }
  ffmpeg().av_log_set_level(AV_LOG_QUIET);  // failures are reported through the result, once
  // Stored in decoding_ only once it has opened, so isOpen() stays false after a failure.
  auto decoding = std::make_unique<Decoding>(rate_, channels_);
  if (!decoding->open(path)) {
    error_ = decoding->error();
    return false;
  }
  decoding_ = std::move(decoding);
  return true;
}

// Uses up whichever decoder open() chose, so a second call without a new open() fails.
AudioDecoder::Result AudioDecoder::decode(const std::atomic<bool>* cancel) {
  Result result;
  if (vorbis_) {
    result.ok = vorbis_->decode(result.buffer, kMaxSeconds, cancel);
    if (!result.ok) result.error = vorbis_->error();
    vorbis_.reset();
    return result;
  }
  if (aac_) {
    const AacDecoder::Outcome outcome = aac_->decode(result.buffer, kMaxSeconds, cancel);
    // Copied, since error() returns a reference into the decoder that the next line destroys.
    const std::string error = aac_->error();
    aac_.reset();
    if (outcome == AacDecoder::Outcome::Done) {
      result.ok = true;
      return result;
    }
    if (outcome == AacDecoder::Outcome::Failed) {
      result.error = error;
      result.buffer = SoundBuffer{};
      return result;
    }
    // Declined after all (a stream whose shape shows only once decoded): FFmpeg reads it whole.
    result.buffer = SoundBuffer{};
    // Success sets decoding_, and control falls through to the FFmpeg path below, which starts
    // from the emptied buffer.
    if (!openWithFfmpeg(path_)) {
      result.error = error_;
      return result;
    }
  }
  if (!decoding_) {
    result.error = error_.empty() ? "not opened" : error_;
    return result;
  }
  if (!decoding_->run(result.buffer, cancel)) {
    result.error = decoding_->error();
    result.buffer = SoundBuffer{};
  } else {
    result.ok = true;
  }
  decoding_.reset();  // the file is closed as soon as it is read
  return result;
}

AudioDecoder::Result AudioDecoder::decodeFile(const std::string& path, int sampleRate, int channels,
                                              const std::atomic<bool>* cancel) {
  AudioDecoder decoder(sampleRate, channels);
  if (!decoder.open(path)) {
    Result result;
    result.error = decoder.error();
    return result;
  }
  return decoder.decode(cancel);
}

}  // namespace engine
