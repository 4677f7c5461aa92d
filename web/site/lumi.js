// The page around the game: its arguments from the address (?seed=N&lang=xx&driven, nothing
// else), the settings folder read in from IndexedDB before the game starts, the browser's back button as
// the game's back key, the service worker that keeps the site for offline play, and the hooks
// QA drives it by: window.lumi.script(text) plays driver commands as --script does (it returns
// "" or the first bad line's message), window.lumi.stats() says how the frames went. The trace
// is written to the console, one JSON line each.
"use strict";
(function () {
  const params = new URLSearchParams(window.location.search);
  const args = [];
  const seed = params.get("seed");
  if (seed !== null && /^[0-9]{1,10}$/.test(seed)) args.push("--seed", seed);
  const lang = params.get("lang");
  if (lang !== null && /^[A-Za-z]{2}$/.test(lang)) args.push("--lang", lang.toLowerCase());

  let markReady;
  const ready = new Promise((resolve) => { markReady = resolve; });
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");
  const say = (text) => {
    message.textContent = text;
    message.hidden = false;
  };

  // No context menu on a long press, no page gestures under the game's fingers.
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart"]) {
    document.addEventListener(type, (e) => e.preventDefault());
  }
  canvas.addEventListener("touchstart", (e) => e.preventDefault(), { passive: false });
  canvas.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
  // WebGL lost (a phone short of memory): a reload brings it back.
  canvas.addEventListener("webglcontextlost", (e) => {
    e.preventDefault();
    say("The game needs a reload.");
  });

  window.Module = {
    arguments: args,
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [() => {
      // QA's page: the game waits at its launch for the first lumi.script, which then plays
      // from there frame for frame as `lumisalon --headless --script` plays it.
      if (params.has("driven")) ENV.LUMI_DRIVEN = "1";
      // The stored settings live in IndexedDB; the game reads them at its start.
      FS.mkdir("/lumisalon");
      FS.mount(IDBFS, {}, "/lumisalon");
      addRunDependency("settings");
      FS.syncfs(true, (error) => {
        if (error) console.warn("settings: the browser's storage could not be read (" + error + "); starting afresh");
        removeRunDependency("settings");
      });
    }],
    postRun: [() => markReady()],
    onAbort: (what) => say("The game stopped: " + what),
  };

  window.lumi = {
    ready: ready,
    script: (text) => window.Module.ccall("lumi_script", "string", ["string"], [String(text)]),
    stats: () => JSON.parse(window.Module.ccall("lumi_stats", "string", [], [])),
  };

  // The browser's back button is the game's back key; the page stays.
  window.history.pushState({ lumi: true }, "");
  window.addEventListener("popstate", () => {
    window.history.pushState({ lumi: true }, "");
    ready.then(() => window.lumi.script("back"));
  });

  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((error) => console.warn("offline play is not available: " + error));
    });
  }
})();
