// Keeps the whole game for offline play. Each build has its own cache, filled whole when the
// worker installs; the page always gets one build's files together (cache first), and a new
// build takes over on the next start once every page of the old one has closed.
'use strict';
const BUILD = '@BUILD@'; // written by scripts/web: a hash of every file below
const CACHE = 'cakeshop-' + BUILD;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((name) => name.startsWith('cakeshop-') && name !== CACHE).map((name) => caches.delete(name))))
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) => hit || fetch(request)))
  );
});
