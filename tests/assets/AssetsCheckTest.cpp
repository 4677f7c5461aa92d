// The build's Resources/ against the list of every file the game names (tests/fixtures/assets.txt):
// each picture must load, each sound decode to real, audible samples in the container its name
// promises, each property list parse, each font name resolve to a face. Each goes through the
// engine's own loader (texture cache, audio decoder, property-list and particle readers, font map
// and face library), so what passes here is what the game will load. Failures name every file at
// fault at once, so one run shows the whole gap.
//
// Beyond "it decodes", the data files are checked for what the scenes rely on: particle files
// carry every key the particle loader reads and name a texture that exists, one-shot effects end
// by themselves, and every translation is present and written in its language's script.
#include <ebur128.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/base/Ref.h"
#include "engine/data/PropertyList.h"
#include "engine/files/FileUtils.h"
#include "engine/label/FontLibrary.h"
#include "engine/label/FontMap.h"
#include "engine/particle/ParticleConfig.h"
#include "engine/render/TextureCache.h"

namespace fs = std::filesystem;

namespace {

struct AssetList {
  std::vector<std::string> files;  // every named file, in list order
  std::vector<std::string> fonts;  // font names ("font: NAME" lines)

  std::vector<std::string> withSuffix(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& f : files)
      if (f.size() >= suffix.size() && f.compare(f.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(f);
    return out;
  }
};

// The list's format: "#" comments, ".png"-style headings, one file name a line (names may hold
// spaces, even before the extension), and "font: NAME" lines.
AssetList readAssetList(const fs::path& path) {
  AssetList list;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#' || line[0] == '.') continue;
    if (line.rfind("font: ", 0) == 0) {
      list.fonts.push_back(line.substr(6));
    } else {
      list.files.push_back(line);
    }
  }
  return list;
}

std::string joinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += "\n  \"" + n + "\"";
  return out;
}

const fs::path kResources = LUMI_BUILD_RESOURCES;

class AssetsCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    av_log_set_level(AV_LOG_ERROR);
    list_ = readAssetList(fs::path(LUMI_TEST_FIXTURES) / "assets.txt");
  }
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(kResources))
        << "no generated assets at " << kResources << ": configure with -DLUMI_ASSETS=ON and build";
  }
  static AssetList list_;
};
AssetList AssetsCheck::list_;

// ---- audio ---------------------------------------------------------------------------------------

// The container and codec of a sound file as FFmpeg sees them ("ogg"/"vorbis", "mov,mp4,..."/"aac"),
// or empty strings when it cannot tell.
void probeSound(const fs::path& path, std::string& container, std::string& codec) {
  AVFormatContext* format = nullptr;
  const std::string url = "file:" + path.string();
  if (avformat_open_input(&format, url.c_str(), nullptr, nullptr) < 0) return;
  const AVCodec* decoder = nullptr;
  if (avformat_find_stream_info(format, nullptr) >= 0 &&
      av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0) >= 0 && decoder) {
    container = format->iformat->name;
    codec = decoder->name;
  }
  avformat_close_input(&format);
}

// Sounds go through the engine's own decoder (mono at 44.1 kHz here), so "decodes" means what the
// game will play.
engine::AudioDecoder::Result decodeSound(const fs::path& path) {
  return engine::AudioDecoder::decodeFile(path.string(), 44100, 1);
}

float peakOf(const std::vector<int16_t>& s) {
  float p = 0.0f;
  for (int16_t v : s) p = std::max(p, std::fabs(engine::SoundBuffer::toFloat(v)));
  return p;
}

