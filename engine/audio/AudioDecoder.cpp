#include "engine/audio/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace engine {

namespace {

std::string avError(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

struct FormatCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrCloser {
  void operator()(SwrContext* c) const { swr_free(&c); }
};
struct PacketCloser {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameCloser {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// Decoding state of one file; each step returns false with `error` set.
class Decoding {
 public:
  Decoding(int rate, int channels) : rate_(rate), channels_(channels) {}

  bool open(const std::string& path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", AudioDecoder::kAllowedFormats, 0);
    AVFormatContext* raw = nullptr;
    // "file:" keeps FFmpeg from reading a protocol name out of a folder name with a colon.
    const std::string url = "file:" + path;
    const int rc = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) return fail("cannot open: " + avError(rc));
    format_.reset(raw);
    if (const int r = avformat_find_stream_info(raw, nullptr); r < 0)
      return fail("no stream info: " + avError(r));
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return fail("no audio stream");
    codec_.reset(avcodec_alloc_context3(codec));
    if (!codec_) return fail("out of memory");
    if (avcodec_parameters_to_context(codec_.get(), raw->streams[stream_]->codecpar) < 0) {
      return fail("bad codec parameters");
    }
    if (const int r = avcodec_open2(codec_.get(), codec, nullptr); r < 0)
      return fail("cannot decode: " + avError(r));
    if (codec_->sample_rate <= 0) return fail("no sample rate");
    return true;
  }

  bool run(SoundBuffer& out) {
    out_ = &out;
    out.sampleRate = rate_;
    out.channels = channels_;
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    if (!packet || !frame) return fail("out of memory");
    reserveForDuration(out);
    int rc = 0;
    while ((rc = av_read_frame(format_.get(), packet.get())) >= 0) {
      if (packet->stream_index == stream_) {
        if (!sendAndReceive(packet.get(), frame.get(), out)) return false;
      }
      av_packet_unref(packet.get());
    }
    if (rc != AVERROR_EOF) return fail("read error: " + avError(rc));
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
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
      seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    } else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
      seconds = static_cast<double>(format_->duration) / AV_TIME_BASE;
    }
    if (seconds <= 0 || seconds > AudioDecoder::kMaxSeconds) return;
    const double frames = seconds * rate_ * 1.01 + 1024;
    out.samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels_));
  }

  bool sendAndReceive(AVPacket* packet, AVFrame* frame, SoundBuffer& out) {
    int rc = avcodec_send_packet(codec_.get(), packet);
    if (rc < 0 && rc != AVERROR_EOF) {
      // A damaged packet: skip it, as players do, rather than reject the whole sound.
      return true;
    }
    while ((rc = avcodec_receive_frame(codec_.get(), frame)) >= 0) {
      const bool ok = ensureResampler(frame) &&
                      convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples, out);
      av_frame_unref(frame);
      if (!ok) return false;
    }
    if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) return fail("decode error: " + avError(rc));
    return true;
  }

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
      av_channel_layout_copy(&in, &frame->ch_layout);
    } else {
      const int n =
          frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : codec_->ch_layout.nb_channels;
      if (n <= 0) return fail("no channels");
      av_channel_layout_default(&in, n);
    }
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, channels_);
    SwrContext* raw = nullptr;
    const int rc =
        swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_FLT, rate_, &in,
                            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || !raw) return fail("cannot convert: " + avError(rc));
    resampler_.reset(raw);
    if (const int r = swr_init(raw); r < 0) return fail("cannot convert: " + avError(r));
    return true;
  }

  bool convert(const uint8_t** input, int inputFrames, SoundBuffer& out) {
    const int room = swr_get_out_samples(resampler_.get(), inputFrames);
    if (room < 0) return fail("cannot convert");
    if (room == 0) return true;
    const size_t before = out.samples.size();
    const size_t limit =
        static_cast<size_t>(AudioDecoder::kMaxSeconds * rate_) * static_cast<size_t>(channels_);
    if (before + static_cast<size_t>(room) * static_cast<size_t>(channels_) > limit) {
      return fail("longer than the longest sound accepted");
    }
    out.samples.resize(before + static_cast<size_t>(room) * static_cast<size_t>(channels_));
    uint8_t* target = reinterpret_cast<uint8_t*>(out.samples.data() + before);
    const int made = swr_convert(resampler_.get(), &target, room, input, inputFrames);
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
  std::unique_ptr<AVFormatContext, FormatCloser> format_;
  std::unique_ptr<AVCodecContext, CodecCloser> codec_;
  std::unique_ptr<SwrContext, SwrCloser> resampler_;
  int inFormat_ = -1;
  int inRate_ = 0;
  int inChannels_ = 0;
  SoundBuffer* out_ = nullptr;
  std::string error_;
};

}  // namespace

AudioDecoder::Result AudioDecoder::decodeFile(const std::string& path, int sampleRate, int channels) {
  Result result;
  if (sampleRate <= 0 || channels <= 0 || channels > 8) {
    result.error = "bad output format";
    return result;
  }
  av_log_set_level(AV_LOG_QUIET);  // failures are reported through the result, once
  Decoding decoding(sampleRate, channels);
  if (!decoding.open(path) || !decoding.run(result.buffer)) {
    result.error = decoding.error();
    result.buffer = SoundBuffer{};
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace engine
