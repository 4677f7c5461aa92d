/*
 * Speaks a line of text by running Festival's text2wave as a child process and turns the WAV it
 * leaves into a clip at the generator's rate. Text and voice settings go out through temporary
 * files, and the sound comes back through a third. The samples are then parsed, resampled and
 * checked for silence. Each stage needs the one before it to have succeeded, and a failure at any
 * of them ends the call with false.
 */
#include "AudioSpeech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

extern char** environ;

namespace assetgen {

namespace {

// The top byte is widened to unsigned before its shift, so a set high bit does not land in the
// sign of an int. The bytes 44 AC 00 00 (hex) give 44100.
uint32_t le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// A private temporary file with the given suffix that removes itself.
struct TempFile {
  std::string path;
  explicit TempFile(const char* suffix) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumi-voice-XXXXXX").string() + suffix;
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // The suffix length tells mkstemps where the X's end. The call creates the file, so the name
    // is already taken when the child process opens it; only the name is kept, and on failure the
    // path stays empty, which callers must check.
    const int fd = mkstemps(buf.data(), static_cast<int>(std::strlen(suffix)));
    if (fd >= 0) {
      close(fd);
      path = buf.data();
    }
  }
  ~TempFile() {
    if (!path.empty()) std::remove(path.c_str());
  }
  bool write(const std::string& text) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
  }
};

// Runs text2wave with exactly these arguments and waits for it; true when it exited with 0.
// Its chatter goes to /dev/null: a failure is judged by the exit status and the WAV it leaves.
bool runFestival(const std::vector<std::string>& args) {
  // These pointers lead into the strings of `args`, which must outlive the spawn, and the list has
  // to end with a null pointer.
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "text2wave", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number instead of setting errno, hence strerror on rc.
  if (rc != 0) {
    std::fprintf(stderr,
                 "assetgen: cannot start Festival's text2wave (%s); install it with scripts/setup.sh\n",
                 std::strerror(rc));
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait; trying again keeps the child from being left unreaped and its
  // WAV from being read half written.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr,
                 "assetgen: Festival failed (status %d); is its voice festvox-us-slt-hts installed? "
                 "(scripts/setup.sh)\n",
                 status);
    return false;
  }
  return true;
}

}  // namespace

// Walks the RIFF chunks until it meets the sample data. The format chunk must come first, as the
// data cannot be interpreted without it; only 16-bit PCM is accepted, and of several channels only
// the first is kept.
bool AudioSpeech::readWav(const std::vector<uint8_t>& bytes, std::vector<float>& samples, int& rate) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;
  int channels = 0, bits = 0, format = 0;
  rate = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    const size_t available = bytes.size() - pos - 8;
    // A writer that streams may leave a placeholder size: never read past the real end.
    const size_t size = std::min<size_t>(le32(chunk + 4), available);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = le16(chunk + 8);
      channels = le16(chunk + 10);
      rate = static_cast<int>(le32(chunk + 12));
      bits = le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (format != 1 || bits != 16 || channels < 1 || rate <= 0) return false;
      const size_t frames = size / (2 * channels);
      samples.resize(frames);
      // A stereo frame is 4 bytes, so frame 3 starts 12 bytes into the data. Dividing by 32768
      // maps 16384 to 0.5 and keeps the lowest value at exactly -1.
      for (size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(le16(chunk + 8 + i * 2 * channels));
        samples[i] = v / 32768.0f;
      }
      return true;
    }
    // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5 advances
    // 8 + 5 + 1 = 14 bytes.
    pos += 8 + size + (size & 1);
  }
  return false;
}

// Converts the whole clip in one call and then flushes the filter. The output is cleared first, so
// after a failed set-up it is empty; input already at the clip rate is copied as it is.
bool AudioSpeech::resample(const std::vector<float>& in, int fromRate, AudioClip& out) {
  out.samples().clear();
  if (fromRate == AudioClip::kRate) {
    out.samples() = in;
    return true;
  }
  AVChannelLayout mono;
  av_channel_layout_default(&mono, 1);
  SwrContext* swr = nullptr;
  if (swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_FLT, AudioClip::kRate, &mono, AV_SAMPLE_FMT_FLT,
                          fromRate, 0, nullptr) < 0 ||
      swr_init(swr) < 0) {
    swr_free(&swr);
    std::fprintf(stderr, "assetgen: cannot set up resampling from %d Hz\n", fromRate);
    return false;
  }
  const int capacity = static_cast<int>(swr_get_out_samples(swr, static_cast<int>(in.size()))) + 256;
  std::vector<float> buffer(capacity);
  uint8_t* outPlanes[] = {reinterpret_cast<uint8_t*>(buffer.data())};
  const uint8_t* inPlanes[] = {reinterpret_cast<const uint8_t*>(in.data())};
  int made = swr_convert(swr, outPlanes, capacity, inPlanes, static_cast<int>(in.size()));
  if (made >= 0) {
    out.samples().assign(buffer.begin(), buffer.begin() + made);
    // A null input asks for what the filter still holds; without this the end of the word would be
    // cut. The buffer can be reused because the first part has already been copied out.
    made = swr_convert(swr, outPlanes, capacity, nullptr, 0);  // the tail still inside the filter
    if (made > 0) out.samples().insert(out.samples().end(), buffer.begin(), buffer.begin() + made);
  }
  swr_free(&swr);
  return made >= 0;
}

// Builds the Scheme that Festival evaluates before speaking: it selects the voice, then appends
// the style's three values to the engine parameters. Half tones of 2 come out as "-fm" 2.00.
std::string AudioSpeech::voiceSettings(const VoiceStyle& style) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "(voice_cmu_us_slt_arctic_hts)\n"
                "(set! hts_engine_params (append hts_engine_params (list (list \"-fm\" %.2f) "
                "(list \"-a\" %.3f) (list \"-r\" %.3f))))\n",
                style.halfTones, style.allPass, style.speed);
  return buf;
}

bool AudioSpeech::speak(const std::string& text, const VoiceStyle& style, AudioClip& out) {
  // All three files exist until this function returns, and their destructors remove them on every
  // path out. The WAV starts empty, so a run that writes nothing fails in readWav.
  TempFile words(".txt"), settings(".scm"), wav(".wav");
  if (words.path.empty() || settings.path.empty() || wav.path.empty() || !words.write(text + "\n") ||
      !settings.write(voiceSettings(style))) {
    std::fprintf(stderr, "assetgen: cannot write the temporary files for speech\n");
    return false;
  }
  // The first element is the program's own name, as argv[0]. The words travel in a file, so quotes
  // or dashes in them are not taken for options.
  if (!runFestival({"text2wave", "-eval", settings.path, "-o", wav.path, words.path})) return false;
  std::ifstream in(wav.path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples;
  int rate = 0;
  if (!readWav(bytes, samples, rate)) {
    std::fprintf(stderr, "assetgen: Festival wrote no readable WAV for \"%s\"\n", text.c_str());
    return false;
  }
  if (!resample(samples, rate, out)) return false;
  // A well-formed WAV can still hold silence, which the parser accepts; a peak under a thousandth
  // of full scale counts as nothing said.
  if (out.peak() < 1e-3f) {
    std::fprintf(stderr, "assetgen: Festival said nothing for \"%s\"\n", text.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen
