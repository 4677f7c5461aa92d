// The browser test: the site served from loopback, played in Debian's chromium (headless, WebGL
// through SwiftShader) driven by playwright-core, checked on the trace the page writes to the
// console. `node browser-test.mjs SITE`; exit status 0 when every case passed.
//   LUMI_CHROMIUM   the browser to use (default: chromium on PATH)
//   LUMI_NATIVE     the desktop build's lumisalon, for the cases that compare with it
//                   (default: build/lumisalon beside web/)
import { chromium } from "playwright-core";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const site = resolve(process.argv[2] || join(here, "../../build-web/site"));
const native = process.env.LUMI_NATIVE || join(here, "../../build/lumisalon");
const VIEW = { width: 600, height: 800 };  // portrait 3:4: the design area fills it
const SCALE = VIEW.width / 768;

export function findChromium() {
  if (process.env.LUMI_CHROMIUM) return process.env.LUMI_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error("no chromium on PATH (LUMI_CHROMIUM names one)");
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
}

// A page of the game with its trace: lines(type) and waitFor(predicate).
export async function openGame(context, base, query) {
  const page = await context.newPage();
  const trace = [];
  const waiters = [];
  page.on("console", (message) => {
    const text = message.text();
    if (!text.startsWith("{")) return;
    let line;
    try { line = JSON.parse(text); } catch { return; }
    line.arrivedMs = Date.now();
    trace.push(line);
    for (const w of waiters.slice()) {
      if (w.test(line)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.done(line);
      }
    }
  });
  const game = {
    page, trace,
    waitFor(test, what, timeoutMs = 30000) {
      const seen = trace.find(test);
      if (seen) return Promise.resolve(seen);
      return new Promise((done, fail) => {
        const w = { test, done: (l) => { clearTimeout(timer); done(l); } };
        const timer = setTimeout(() => {
          waiters.splice(waiters.indexOf(w), 1);
          fail(new Error(`timed out waiting for ${what}`));
        }, timeoutMs);
        waiters.push(w);
      });
    },
    since(index, test) { return trace.slice(index).filter(test); },
    // Waits for `seconds` of the game's own time: a slow machine runs fewer frames a second.
    async play(seconds) {
      const start = await page.evaluate(() => window.lumi.stats().frames);
      await page.waitForFunction((n) => window.lumi.stats().frames >= n, start + Math.round(seconds * 60),
                                 { timeout: 60000 + seconds * 10000, polling: 50 });
    },
    async open() {
      const startedMs = Date.now();
      await page.goto(base + query);
      await page.waitForFunction(() => window.lumi && window.Module && window.Module.calledRun, null, { timeout: 60000 });
      return startedMs;
    },
  };
  return game;
}

const isScene = (name) => (l) => l.type === "scene" && l.scene === name;

// Design point (origin bottom-left) to the page's pixels.
const at = (x, y) => ({ x: x * SCALE, y: (1024 - y) * SCALE });