TEST_F(AssetsCheck, EverySoundDecodesToAudibleSamplesInItsPromisedFormat) {
  std::vector<std::string> bad;
  int checked = 0;
  for (const std::string& suffix : {std::string(".ogg"), std::string(".m4a")}) {
    for (const auto& name : list_.withSuffix(suffix)) {
      ++checked;
      const fs::path path = kResources / name;
      if (!fs::exists(path)) {
        bad.push_back(name + " (missing)");
        continue;
      }
      const auto decoded = decodeSound(path);
      std::string container, codec;
      probeSound(path, container, codec);
      const bool ogg = suffix == ".ogg";
      if (!decoded.ok) {
        bad.push_back(name + " (" + decoded.error + ")");
      } else if (decoded.buffer.frames() == 0) {
        bad.push_back(name + " (decodes to no samples)");
      } else if (peakOf(decoded.buffer.samples) < 0.05f) {
        bad.push_back(name + " (nearly silent)");
      } else if (ogg && (container != "ogg" || codec != "vorbis")) {
        bad.push_back(name + " (not Ogg Vorbis: " + container + "/" + codec + ")");
      } else if (!ogg && (container.find("mp4") == std::string::npos || codec != "aac")) {
        bad.push_back(name + " (not AAC in MP4: " + container + "/" + codec + ")");
      }
    }
  }
  EXPECT_GT(checked, 0) << "the asset list names no sound";
  EXPECT_TRUE(bad.empty()) << bad.size() << " sound(s) at fault:" << joinNames(bad);
}

// The game's sounds play without FFmpeg's demuxers and resampler at the mixer's rate (stereo at
// 44.1 kHz): the Ogg files through libvorbisfile, to the frame what FFmpeg made of them and within
// one step in every sample; the ".m4a" ones through libavcodec alone, sample for sample.
TEST_F(AssetsCheck, EverySoundDecodesAsFfmpegDecodedIt) {
  std::vector<std::string> bad;
  for (const auto& [suffix, decoder, tolerance] :
       {std::tuple<std::string, std::string, int>{".ogg", "libvorbisfile", 1},
        std::tuple<std::string, std::string, int>{".m4a", "libavcodec", 0}}) {
    for (const auto& name : list_.withSuffix(suffix)) {
      const std::string path = (kResources / name).string();
      engine::AudioDecoder best(44100, 2), ffmpeg(44100, 2, engine::AudioDecoder::Route::FfmpegOnly);
      if (!best.open(path) || !ffmpeg.open(path)) {
        bad.push_back(name + " (does not open)");
        continue;
      }
      if (best.decoderName() != decoder) bad.push_back(name + " (through " + best.decoderName() + ")");
      const auto a = best.decode(), b = ffmpeg.decode();
      if (!a.ok || !b.ok || a.buffer.samples.size() != b.buffer.samples.size()) {
        bad.push_back(name + " (" + std::to_string(a.buffer.frames()) + " frames, FFmpeg " +
                      std::to_string(b.buffer.frames()) + ")");
        continue;
      }
      for (size_t i = 0; i < a.buffer.samples.size(); ++i) {
        if (std::abs(a.buffer.samples[i] - b.buffer.samples[i]) > tolerance) {
          bad.push_back(name + " (sample " + std::to_string(i) + " differs)");
          break;
        }
      }
    }
  }
  EXPECT_TRUE(bad.empty()) << bad.size() << " sound(s) at fault:" << joinNames(bad);
}

// The music loops for the life of the process, so it must be a proper piece of about 30 s; the
// effects play on taps and must stay short.
TEST_F(AssetsCheck, MusicIsAboutHalfAMinuteAndEffectsAreShort) {
  const auto music = decodeSound(kResources / "mg_bg.ogg");
  ASSERT_TRUE(music.ok) << music.error;
  EXPECT_NEAR(music.buffer.seconds(), 30.0, 1.0);
  std::vector<std::string> tooLong;
  for (const std::string& suffix : {std::string(".ogg"), std::string(".m4a")}) {
    for (const auto& name : list_.withSuffix(suffix)) {
      if (name == "mg_bg.ogg") continue;
      const auto s = decodeSound(kResources / name);
      if (s.ok && s.buffer.seconds() > 6.0)
        tooLong.push_back(name + " (" + std::to_string(s.buffer.seconds()) + " s)");
    }
  }
  EXPECT_TRUE(tooLong.empty()) << "effects longer than 6 s:" << joinNames(tooLong);
}

float rmsOf(const std::vector<int16_t>& s, size_t from, size_t count) {
  double sum = 0.0;
  for (size_t i = from; i < from + count && i < s.size(); ++i) {
    const double v = engine::SoundBuffer::toFloat(s[i]);
    sum += v * v;
  }
  return count ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}

