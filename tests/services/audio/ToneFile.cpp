/*
 * Synthesises a sine tone and encodes it straight into a sound file through FFmpeg. writeTone
 * finds the encoder and the container, opens both, writes the header and then feeds the encoder
 * one chunk of samples at a time. After a chunk, and again after the final flush, drain moves the
 * finished packets into the file. The header must come before the packets and the flush before the
 * trailer.
 */
#include "services/audio/ToneFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>

namespace servicestest {

namespace {

// An empty text covers two normal endings: EAGAIN, when the encoder wants more samples, and EOF,
// when a flushed encoder has given up its last packet. That lets one loop serve both the chunks
// and the flush.
std::string drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
  for (;;) {
    const int rc = avcodec_receive_packet(codec, packet);
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return {};
    if (rc < 0) return "receive_packet failed";
    // Packets come out in ticks of one sample, but writing the header may have given the stream
    // another time base, so the times are converted to the one now in force.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (av_interleaved_write_frame(format, packet) < 0) return "write_frame failed";
  }
}

}  // namespace

std::string writeTone(const std::string& path, const ToneSpec& tone) {
  const AVCodec* encoder = avcodec_find_encoder_by_name(tone.encoder);
  if (!encoder) return std::string("no encoder ") + tone.encoder;
  AVFormatContext* format = nullptr;
  if (avformat_alloc_output_context2(&format, nullptr, tone.muxer, path.c_str()) < 0) return "no muxer";
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::string error;
  // Captures the pointers by reference, so it frees whatever they hold when it runs. The file is
  // closed first because the context that holds its handle goes last.
  auto cleanup = [&] {
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  };

  codec->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
  codec->sample_rate = tone.sampleRate;
  av_channel_layout_default(&codec->ch_layout, tone.channels);
  codec->bit_rate = 0;  // the encoder's own default quality suits every rate and channel count
  codec->time_base = AVRational{1, tone.sampleRate};
  if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // The sample loop writes one plane of floats per channel, so an encoder whose first listed
  // format is anything else is turned away here.
  if (codec->sample_fmt != AV_SAMPLE_FMT_FLTP) {
    cleanup();
    return "encoder wants another sample format";
  }
  if (avcodec_open2(codec, encoder, nullptr) < 0) {
    cleanup();
    return "cannot open encoder";
  }
  AVStream* stream = avformat_new_stream(format, nullptr);
  avcodec_parameters_from_context(stream->codecpar, codec);
  stream->time_base = codec->time_base;
  if (avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 ||
      avformat_write_header(format, nullptr) < 0) {
    cleanup();
    return "cannot write header";
  }
  // A frame size of 0 means the encoder takes any length. With chunks of 1024, a tone of 22050
  // frames makes 21 full chunks and a last one of 546.
  const int chunk = codec->frame_size > 0 ? codec->frame_size : 1024;
  for (int done = 0; done < tone.frames && error.empty();) {
    const int n = std::min(chunk, tone.frames - done);
    frame->nb_samples = n;
    frame->format = codec->sample_fmt;
    frame->sample_rate = tone.sampleRate;
    av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
    if (av_frame_get_buffer(frame, 0) < 0) {
      error = "no frame buffer";
      break;
    }
    for (int c = 0; c < tone.channels; ++c) {
      auto* plane = reinterpret_cast<float*>(frame->data[c]);
      for (int i = 0; i < n; ++i) {
        // The phase counts from the start of the tone, not of the chunk, so the wave runs on
        // without a click between chunks.
        plane[i] =
            static_cast<float>(tone.amplitude * std::sin(2.0 * M_PI * 440.0 * (done + i) / tone.sampleRate));
      }
    }
    frame->pts = done;
    if (avcodec_send_frame(codec, frame) < 0) error = "send_frame failed";
    // Unref also resets the frame's fields, which is why they are filled in again on every round.
    av_frame_unref(frame);
    if (error.empty()) error = drain(codec, format, stream, packet);
    done += n;
  }
  // A null frame tells the encoder that the input is over, so it releases the samples it still
  // holds back.
  if (error.empty() && avcodec_send_frame(codec, nullptr) >= 0) error = drain(codec, format, stream, packet);
  if (error.empty() && av_write_trailer(format) < 0) error = "cannot write trailer";
  cleanup();
  return error;
}

}  // namespace servicestest