async function tap(page, x, y) {
  const p = at(x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// What the desktop build's headless driver writes for `script`.
function nativeRun(script, extra = []) {
  const dir = mkdtempSync(join(tmpdir(), "lumi-native-"));
  try {
    writeFileSync(join(dir, "script.txt"), script);
    const run = spawnSync(native, ["--headless", "--seed", "1", "--lang", "en", "--data-dir", join(dir, "data"),
                                   "--script", join(dir, "script.txt"), "--trace", "-", ...extra],
                          { cwd: dir, encoding: "buffer", env: { ...process.env, SDL_AUDIODRIVER: "dummy" } });
    if (run.status !== 0) throw new Error(`lumisalon exited ${run.status}: ${run.stderr}`);
    const trace = run.stdout.toString().split("\n").filter(Boolean).map((l) => JSON.parse(l));
    const png = existsSync(join(dir, "shot.png")) ? readFileSync(join(dir, "shot.png")) : null;
    return { trace, png };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The lines both builds must agree on: what is heard, shown, stored and asked of the host.
const contract = (trace) => trace.filter((l) => ["scene", "sound", "host", "store", "openurl", "message"].includes(l.type))
  .map((l) => { const { arrivedMs, ...rest } = l; return JSON.stringify(rest); });

// ---- the cases -------------------------------------------------------------------------------

const route = ["wait 1.2", "tap 389 405", "wait 1.5", "tap 240 750", "wait 2.5", "tap 600 920", "wait 1.5",
               "tap 255 780", "wait 2"].join("\n") + "\n";

async function sameAsDesktop(newContext, base) {
  // The title's frame, and a route through the menus into the spa and a game: the same trace
  // as the desktop's for the same script and seed, and the same picture.
  const script = "frames 40\nscreenshot /tmp/shot.png\n" + route;
  const context = await newContext({ viewport: VIEW, hasTouch: true });
  try {
    const game = await openGame(context, base, "?driven&seed=1&lang=en");
    await game.open();
    const answer = await game.page.evaluate((s) => window.lumi.script(s), script);
    if (answer !== "") throw new Error("the script was refused: " + answer);
    // The script's frames: 40, the waits, and one for each tap.
    const frames = 40 + Math.round(60 * (1.2 + 1.5 + 2.5 + 1.5 + 2)) + 4;
    await game.page.waitForFunction((n) => window.lumi.stats().frames > n, frames + 1, { timeout: 120000, polling: 250 });
    const desktop = nativeRun(script.replace("/tmp/shot.png", "shot.png"));
    const web = contract(game.trace.filter((l) => l.frame <= frames));
    const want = contract(desktop.trace);
    for (let i = 0; i < Math.max(web.length, want.length); ++i) {
      if (web[i] !== want[i]) throw new Error(`trace differs at line ${i}:\n  web     ${web[i]}\n  desktop ${want[i]}`);
    }
    if (!want.some((l) => l.includes('"scene":"Phase1"'))) throw new Error("the route never reached the spa");
    const webPng = Buffer.from(await game.page.evaluate(() => Array.from(window.Module.FS.readFile("/tmp/shot.png"))));
    const diff = await game.page.evaluate(async ([a, b]) => {
      const pixels = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        return { w: bitmap.width, h: bitmap.height, data: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
      };
      const x = await pixels(a), y = await pixels(b);
      if (x.w !== y.w || x.h !== y.h) return { size: `${x.w}x${x.h} against ${y.w}x${y.h}` };
      let sum = 0, far = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
          const d = Math.abs(x.data[i + c] - y.data[i + c]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > 24) ++far;
      }
      return { mean: sum / (x.data.length / 4 * 3), far: far / (x.data.length / 4) };
    }, [webPng.toString("base64"), desktop.png.toString("base64")]);
    if (diff.size) throw new Error("the pictures differ in size: " + diff.size);
    // SwiftShader and llvmpipe round and filter a little differently; the picture is the same.
    if (diff.mean > 2 || diff.far > 0.01) {
      throw new Error(`the title differs from the desktop's: mean ${diff.mean.toFixed(2)}, ${(diff.far * 100).toFixed(2)}% far off`);
    }
    return `title within mean ${diff.mean.toFixed(2)} / ${(diff.far * 100).toFixed(2)}% far; ${web.length} trace lines equal`;
  } finally {
    await context.close();
  }
}

async function playedByTouch(newContext, base) {
  // The route by touch events as a child plays it; in the mini-game chooser two fingers at once
  // on two games open one game, not two.
  const context = await newContext({ viewport: VIEW, hasTouch: true });
  try {
    const game = await openGame(context, base, "?seed=1&lang=en");
    await game.open();
    await game.waitFor(isScene("Start_Screen"), "the title");
    await game.play(1.3);
    await tap(game.page, 389, 405);
    await game.waitFor(isScene("Level_Screen"), "the salon chooser");
    // The first touch opened the page's sound: the title's music, asked for at the launch, plays.
    const sound = await game.page.evaluate(() => {
      const s = window.Module.lumiSound;
      const music = s.voices.get(0);
      return { state: s.ctx && s.ctx.state, music: !!(music && music.source), decoded: !!(music && music.entry.buffer) };
    });
    if (sound.state !== "running" || !sound.decoded || !sound.music) {
      throw new Error(`after the first touch the sound is ${JSON.stringify(sound)}, not the music playing`);
    }
    await game.play(1.6);
    await tap(game.page, 240, 750);
    await game.waitFor(isScene("Phase1"), "the spa");
    await game.play(2.6);
    const before = game.trace.length;
    await tap(game.page, 600, 920);
    await game.play(1.6);
    game.page.evaluate(() => window.lumi.script("dump"));
    const dump = await game.waitFor((l) => l.type === "dump", "the dump");
    if (!JSON.stringify(dump.nodes).includes("MiniGame_LavelScreen")) throw new Error("the mini-game chooser did not open over the spa");
    const chosen = game.trace.length;
    const client = await context.newCDPSession(game.page);
    const a = at(255, 780), b = at(515, 780);
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ ...a, id: 1 }, { ...b, id: 2 }] });
    await game.play(0.06);
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await game.play(2.5);
    const opened = game.since(chosen, (l) => l.type === "scene");
    if (opened.length !== 1) throw new Error(`two fingers opened ${opened.length} scenes: ${JSON.stringify(opened)}`);
    if (game.since(before, (l) => l.type === "sound" && l.op === "playEffect").length === 0) throw new Error("no button sound was played");
    return `title → salon chooser → spa → chooser → ${opened[0].scene} (two fingers: one game)`;
  } finally {
    await context.close();
  }
}