// The music and the laser's hum are played looping with no stop in sight: a fade at either end
// would be heard as a gap each time round, and a jump between the last and first sample as a click.
TEST_F(AssetsCheck, EndlessLoopsJoinWithoutGapOrClick) {
  for (const char* name : {"mg_bg.ogg", "laser.ogg"}) {
    const auto s = decodeSound(kResources / name);
    ASSERT_TRUE(s.ok) << name << ": " << s.error;
    const auto& x = s.buffer.samples;
    ASSERT_GT(x.size(), 4410u) << name << " is too short to loop";
    const size_t window = 44100 / 50;  // 20 ms
    EXPECT_GT(rmsOf(x, 0, window), 0.005f) << name << " starts faded in";
    EXPECT_GT(rmsOf(x, x.size() - window, window), 0.005f) << name << " ends faded out";
    EXPECT_LT(std::fabs(engine::SoundBuffer::toFloat(x.back()) - engine::SoundBuffer::toFloat(x.front())),
              0.3f)
        << name << " clicks at the loop point";
  }
}

// The voice lines are levelled by loudness when they are made (their recipe in the generator's
// stamp file says "|lufs TARGET"). Measured again here from the encoded files as the game decodes
// them, every line must still sound equally loud: within 1 LU of its target. The table printed is
// the contact list of the lines' loudness.
double loudnessOf(const engine::SoundBuffer& sound) {
  ebur128_state* state = ebur128_init(1, 44100, EBUR128_MODE_I);
  if (!state) return -HUGE_VAL;
  std::vector<float> samples;
  for (int16_t v : sound.samples) samples.push_back(engine::SoundBuffer::toFloat(v));
  samples.resize(std::max<size_t>(samples.size(), 44100 * 4 / 10), 0.0f);  // one whole 0.4 s block
  double lufs = -HUGE_VAL;
  if (ebur128_add_frames_float(state, samples.data(), samples.size()) != EBUR128_SUCCESS ||
      ebur128_loudness_global(state, &lufs) != EBUR128_SUCCESS)
    lufs = -HUGE_VAL;
  ebur128_destroy(&state);
  return lufs;
}

TEST_F(AssetsCheck, VoiceLinesAreLevelledToTheirLoudness) {
  std::ifstream stamps(kResources / ".assetgen-stamps");
  ASSERT_TRUE(stamps) << "no stamp file in " << kResources;
  std::map<std::string, double> levelled;  // file -> target LUFS
  for (std::string name, recipe; std::getline(stamps, name) && std::getline(stamps, recipe);) {
    const size_t at = recipe.find("|lufs ");
    if (at != std::string::npos) levelled[name] = std::strtod(recipe.c_str() + at + 6, nullptr);
  }
  ASSERT_FALSE(levelled.empty()) << "no sound is levelled by loudness";
  std::vector<std::string> off;
  std::ostringstream table;
  for (const auto& [name, target] : levelled) {
    const auto decoded = decodeSound(kResources / name);
    ASSERT_TRUE(decoded.ok) << name << ": " << decoded.error;
    const double lufs = loudnessOf(decoded.buffer);
    char row[160];
    std::snprintf(row, sizeof row, "  %-36s %6.1f LUFS (target %.1f)\n", name.c_str(), lufs, target);
    table << row;
    if (!(std::fabs(lufs - target) <= 1.0)) off.push_back(name + " at " + std::to_string(lufs) + " LUFS");
  }
  std::printf("%s", table.str().c_str());
  EXPECT_TRUE(off.empty()) << "lines off their loudness:" << joinNames(off);
}

// ---- pictures ------------------------------------------------------------------------------------

// Pictures go through the engine's own loader, so "loads" means what the game will see: the
// cache hands back a placeholder for anything it cannot decode.
bool engineLoadsPicture(const std::string& name) {
  engine::AutoreleasePool pool;
  engine::FileUtils::instance().setSearchPaths({kResources.string()});
  const bool ok = !engine::TextureCache::instance().addImage(name)->isPlaceholder();
  engine::TextureCache::instance().removeAll();  // keep one picture in memory at a time
  pool.drain();
  return ok;
}

TEST_F(AssetsCheck, EveryPictureLoads) {
  std::vector<std::string> bad;
  const auto pictures = list_.withSuffix(".png");
  ASSERT_FALSE(pictures.empty());
  for (const auto& name : pictures) {
    if (!fs::exists(kResources / name)) {
      bad.push_back(name + " (missing)");
    } else if (!engineLoadsPicture(name)) {
      bad.push_back(name + " (does not decode)");
    }
  }
  EXPECT_TRUE(bad.empty()) << bad.size() << " of " << pictures.size()
                           << " picture(s) at fault:" << joinNames(bad);
}

