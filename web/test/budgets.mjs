// The web build's budgets, measured (a report, not a test): the site's transfer size compressed
// as a static server sends it, the time from navigation to the title's first frame in headless
// chromium, the median frame's work over a route (the tour by default) and the WebAssembly heap's
// peak over it.
//   node budgets.mjs [SITE] [ROUTE]      (ROUTE: a driver script; default the game's tour)
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";
import { launchBrowser, openGame } from "./browser-test.mjs";
import { serve } from "./serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const site = resolve(process.argv[2] || join(here, "../../build-web/site"));
const route = readFileSync(resolve(process.argv[3] || join(here, "../../tests/game/scripts/tour.txt")), "utf8");
const LIMIT = 10 * 1000 * 1000;

function files(dir) {
  return readdirSync(dir).flatMap((n) => (statSync(join(dir, n)).isDirectory() ? files(join(dir, n)) : [join(dir, n)]));
}

let raw = 0, sent = 0;
for (const f of files(site)) {
  const body = readFileSync(f);
  raw += body.length;
  sent += f.endsWith(".png") ? body.length : gzipSync(body, { level: 6 }).length;
}
console.log(`transfer: ${(sent / 1e6).toFixed(2)} MB compressed (${(raw / 1e6).toFixed(2)} MB on disk), budget ${LIMIT / 1e6} MB: ${sent <= LIMIT ? "within" : "OVER"}`);

const { server, url } = await serve(site, 0);
const browser = await launchBrowser();
try {
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 600, height: 800 } });
    const game = await openGame(context, url, "?seed=1&lang=en");
    const started = Date.now();
    await game.page.goto(url + "?seed=1&lang=en");
    const line = await game.waitFor((l) => l.type === "scene" && l.scene === "Start_Screen", "the title", 60000);
    firsts.push(line.arrivedMs - started);
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`navigation to the title's first frame: median ${firsts[2]} ms (of ${firsts.join(", ")} ms; first visits, nothing cached)`);

  const context = await browser.newContext({ viewport: { width: 600, height: 800 }, hasTouch: true });
  const game = await openGame(context, url, "?driven&seed=1&lang=en");
  await game.open();
  const answer = await game.page.evaluate((s) => window.lumi.script(s), route);
  if (answer !== "") throw new Error("the route was refused: " + answer);
  const frames = route.split("\n").reduce((n, line) => {
    const [word, arg] = line.trim().split(/\s+/);
    if (word === "wait") return n + Math.round(Number(arg) * 60);
    if (word === "frames") return n + Number(arg);
    if (word === "tap") return n + 1;
    return n;
  }, 0);
  await game.page.waitForFunction((n) => window.lumi.stats().frames >= n, frames, { timeout: frames * 100 + 60000, polling: 1000 });
  const stats = await game.page.evaluate(() => window.lumi.stats());
  console.log(`route of ${frames} frames: median frame ${stats.medianMs.toFixed(2)} ms, 99th percentile ${stats.p99Ms.toFixed(2)} ms, slowest ${stats.maxMs.toFixed(1)} ms`);
  console.log(`heap: peak in use ${(stats.heapPeak / 1e6).toFixed(1)} MB, WebAssembly memory ${(stats.memory / 1e6).toFixed(1)} MB`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