async function sharpAtEveryPixelRatio(newContext, base) {
  // The canvas holds the screen's pixels (CSS size x devicePixelRatio, up to the frame's own
  // pixels across the design area), and a touch or a click lands on the same design point at
  // every ratio, the ratio changing while the game runs as when a window moves to another screen.
  // The title's play button logs the point it was pressed at.
  const steps = [
    { view: { width: 300, height: 400 }, ratio: 1, canvas: [300, 400], by: "touch" },
    { view: { width: 300, height: 400 }, ratio: 2, canvas: [600, 800], by: "touch" },
    { view: { width: 300, height: 400 }, ratio: 3, canvas: [768, 1024], by: "touch" },  // no more than the frame has
    { view: { width: 480, height: 300 }, ratio: 2, canvas: [960, 600], by: "touch" },   // turned: bars beside
    { view: { width: 480, height: 300 }, ratio: 2, canvas: [960, 600], by: "mouse" },
  ];
  const context = await newContext({ viewport: steps[0].view, deviceScaleFactor: 1, hasTouch: true });
  try {
    const game = await openGame(context, base, "?seed=1&lang=en");
    await game.open();
    await game.waitFor(isScene("Start_Screen"), "the title");
    const client = await context.newCDPSession(game.page);
    const points = new Map();
    const seen = [];
    for (const step of steps) {
      await client.send("Emulation.setDeviceMetricsOverride", { ...step.view, deviceScaleFactor: step.ratio, mobile: false });
      await game.play(1.3);
      // WebGL's drawing buffer too: a smaller one than the canvas would draw and map at another scale.
      const canvas = await game.page.evaluate(() => {
        const gl = window.Module.ctx;
        return [devicePixelRatio, canvas.width, canvas.height, gl && gl.drawingBufferWidth, gl && gl.drawingBufferHeight];
      });
      const what = `${step.view.width}x${step.view.height} at ${step.ratio} by ${step.by}`;
      if (canvas[0] !== step.ratio || canvas[1] !== step.canvas[0] || canvas[2] !== step.canvas[1] ||
          canvas[3] !== canvas[1] || canvas[4] !== canvas[2]) {
        throw new Error(`${what}: the canvas holds ${canvas[1]}x${canvas[2]} (drawn ${canvas[3]}x${canvas[4]}) at ratio ${canvas[0]}, ` +
                        `not ${step.canvas.join("x")}`);
      }
      // A mapping off by the ratio misses the button, or presses it at another point.
      const scale = Math.min(step.view.width / 768, step.view.height / 1024);
      const left = (step.view.width - 768 * scale) / 2, top = (step.view.height - 1024 * scale) / 2;
      const x = left + 389 * scale, y = top + (1024 - 405) * scale;
      const before = game.trace.length;
      if (step.by === "touch") await game.page.touchscreen.tap(x, y);
      else await game.page.mouse.click(x, y);
      await game.waitFor((l) => game.trace.indexOf(l) >= before && isScene("Level_Screen")(l), `the salon chooser, ${what}`);
      const pressed = game.since(before, (l) => l.type === "log" && l.text.startsWith("X=="))[0];
      const key = `${step.view.width}x${step.view.height}`;
      if (!points.has(key)) points.set(key, pressed && pressed.text);
      if (!pressed || pressed.text !== points.get(key)) {
        throw new Error(`${what}: pressed at ${pressed && pressed.text}, at ratio 1 ${points.get(key)}`);
      }
      seen.push(`${step.canvas.join("x")}`);
      await game.play(1.2);
      const back = game.trace.length;
      await game.page.keyboard.press("Escape");
      await game.waitFor((l) => game.trace.indexOf(l) >= back && l.type === "scene" && l.scene === "Start_Screen", `the title again, ${what}`);
    }
    return `canvas ${seen.join(", ")}; every tap on the same point`;
  } finally {
    await context.close();
  }
}

