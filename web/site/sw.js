// Keeps the whole site for offline play: every file is cached at the first visit; a new version
// (a new list below) installs beside the old one and takes over, and the old cache is deleted,
// so the next visit plays the new version.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "lumisalon-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("lumisalon-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry ?seed= and ?lang=: the cached page is the same page.
  const navigation = request.mode === "navigate";
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(navigation ? "./" : request, { ignoreSearch: navigation }).then((hit) => hit || fetch(request))));
});