// ---- property lists ------------------------------------------------------------------------------

// Reads a property list with the engine's own reader; empty string when its top is a dictionary,
// else what is wrong.
std::string loadPlist(const fs::path& path, engine::Value& dict) {
  auto result = engine::PropertyList::loadPath(path.string());
  if (!result) return result.error;
  if (!result.value.isDictionary()) return "its top is not a dictionary";
  dict = std::move(result.value);
  return "";
}

TEST_F(AssetsCheck, EveryPropertyListParses) {
  std::vector<std::string> bad;
  for (const auto& name : list_.withSuffix(".plist")) {
    engine::Value dict;
    const fs::path path = kResources / name;
    if (!fs::exists(path)) {
      bad.push_back(name + " (missing)");
      continue;
    }
    const std::string err = loadPlist(path, dict);
    if (!err.empty()) bad.push_back(name + " (" + err + ")");
  }
  EXPECT_TRUE(bad.empty()) << "property lists at fault:" << joinNames(bad);
}

// ---- fonts ---------------------------------------------------------------------------------------

std::string lowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "game font name = fontconfig pattern" lines of Resources/fonts/fontmap.txt.
std::map<std::string, std::string> readFontMap(const fs::path& path) {
  std::map<std::string, std::string> map;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    map[engine::FontMap::normalise(trimmed(line.substr(0, eq)))] = trimmed(line.substr(eq + 1));
  }
  return map;
}

// What fontconfig picks for `pattern`: the face's file and its family names.
void matchFont(const std::string& pattern, std::string& file, std::vector<std::string>& families) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!p) return;
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, p, &result)) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) file = reinterpret_cast<char*>(value);
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
      families.push_back(lowerCase(reinterpret_cast<char*>(value)));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(p);
}

// Every font name of the list has its own line in the font map, the engine reads that line alike,
// and it names a face that is really installed: fontconfig always answers with something, so a
// match whose family is not the one asked for means the face is missing and text would silently
// fall back.
TEST_F(AssetsCheck, EveryFontNameResolvesToAnInstalledFace) {
  ASSERT_FALSE(list_.fonts.empty());
  const fs::path mapPath = kResources / "fonts" / "fontmap.txt";
  ASSERT_TRUE(fs::exists(mapPath)) << "no font map at " << mapPath;
  const auto map = readFontMap(mapPath);
  std::ifstream mapFile(mapPath);
  const std::string mapText((std::istreambuf_iterator<char>(mapFile)), std::istreambuf_iterator<char>());
  engine::FontMap::instance().loadFromText(mapText, mapPath.string());
  FT_Library ft;
  ASSERT_EQ(FT_Init_FreeType(&ft), 0);
  std::vector<std::string> bad;
  for (const auto& name : list_.fonts) {
    auto entry = map.find(engine::FontMap::normalise(name));
    if (entry == map.end()) {
      bad.push_back(name + " (no line in the font map)");
      continue;
    }
    const std::string& pattern = entry->second;
    EXPECT_EQ(engine::FontMap::instance().patternFor(name), pattern) << "the engine reads the map otherwise";
    const std::string family = lowerCase(trimmed(pattern.substr(0, pattern.find(':'))));
    const std::string file = engine::FontLibrary::instance().faceFor(pattern).file;
    std::string matched;
    std::vector<std::string> families;
    matchFont(pattern, matched, families);
    FT_Face face = nullptr;
    if (file.empty()) {
      bad.push_back(name + " (\"" + pattern + "\" matches no face)");
    } else if (std::find(families.begin(), families.end(), family) == families.end()) {
      bad.push_back(name + " (\"" + pattern + "\" is not installed; fontconfig substitutes " + file + ")");
    } else if (FT_New_Face(ft, file.c_str(), 0, &face) != 0) {
      bad.push_back(name + " (" + file + " does not open)");
    } else {
      if (face->num_glyphs < 100) bad.push_back(name + " (" + file + " has almost no glyphs)");
      FT_Done_Face(face);
    }
  }
  FT_Done_FreeType(ft);
  EXPECT_TRUE(bad.empty()) << "fonts at fault:" << joinNames(bad);
}