// Headless chromium never hides a page (another tab, a minimised window: still "visible"), so the
// page is told it is hidden or shown as the browser tells it: the document's state, then the event.
async function setPageHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function hiddenAndShown(newContext, base) {
  // The page hidden is the background: the game's background handler pauses the music and every
  // effect, and the page's sound stops; shown again, both resume and the game plays on.
  const context = await newContext({ viewport: VIEW, hasTouch: true });
  try {
    const game = await openGame(context, base, "?seed=1&lang=en");
    await game.open();
    await game.waitFor(isScene("Start_Screen"), "the title");
    await game.play(1.3);
    await tap(game.page, 389, 405);  // the first touch opens the page's sound: the music plays
    await game.waitFor(isScene("Level_Screen"), "the salon chooser");
    await game.play(1.2);
    const music = () => game.page.evaluate(() => {
      const s = window.Module.lumiSound;
      const v = s.voices.get(0);
      return { context: s.ctx && s.ctx.state, playing: !!(v && v.source && !v.paused), paused: !!(v && v.paused) };
    });
    const sounds = (since) => game.since(since, (l) => l.type === "sound").map((l) => l.op);
    const playing = await music();
    if (!playing.playing) throw new Error(`before hiding, the music is ${JSON.stringify(playing)}`);

    const hidden = game.trace.length;
    await setPageHidden(game.page, true);
    // A second notice of the same state (browsers send one with pagehide too) changes nothing.
    await setPageHidden(game.page, true);
    await game.play(0.5);
    const away = sounds(hidden);
    if (away.join(",") !== "pauseMusic,pauseAllEffects") throw new Error(`hidden, the game asked for ${away.join(",") || "no sound change"}`);
    const silent = await music();
    if (silent.playing || !silent.paused) throw new Error(`hidden, the music is ${JSON.stringify(silent)}`);
    if (game.since(hidden, (l) => l.type === "log" && l.text.includes("already in the background")).length) {
      throw new Error("the second hidden notice reached the game");
    }

    const shown = game.trace.length;
    await setPageHidden(game.page, false);
    await game.play(0.5);
    const back = sounds(shown);
    if (back.join(",") !== "resumeMusic,resumeAllEffects") throw new Error(`shown, the game asked for ${back.join(",") || "no sound change"}`);
    const again = await music();
    if (!again.playing) throw new Error(`shown, the music is ${JSON.stringify(again)}`);
    const before = game.trace.length;
    await game.page.keyboard.press("Escape");
    await game.waitFor((l) => game.trace.indexOf(l) >= before && isScene("Start_Screen")(l), "the title after coming back");
    return "hidden: music and effects paused, the page silent; shown: resumed, and the game plays on";
  } finally {
    await context.close();
  }
}

async function keysAndBackButton(newContext, base) {
  // Escape and the browser's back button are the back key; on the title the exit question has
  // nothing to exit to and the game stays.
  const context = await newContext({ viewport: VIEW, hasTouch: true });
  try {
    const game = await openGame(context, base, "?seed=1&lang=en");
    await game.open();
    await game.waitFor(isScene("Start_Screen"), "the title");
    await game.play(1.3);
    for (const [how, press] of [["Escape", () => game.page.keyboard.press("Escape")], ["the back button", () => game.page.goBack()]]) {
      const before = game.trace.length;
      await tap(game.page, 389, 405);
      await game.waitFor((l) => game.trace.indexOf(l) >= before && isScene("Level_Screen")(l), "the salon chooser");
      await game.play(1.2);
      await press();
      await game.waitFor((l) => game.trace.indexOf(l) >= before && l.type === "scene" && l.op === "replace" && l.scene === "Start_Screen",
                         `the title after ${how}`);
      await game.play(1.3);
    }
    const before = game.trace.length;
    await game.page.keyboard.press("Escape");
    await game.waitFor((l) => game.trace.indexOf(l) >= before && l.type === "host" && l.method === "getInstance", "the exit page");
    await game.play(1);
    if (game.since(before, (l) => l.type === "scene").length !== 0) throw new Error("the title's back key changed the scene");
    if (!(await game.page.evaluate(() => window.lumi.stats().frames > 0))) throw new Error("the game stopped");
    const frames = await game.page.evaluate(() => window.lumi.stats().frames);
    await game.play(0.5);
    if ((await game.page.evaluate(() => window.lumi.stats().frames)) <= frames) throw new Error("the game stopped at the exit page");

    // Turned to landscape: the picture re-fits between bars and a touch still lands on its button.
    await game.page.setViewportSize({ width: 900, height: 500 });
    await game.play(0.3);
    const scale = 500 / 1024, left = (900 - 768 * scale) / 2;
    const turned = game.trace.length;
    await game.page.touchscreen.tap(left + 389 * scale, (1024 - 405) * scale);
    await game.waitFor((l) => game.trace.indexOf(l) >= turned && isScene("Level_Screen")(l), "the salon chooser, turned");
    return "Escape and the back button went back; the title's exit page stayed; turned, a tap still hit";
  } finally {
    await context.close();
  }
}

