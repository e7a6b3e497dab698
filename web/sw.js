// The offline copy of one build of the game. web/build writes the build's version and file
// list over the two placeholders below, so a new build is a new worker with a cache of its
// own: it fills that cache whole while the old build goes on running, and serves the game
// from the next start on, once every page of the old build has been closed.
'use strict';
const VERSION = '@VERSION@';
const FILES = /*@FILES@*/[];
const CACHE = 'mossbury-' + VERSION;

self.addEventListener('install', (event) => {
  // Straight from the server, past the HTTP cache: every file of this build or none.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

// A new build waits until no page of the old one is open, then takes charge: the browser's own
// rule, so a page never mixes files of two builds. In charge, the old build's files go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((n) => n.startsWith('mossbury-') && n !== CACHE)
    .map((n) => caches.delete(n)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
