#include "engine/audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS  // the stdio callbacks the header defines are not used here
#include <vorbis/vorbisfile.h>

#include <cmath>

#include "engine/dynload/LibrarySet.h"

namespace engine {

namespace {

// libvorbisfile is opened by the first decode rather than linked, as FFmpeg is, so the package's
// dependencies come from the one list of libraries opened at run time.
#define LUMI_VORBISFILE_FUNCTIONS(X) \
  X(ov_clear)                        \
  X(ov_fopen)                        \
  X(ov_info)                         \
  X(ov_pcm_total)                    \
  X(ov_read_float)                   \
  X(ov_streams)

static_assert(runtime::vorbisfile.major == 3, "libvorbisfile's interface is version 3");

struct VorbisFile {
#define LUMI_SLOT(function) decltype(&::function) function = nullptr;
  LUMI_VORBISFILE_FUNCTIONS(LUMI_SLOT)
#undef LUMI_SLOT
  LibrarySet libraries{"libvorbisfile", {runtime::vorbisfile.soname}};

  VorbisFile() {
#define LUMI_BIND(function) libraries.bind(0, #function, function);
    LUMI_VORBISFILE_FUNCTIONS(LUMI_BIND)
#undef LUMI_BIND
  }
  bool usable() const { return libraries.usable(); }
};

// Loaded once, by whichever thread decodes first; never unloaded.
const VorbisFile& vorbisFile() {
  static const VorbisFile loaded;
  return loaded;
}

std::string vorbisError(long code) {
  switch (code) {
    case OV_EREAD:
      return "read error";
    case OV_EBADLINK:
      return "damaged stream";
    case OV_EFAULT:
      return "decoder fault";
    case OV_EINVAL:
      return "damaged stream headers";
    default:
      return "decode error " + std::to_string(code);
  }
}

// Frames asked for per read: libvorbisfile hands out at most one packet's worth at a time anyway.
constexpr int kReadFrames = 4096;
// Holes (a page lost or damaged) in a row before a stream counts as broken rather than scratched:
// a player skips a few, and a file of nothing but holes must not spin the worker.
constexpr int kMaxHolesInARow = 64;

}  // namespace

struct VorbisDecoder::File {
  OggVorbis_File vf{};
  bool open = false;
  ~File() {
    if (open) vorbisFile().ov_clear(&vf);
  }
};

VorbisDecoder::VorbisDecoder(int sampleRate, int channels) : rate_(sampleRate), channels_(channels) {}

VorbisDecoder::~VorbisDecoder() = default;

void VorbisDecoder::preload() { vorbisFile(); }

int16_t VorbisDecoder::toSample(float value) {
  // Scaling by 2^15 is exact in floats; lrintf rounds half to even, as the conversion's SIMD does.
  const long scaled = std::lrintf(value * 32768.0f);
  return static_cast<int16_t>(scaled < -32768 ? -32768 : scaled > 32767 ? 32767 : scaled);
}

VorbisDecoder::Opened VorbisDecoder::open(const std::string& path) {
  file_.reset();
  error_.clear();
  if (!vorbisFile().usable()) return Opened::Declined;
  auto file = std::make_unique<File>();
  // A file libvorbisfile cannot open (not Vorbis, headers cut or broken) is left to FFmpeg, which
  // reads the other codecs in Ogg and says of a broken file what it always said.
  if (vorbisFile().ov_fopen(path.c_str(), &file->vf) != 0) return Opened::Declined;
  file->open = true;
  const long links = vorbisFile().ov_streams(&file->vf);
  if (links <= 0) return Opened::Declined;
  for (long link = 0; link < links; ++link) {
    const vorbis_info* info = vorbisFile().ov_info(&file->vf, static_cast<int>(link));
    if (!info || info->rate != rate_) return Opened::Declined;  // resampling is FFmpeg's
    const bool same = info->channels == channels_;
    const bool monoToStereo = info->channels == 1 && channels_ == 2;
    if (!same && !monoToStereo) return Opened::Declined;
  }
  file_ = std::move(file);
  return Opened::Yes;
}

bool VorbisDecoder::decode(SoundBuffer& out, double maxSeconds, const std::atomic<bool>* cancel) {
  out = SoundBuffer{};
  out.sampleRate = rate_;
  out.channels = channels_;
  const auto fail = [&](std::string why) {
    error_ = std::move(why);
    out.samples = {};
    file_.reset();
    return false;
  };
  if (!file_) return fail(error_.empty() ? "not opened" : error_);
  const VorbisFile& lib = vorbisFile();
  OggVorbis_File* vf = &file_->vf;
  const size_t limit = static_cast<size_t>(maxSeconds * rate_);
  // The exact length is known from the last page: room for all of it at once, so the samples are
  // never copied while growing.
  const ogg_int64_t total = lib.ov_pcm_total(vf, -1);
  if (total > 0 && static_cast<size_t>(total) <= limit)
    out.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels_));
  int holes = 0;
  for (;;) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return fail("cancelled");
    float** pcm = nullptr;
    int link = 0;
    const long got = lib.ov_read_float(vf, &pcm, kReadFrames, &link);
    if (got == 0) break;
    if (got == OV_HOLE) {
      if (++holes > kMaxHolesInARow) return fail("damaged stream");
      continue;
    }
    if (got < 0) return fail(vorbisError(got));
    holes = 0;
    const vorbis_info* info = lib.ov_info(vf, link);
    if (!info) return fail("damaged stream");
    const size_t frames = static_cast<size_t>(got);
    if (out.frames() + frames > limit) return fail("longer than the longest sound accepted");
    const size_t at = out.samples.size();
    out.samples.resize(at + frames * static_cast<size_t>(channels_));
    int16_t* target = out.samples.data() + at;
    if (info->channels == channels_) {
      for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels_; ++c) *target++ = toSample(pcm[c][i]);
    } else {  // one channel to two, the only other shape open() accepts
      for (size_t i = 0; i < frames; ++i) {
        const int16_t sample = toSample(pcm[0][i] * kMonoToStereoGain);
        *target++ = sample;
        *target++ = sample;
      }
    }
  }
  file_.reset();  // the file is closed as soon as it is read
  if (out.samples.empty()) return fail("no audio in the file");
  if (out.samples.capacity() > out.samples.size() + out.samples.size() / 16) out.samples.shrink_to_fit();
  return true;
}

}  // namespace engine