async function languageAndOffline(newContext, base, server) {
  // A language chosen survives a reload; then, with the server stopped, a reload still plays
  // from the service worker.
  const context = await newContext({ viewport: VIEW, hasTouch: true });
  try {
    let game = await openGame(context, base, "?seed=1");
    await game.open();
    await game.waitFor(isScene("Start_Screen"), "the title");
    const first = await game.waitFor((l) => l.type === "host" && l.method === "call_multilang", "the language");
    await game.play(1.3);
    await tap(game.page, 625, 850);
    await game.play(1.1);
    await tap(game.page, 580, 400);
    await game.waitFor((l) => l.type === "store" && l.key === "LanguageTag", "the stored language");
    await game.page.waitForFunction(() => !window.Module.lumiStoreSync || !window.Module.lumiStoreSync.running, null, { timeout: 10000 });
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.page.close();

    game = await openGame(context, base, "?seed=1");
    await game.open();
    const after = await game.waitFor((l) => l.type === "host" && l.method === "call_multilang", "the language after a reload");
    if (after.args[0] !== "8" || first.args[0] === "8") {
      throw new Error(`language before ${first.args[0]}, after the reload ${after.args[0]} (Arabic is 8)`);
    }
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    await game.page.close();

    await new Promise((done) => server.close(done));
    server.closeAllConnections?.();
    game = await openGame(context, base, "?seed=1");
    await game.open();
    await game.waitFor(isScene("Start_Screen"), "the title, offline");
    await game.play(1.5);
    await tap(game.page, 389, 405);
    await game.waitFor(isScene("Level_Screen"), "the salon chooser, offline");
    return "Arabic kept over a reload; offline reload played from the service worker";
  } finally {
    await context.close();
  }
}

async function main() {
  if (!existsSync(join(site, "index.html"))) throw new Error(`no site in ${site} (scripts/web.sh writes it)`);
  const browser = await launchBrowser();
  let closing = false;
  browser.on("disconnected", () => closing || console.log("the browser went away (crashed?)"));
  const foreign = [];
  let failed = 0;
  const cases = [["same as the desktop", sameAsDesktop], ["played by touch", playedByTouch],
                 ["keys and the back button", keysAndBackButton], ["sharp at every pixel ratio", sharpAtEveryPixelRatio],
                 ["hidden and shown", hiddenAndShown],
                 ["language kept, offline", languageAndOffline]];
  try {
    // LUMI_WEB_CASES=word runs only the cases whose name has it (while working on one).
    const only = process.env.LUMI_WEB_CASES || "";
    for (const [name, run] of cases.filter(([n]) => n.includes(only))) {
      const { server, url } = await serve(site, 0);
      const origin = new URL(url).origin;
      // Every context a case opens reports each request it makes.
      const newContext = async (options) => {
        const context = await browser.newContext(options);
        context.on("request", (request) => {
          const u = request.url();
          if (!u.startsWith(origin + "/") && !u.startsWith("data:") && !u.startsWith("blob:")) foreign.push(u);
        });
        return context;
      };
      const started = Date.now();
      try {
        const note = await run(newContext, url, server);
        console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s): ${note}`);
      } catch (e) {
        ++failed;
        console.log(`FAIL ${name}: ${e.message}`);
      } finally {
        server.close();
      }
    }
  } finally {
    closing = true;
    await browser.close();
  }
  if (foreign.length) {
    ++failed;
    console.log(`FAIL requests left the page's origin: ${foreign.slice(0, 5).join(", ")}`);
  } else {
    console.log("ok   no request left the page's origin");
  }
  process.exit(failed ? 1 : 0);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  main().catch((e) => {
    console.error("browser test:", e);
    process.exit(1);
  });
}
