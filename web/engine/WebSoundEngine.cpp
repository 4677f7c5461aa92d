/*
 * Plays effects and music through one Web Audio object that the page keeps. The C++ methods
 * resolve a file to a path and pass it with an id to the script, where id 0 is the music and other
 * ids are effects. There a voice joins a shared buffer entry for its path and starts once the
 * buffer is decoded, the context runs and the voice is neither paused nor ended. Each of those
 * events calls s.start again, which does nothing for a voice already playing. The constructor has
 * to run first, since the other calls use the object unchecked.
 */
#include "WebSoundEngine.h"

#include <emscripten.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

// The page's side, in JavaScript (kept as written, not formatted as C++).
// clang-format off
// All of the sound lives in one object of the page, Module.lumiSound. A voice is a sound asked
// for: it plays once its buffer is decoded and the page's sound is unlocked.
EM_JS(void, lumi_sound_init, (), {
  if (Module.lumiSound) return;
  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  if (!AudioContextClass) {
    // Without a context each buffer entry begins as failed, so s.play makes no voice and the other
    // calls find nothing to act on.
    console.warn("sound: this browser has no Web Audio; playing silently");
  }
  const ctx = AudioContextClass ? new AudioContextClass() : null;
  const s = {
    ctx : ctx,
    buffers : new Map(),  // path -> {buffer, failed, waiting: [voice]}
    voices : new Map(),   // id (0: the music) -> voice
    music : ctx ? ctx.createGain() : null,
    effects : ctx ? ctx.createGain() : null,
  };
  if (ctx) {
    // Two gain nodes stand between the voices and the output, so a volume change reaches playing
    // and future sounds of its group without touching a voice.
    s.music.connect(ctx.destination);
    s.effects.connect(ctx.destination);
    // Browsers open a page's sound only from a touch, a click or a key.
    const unlock = () => {
      if (ctx.state === "running") return;
      ctx.resume().then(() => {
        for (const v of s.voices.values()) s.start(v);
      });
    };
    // The listeners stay registered: if the context is suspended again, the next touch or key
    // resumes it. While it runs, unlock returns at once.
    for (const type of["pointerdown", "touchend", "mousedown", "keydown"]) {
      window.addEventListener(type, unlock, {capture : true, passive : true});
    }
  }
  s.load = (path) => {
    let entry = s.buffers.get(path);
    if (entry) return entry;
    entry = {buffer : null, failed : !ctx, waiting : []};
    s.buffers.set(path, entry);
    if (!ctx) return entry;
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      // A failed entry stays in the map, so a later play of this path returns early without
      // reading the file or warning again.
      entry.failed = true;
      console.warn("sound unreadable, not played: " + path);
      return entry;
    }
    ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
        .then(
            (buffer) =>
                       {
                         entry.buffer = buffer;
                         for (const v of entry.waiting) s.start(v);
                         entry.waiting = [];
                       },
            () =>
                 {
                   entry.failed = true;
                   entry.waiting = [];
                   console.warn("sound unreadable, not played: " + path + " (the browser cannot decode it)");
                 });
    return entry;
  };
  // Starts a voice that is due and can be heard; otherwise leaves it waiting.
  s.start = (v) => {
    if (v.source || v.paused || v.ended || !v.entry.buffer) return;
    if (ctx.state !== "running") return;
    const source = ctx.createBufferSource();
    source.buffer = v.entry.buffer;
    source.loop = v.loop;
    source.connect(v.id === 0 ? s.music : s.effects);
    const duration = source.buffer.duration;
    const offset = v.loop ? v.offset % duration : Math.min(v.offset, duration);
    source.onended = () => {
      if (v.source !== source) return;
      v.source = null;
      if (!v.loop) {
        // Only a sound that played out by itself gets here, as s.stop removes the handler before
        // stopping a source.
        v.ended = true;
        if (s.voices.get(v.id) === v) s.voices.delete(v.id);
      }
    };
    v.source = source;
    v.startedAt = ctx.currentTime - offset;
    source.start(0, offset);
  };
  s.stop = (v) => {
    if (!v.source) return;
    const source = v.source;
    v.source = null;
    source.onended = null;
    try {
      // stop throws on a source that was never started. The voice has already let go of it, so its
      // state is right either way.
      source.stop();
    } catch (e) {
    }
  };
  s.play = (id, path, loop) => {
    const old = s.voices.get(id);
    if (old) s.end(old);
    const v = {
      id : id,
      entry : s.load(path),
      loop : loop,
      paused : false,
      ended : false,
      offset : 0,
      source : null,
      startedAt : 0
    };
    if (v.entry.failed) return;
    s.voices.set(id, v);
    if (v.entry.buffer) {
      // May still do nothing while the context is locked; the voice stays in the map, where unlock
      // finds it.
      s.start(v);
    } else {
      // The decode handler starts the waiting voices; one ended in the meantime is still in the
      // list, but s.start passes over it.
      v.entry.waiting.push(v);
    }
  };
  s.end = (v) => {
    v.ended = true;
    s.stop(v);
    if (s.voices.get(v.id) === v) s.voices.delete(v.id);
  };
  s.pause = (v) => {
    if (v.paused) return;
    if (v.source) v.offset = ctx.currentTime - v.startedAt;
    v.paused = true;
    s.stop(v);
  };
  s.resume = (v) => {
    if (!v.paused) return;
    v.paused = false;
    s.start(v);
  };
  Module.lumiSound = s;
});