// ---- particle files ------------------------------------------------------------------------------

const char* const kParticleKeys[] = {"maxParticles",
                                     "duration",
                                     "emitterType",
                                     "angle",
                                     "angleVariance",
                                     "speed",
                                     "speedVariance",
                                     "gravityx",
                                     "gravityy",
                                     "radialAcceleration",
                                     "radialAccelVariance",
                                     "tangentialAcceleration",
                                     "tangentialAccelVariance",
                                     "particleLifespan",
                                     "particleLifespanVariance",
                                     "startParticleSize",
                                     "startParticleSizeVariance",
                                     "finishParticleSize",
                                     "finishParticleSizeVariance",
                                     "startColorRed",
                                     "startColorGreen",
                                     "startColorBlue",
                                     "startColorAlpha",
                                     "startColorVarianceRed",
                                     "startColorVarianceGreen",
                                     "startColorVarianceBlue",
                                     "startColorVarianceAlpha",
                                     "finishColorRed",
                                     "finishColorGreen",
                                     "finishColorBlue",
                                     "finishColorAlpha",
                                     "finishColorVarianceRed",
                                     "finishColorVarianceGreen",
                                     "finishColorVarianceBlue",
                                     "finishColorVarianceAlpha",
                                     "sourcePositionx",
                                     "sourcePositiony",
                                     "sourcePositionVariancex",
                                     "sourcePositionVariancey",
                                     "maxRadius",
                                     "maxRadiusVariance",
                                     "minRadius",
                                     "rotatePerSecond",
                                     "rotatePerSecondVariance",
                                     "rotationStart",
                                     "rotationStartVariance",
                                     "rotationEnd",
                                     "rotationEndVariance",
                                     "blendFuncSource",
                                     "blendFuncDestination"};

// Particle files the scenes add and never remove, or only restart: they must end by themselves.
// The spa's spray and cream are switched on and off through the particle life and must run on.
const std::set<std::string> kRunForever = {"Spr1_particle.plist", "Spr2_particle.plist",
                                           "all_puzzles_fullscreen.plist"};

class ParticleFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ParticleFile, HasEveryLoaderKeySaneValuesAndAnExistingTexture) {
  const std::string name = GetParam();
  engine::Value dict;
  ASSERT_TRUE(fs::exists(kResources / name)) << name << " is missing";
  ASSERT_EQ(loadPlist(kResources / name, dict), "") << name;

  std::vector<std::string> missing;
  for (const char* key : kParticleKeys)
    if (!dict[key].isNumber()) missing.push_back(key);
  EXPECT_TRUE(missing.empty()) << name << " lacks numeric keys:" << joinNames(missing);
  if (!missing.empty()) return;
  auto num = [&](const char* key) { return dict[key].asDouble(); };
  std::string refusal;
  EXPECT_TRUE(engine::ParticleConfig::fromValue(dict, name, refusal).has_value())
      << "the engine's particle reader refuses it: " << refusal;

  EXPECT_GT(num("maxParticles"), 0) << name;
  EXPECT_GT(num("particleLifespan"), 0) << name;
  EXPECT_TRUE(num("emitterType") == 0 || num("emitterType") == 1) << name;
  for (const char* blend : {"blendFuncSource", "blendFuncDestination"}) {
    const double b = num(blend);
    EXPECT_TRUE(b == 0 || b == 1 || b == 770 || b == 771) << name << " " << blend << " = " << b;
  }
  for (const char* colour : {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
                             "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha"}) {
    EXPECT_GE(num(colour), 0.0) << name << " " << colour;
    EXPECT_LE(num(colour), 1.0) << name << " " << colour;
  }
  EXPECT_GT(num("startColorAlpha"), 0.0) << name << " starts invisible";

  if (kRunForever.count(name)) {
    EXPECT_EQ(num("duration"), -1) << name << " is switched on and off by the scene and must run for ever";
  } else {
    EXPECT_GT(num("duration"), 0) << name << " is added and left in place, so it must stop by itself";
    EXPECT_LE(num("duration"), 5) << name;
  }

