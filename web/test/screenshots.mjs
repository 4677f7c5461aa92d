// Screenshots of the web build for review: the title, the spa and a game, as the page shows
// them (the whole canvas, bars included) and as the game draws them (the 768 x 1024 frame).
//   node screenshots.mjs [SITE] [OUT]
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, openGame } from "./browser-test.mjs";
import { serve } from "./serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const site = resolve(process.argv[2] || join(here, "../../build-web/site"));
const out = resolve(process.argv[3] || join(here, "../../build-web/screenshots"));
mkdirSync(out, { recursive: true });
const shots = [
  ["title", "wait 1.2\n"],
  ["spa", "tap 389 405\nwait 1.5\ntap 240 750\nwait 2.5\n"],
  ["game", "tap 600 920\nwait 1.5\ntap 255 780\nwait 3\n"],
];
const { server, url } = await serve(site, 0);
const browser = await launchBrowser();
try {
  // A landscape window: the portrait game with its lilac bars.
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, hasTouch: true });
  const game = await openGame(context, url, "?driven&seed=1&lang=en");
  await game.open();
  for (const [name, script] of shots) {
    await game.page.evaluate((s) => window.lumi.script(s), `${script}screenshot /tmp/${name}.png\n`);
    await game.page.waitForFunction((n) => window.Module.FS.analyzePath(`/tmp/${n}.png`).exists, name, { timeout: 60000 });
    await game.page.screenshot({ path: join(out, `${name}-page.png`) });
    writeFileSync(join(out, `${name}.png`), Buffer.from(await game.page.evaluate((n) => Array.from(window.Module.FS.readFile(`/tmp/${n}.png`)), name)));
  }
  console.log(`screenshots in ${out}`);
} finally {
  await browser.close();
  server.close();
}