EM_JS(void, lumi_sound_play, (unsigned id, const char* path, int loop),
      { Module.lumiSound.play(id, UTF8ToString(path), !!loop); });
EM_JS(void, lumi_sound_end, (unsigned id), {
  const s = Module.lumiSound;
  const v = s.voices.get(id);
  if (v) s.end(v);
});
// what: 0 end, 1 pause, 2 resume; every effect, not the music.
EM_JS(void, lumi_sound_all_effects, (int what), {
  const s = Module.lumiSound;
  for (const v of Array.from(s.voices.values())) {
    // The loop walks an array copy, because s.end deletes voices from the map on the way.
    if (v.id === 0) continue;
    if (what === 0) s.end(v);
    // Pausing stores the time since the start as the offset. A looping sound of 10 s paused after
    // 23 s goes on at 23 % 10 = 3 s; one that does not loop goes on at the offset itself, at most
    // its duration.
    if (what === 1) s.pause(v);
    if (what === 2) s.resume(v);
  }
});
// Takes 1 and 2 as above; ending the music goes through lumi_sound_end(0).
EM_JS(void, lumi_sound_music, (int what), {
  const s = Module.lumiSound;
  const v = s.voices.get(0);
  if (!v) return;
  if (what === 1) s.pause(v);
  if (what === 2) s.resume(v);
});
// A voice counts as active from the moment it is asked for, also while it is paused, being decoded
// or waiting for the unlock.
EM_JS(int, lumi_sound_active, (unsigned id), {
  const v = Module.lumiSound.voices.get(id);
  return v && !v.ended ? 1 : 0;
});
EM_JS(void, lumi_sound_volume, (int music, float volume), {
  const s = Module.lumiSound;
  const gain = music ? s.music : s.effects;
  if (gain) gain.gain.value = volume;
});
// Lets go of the decoded sounds no voice plays or waits for.
EM_JS(void, lumi_sound_release, (), {
  const s = Module.lumiSound;
  const used = new Set();
  for (const v of s.voices.values()) used.add(v.entry);
  // (no destructuring: emscripten's minifier does not read it)
  for (const path of Array.from(s.buffers.keys())) {
    // A paused voice is still in the map, so its buffer is kept for the resume. A deleted path is
    // read and decoded anew at its next play.
    const entry = s.buffers.get(path);
    if (!used.has(entry) && !entry.failed) s.buffers.delete(path);
  }
});
// clang-format on

}  // namespace

// A second engine finds the page's object in place and uses the same context and buffers.
WebSoundEngine::WebSoundEngine() { lumi_sound_init(); }

WebSoundEngine::~WebSoundEngine() {
  // Ends the effects, then the music; the page's object and its decoded buffers remain.
  lumi_sound_all_effects(0);
  lumi_sound_end(0);
}

std::string WebSoundEngine::pathOf(const std::string& file) const {
  std::optional<std::string> path = FileUtils::instance().fullPathFor(file);
  if (!path) {
    warn("sound missing, not played: %s", file.c_str());
    return "";
  }
  return *path;
}

// Id 0 is the music's voice on the page, so it must not be answered as an effect.
bool WebSoundEngine::isEffectActive(unsigned int id) const { return id != 0 && lumi_sound_active(id) != 0; }

void WebSoundEngine::releaseUnused() { lumi_sound_release(); }

void WebSoundEngine::startEffect(unsigned int id, const std::string& file, bool loop) {
  const std::string path = pathOf(file);
  // A missing file stops here, so no voice is made and the id reads as inactive.
  if (!path.empty()) lumi_sound_play(id, path.c_str(), loop ? 1 : 0);
}

void WebSoundEngine::endEffect(unsigned int id) {
  // Without this check, ending effect 0 would end the music.
  if (id != 0) lumi_sound_end(id);
}

void WebSoundEngine::endAllEffects() { lumi_sound_all_effects(0); }
void WebSoundEngine::holdAllEffects() { lumi_sound_all_effects(1); }
void WebSoundEngine::continueAllEffects() { lumi_sound_all_effects(2); }

void WebSoundEngine::startMusic(const std::string& file, bool loop) {
  const std::string path = pathOf(file);
  if (path.empty()) {
    // The old music ends even when the new file is missing; otherwise it would play on under the
    // new request. When the file is found, s.play ends the old voice itself.
    lumi_sound_end(0);
    return;
  }
  lumi_sound_play(0, path.c_str(), loop ? 1 : 0);
}

void WebSoundEngine::holdMusic() { lumi_sound_music(1); }
void WebSoundEngine::continueMusic() { lumi_sound_music(2); }
// The first argument picks the gain node: 1 the music's, 0 the effects'.
void WebSoundEngine::applyMusicVolume(float volume) { lumi_sound_volume(1, volume); }
void WebSoundEngine::applyEffectsVolume(float volume) { lumi_sound_volume(0, volume); }

}  // namespace engine