  ASSERT_TRUE(dict["textureFileName"].isString()) << name << " names no texture";
  const std::string texture = dict["textureFileName"].asString();
  EXPECT_EQ(texture.find('/'), std::string::npos) << name << " texture must be a plain name: " << texture;
  EXPECT_TRUE(fs::exists(kResources / texture) && engineLoadsPicture(texture))
      << name << " names texture \"" << texture << "\" that does not load";
}

std::vector<std::string> particleFiles() {
  std::vector<std::string> out;
  for (const auto& f : readAssetList(fs::path(LUMI_TEST_FIXTURES) / "assets.txt").withSuffix(".plist"))
    if (f != "MultiLanguage.plist") out.push_back(f);
  return out;
}

std::string paramName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param.substr(0, info.param.find('.'));
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(AssetList, ParticleFile, ::testing::ValuesIn(particleFiles()), paramName);

// ---- translations --------------------------------------------------------------------------------

std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return {};  // not UTF-8
    char32_t cp = len == 1 ? c : c & (0x7f >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += len;
  }
  return out;
}

enum class Script { Latin, Han, Cyrillic, Hangul, Japanese, Arabic, Devanagari };

bool inScript(char32_t c, Script script) {
  switch (script) {
    case Script::Latin:
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F);
    case Script::Han:
      return c >= 0x4E00 && c <= 0x9FFF;
    case Script::Cyrillic:
      return c >= 0x400 && c <= 0x4FF;
    case Script::Hangul:
      return c >= 0xAC00 && c <= 0xD7AF;
    case Script::Japanese:
      return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
    case Script::Arabic:
      return c >= 0x600 && c <= 0x6FF;
    case Script::Devanagari:
      return c >= 0x900 && c <= 0x97F;
  }
  return false;
}

// Every letter of a translation must be of its language's script (so a row shifted by one, or an
// English placeholder left in, is caught); spaces and punctuation may be anything, and the game's
// name stays "Lumi Salon" in every language.
TEST(Translations, EveryKeyHasElevenEntriesInTheirLanguagesScripts) {
  const Script scripts[11] = {Script::Han,      Script::Latin,      Script::Latin,    Script::Latin,
                              Script::Cyrillic, Script::Hangul,     Script::Japanese, Script::Latin,
                              Script::Arabic,   Script::Devanagari, Script::Latin};
  const char* keys[] = {"Play",
                        "Tap to play",
                        "from the others",
                        "Score",
                        "Your Score",
                        "Best Score",
                        "Level Completed",
                        "Level Failed",
                        "tap on the ball",
                        "Goal",
                        "Missed It",
                        "Quit Lumi Salon?",
                        "Stay",
                        "Quit"};
  engine::Value dict;
  ASSERT_EQ(loadPlist(kResources / "MultiLanguage.plist", dict), "");
  for (const char* key : keys) {
    ASSERT_TRUE(dict[key].isArray()) << "no array for \"" << key << "\"";
    std::vector<std::string> entries;
    for (const engine::Value& v : dict[key].asArray()) {
      EXPECT_TRUE(v.isString()) << "\"" << key << "\" holds a non-string";
      entries.push_back(v.asString());
    }
    ASSERT_EQ(entries.size(), 11u) << "\"" << key << "\"";
    EXPECT_EQ(entries[10], key) << "the English entry reads like its key";
    for (int lang = 0; lang < 11; ++lang) {
      std::string text = entries[lang];
      for (size_t at; (at = text.find("Lumi Salon")) != std::string::npos;) text.erase(at, 10);
      const auto cps = codePoints(text);
      int letters = 0, foreign = 0;
      for (char32_t c : cps) {
        if (c < 0x80 && !std::isalpha(static_cast<int>(c))) continue;              // spaces, punctuation
        if (c >= 0xA0 && c <= 0xBF) continue;                                      // "¿", "¡" and the like
        if (c == 0x3000 || (c >= 0xFF00 && c <= 0xFF0F) || c == 0xFF1F) continue;  // wide punctuation
        ++letters;
        if (!inScript(c, scripts[lang])) ++foreign;
      }
      EXPECT_GT(letters, 0) << "\"" << key << "\" is empty in language " << lang;
      EXPECT_EQ(foreign, 0) << "\"" << key << "\" in language " << lang
                            << " is not in its script: " << entries[lang];
    }
  }
}

}  // namespace
