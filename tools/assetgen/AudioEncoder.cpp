#include "AudioEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace assetgen {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::string avError(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

// Owns everything one encoding opens, so every early return closes the file and frees FFmpeg's
// objects.
struct EncodeSession {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  AVStream* stream = nullptr;

  ~EncodeSession() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Moves every packet the encoder has ready into the file.
  int drain() {
    for (;;) {
      int rc = avcodec_receive_packet(codec, packet);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
      if (rc < 0) return rc;
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      rc = av_interleaved_write_frame(format, packet);
      if (rc < 0) return rc;
    }
  }
};

// Ogg Vorbis straight through libvorbis and libogg. A file written by FFmpeg 5.1's Ogg muxer through
// its libvorbis wrapper decodes with FFmpeg one short block (128 samples) short of what was
// encoded, while libvorbisfile reads it whole: a click at the seam of every loop in the game,
// whose decoder is FFmpeg. Written here, both decoders read back the exact length.
bool writeOggVorbis(const AudioClip& clip, const std::string& path) {
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), what);
    return false;
  };
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail("cannot open for writing");
  vorbis_info info;
  vorbis_info_init(&info);
  // Quality 0.4 (about 100 kbit/s for mono at 44.1 kHz): clean for voices and bright effects.
  if (vorbis_encode_init_vbr(&info, 1, AudioClip::kRate, 0.4f) != 0) {
    vorbis_info_clear(&info);
    std::fclose(file);
    return fail("libvorbis refused the settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "Lumi Salon assetgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x4c756d69);  // any serial number will do; a fixed one keeps rebuilds identical

  bool ok = true;
  auto writePage = [&](const ogg_page& page) {
    ok = ok && std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) writePage(page);  // audio starts on a fresh page

  const auto& samples = clip.samples();
  const size_t chunk = 1024;
  bool ended = false;
  for (size_t pos = 0; !ended;) {
    const size_t take = std::min(chunk, samples.size() - pos);
    if (take > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(take));
      for (size_t i = 0; i < take; ++i) buffer[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp, static_cast<int>(take));
      pos += take;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        // The first audio packet gets a page of its own: a short sound would otherwise fit on one
        // page that starts and ends the stream, and FFmpeg's demuxer then misplaces its start.
        const bool firstAudio = packet.packetno == 3;
        while (firstAudio ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
          writePage(page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    if (take == 0 && !ended) {
      while (ogg_stream_flush(&stream, &page)) writePage(page);
      ended = true;
    }
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (std::fclose(file) != 0) ok = false;
  return ok ? true : fail("writing failed");
}

}  // namespace

bool AudioEncoder::containerFor(const std::string& assetName, Container& out) {
  if (endsWith(assetName, ".ogg")) {
    out = Container::OggVorbis;
    return true;
  }
  if (endsWith(assetName, ".m4a")) {
    out = Container::Mp4Aac;
    return true;
  }
  return false;
}

bool AudioEncoder::write(const AudioClip& clip, const std::string& path, Container container) {
  auto fail = [&](const char* what, int code) {
    std::fprintf(stderr, "assetgen: %s: %s%s%s\n", path.c_str(), what, code ? ": " : "",
                 code ? avError(code).c_str() : "");
    return false;
  };
  if (clip.size() == 0) return fail("refusing to write an empty sound", 0);
  if (container == Container::OggVorbis) return writeOggVorbis(clip, path);

  av_log_set_level(AV_LOG_ERROR);  // the encoders' statistics are noise in a build log
  EncodeSession s;
  // "file:" keeps FFmpeg from reading a protocol out of an unusual folder name.
  const std::string url = "file:" + path;
  int rc = avformat_alloc_output_context2(&s.format, nullptr, "mp4", url.c_str());
  if (rc < 0 || !s.format) return fail("no output format", rc);
  const AVCodec* encoder = avcodec_find_encoder_by_name("aac");
  if (!encoder) return fail("FFmpeg has no aac encoder", 0);
  s.stream = avformat_new_stream(s.format, nullptr);
  s.codec = avcodec_alloc_context3(encoder);
  if (!s.stream || !s.codec) return fail("out of memory", 0);

  s.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  s.codec->sample_rate = AudioClip::kRate;
  av_channel_layout_default(&s.codec->ch_layout, 1);
  s.codec->bit_rate = 96000;
  s.codec->time_base = AVRational{1, AudioClip::kRate};
  if (s.format->oformat->flags & AVFMT_GLOBALHEADER) s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  rc = avcodec_open2(s.codec, encoder, nullptr);
  if (rc < 0) return fail("cannot open the encoder", rc);
  rc = avcodec_parameters_from_context(s.stream->codecpar, s.codec);
  if (rc < 0) return fail("cannot set stream parameters", rc);
  s.stream->time_base = s.codec->time_base;

  rc = avio_open(&s.format->pb, url.c_str(), AVIO_FLAG_WRITE);
  if (rc < 0) return fail("cannot open for writing", rc);
  rc = avformat_write_header(s.format, nullptr);
  if (rc < 0) return fail("cannot write the header", rc);

  s.frame = av_frame_alloc();
  s.packet = av_packet_alloc();
  if (!s.frame || !s.packet) return fail("out of memory", 0);
  const bool variableFrames = encoder->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
  const bool smallLast = encoder->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
  const int frameSize = (s.codec->frame_size > 0 && !variableFrames) ? s.codec->frame_size : 1024;

  const auto& samples = clip.samples();
  for (size_t pos = 0; pos < samples.size(); pos += frameSize) {
    const size_t take = std::min<size_t>(frameSize, samples.size() - pos);
    const int count = (take < static_cast<size_t>(frameSize) && !smallLast && !variableFrames)
                          ? frameSize
                          : static_cast<int>(take);
    av_frame_unref(s.frame);
    s.frame->nb_samples = count;
    s.frame->format = s.codec->sample_fmt;
    s.frame->sample_rate = s.codec->sample_rate;
    rc = av_channel_layout_copy(&s.frame->ch_layout, &s.codec->ch_layout);
    if (rc < 0) return fail("cannot set the channel layout", rc);
    rc = av_frame_get_buffer(s.frame, 0);
    if (rc < 0) return fail("cannot allocate a frame", rc);
    float* out = reinterpret_cast<float*>(s.frame->data[0]);
    for (int i = 0; i < count; ++i) {
      const float v = static_cast<size_t>(i) < take ? samples[pos + i] : 0.0f;
      out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    s.frame->pts = static_cast<int64_t>(pos);
    rc = avcodec_send_frame(s.codec, s.frame);
    if (rc < 0) return fail("encoding failed", rc);
    rc = s.drain();
    if (rc < 0) return fail("writing failed", rc);
  }
  rc = avcodec_send_frame(s.codec, nullptr);
  if (rc < 0) return fail("cannot flush the encoder", rc);
  rc = s.drain();
  if (rc < 0) return fail("writing failed", rc);
  rc = av_write_trailer(s.format);
  if (rc < 0) return fail("cannot finish the file", rc);
  return true;
}

}  // namespace assetgen
