// Keeps a copy of every file of the game, so a second visit starts from it, also offline.
// The build writes the file list and a version made from the files' contents; a new build
// makes a new version, which waits until the page asks it to take over (the player's "Reload"),
// so a running game never gets the files of another version under it.
"use strict";

const VERSION = "__VERSION__";
const FILES = __FILES__;
const CACHE = "quillmate-" + VERSION;

// The page registers the worker once it has drawn, so the files are in the browser's cache by
// then: each is asked for as usual, and the server answers an unchanged one with 304.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("quillmate-") && name !== CACHE)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The copy first (the page's address may carry ?scene=...), the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" }))
      .then((copy) => copy || fetch(event.request)));
});
