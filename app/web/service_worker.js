// The page's service worker (sw.js beside index.html): keeps the page's files in a cache on the first
// visit, so the game starts and plays with no network, and answers from that cache first, since a
// player's next start should not wait on a slow mobile network. scripts/web-site.sh writes the
// cache's name and the files into the copy it deploys; the name holds a hash of the files, so a new
// build is a new sw.js, which the browser installs beside the running one (the old cache is dropped
// once the new one is whole) and the next start plays.
'use strict';
const CACHE = '@WORDWHEEL_CACHE@';
const FILES = @WORDWHEEL_FILES@;

self.addEventListener('install', (event) => {
  // 'no-cache' asks the server whether the browser's copy is current: the page has just downloaded
  // these files, so a first visit is not downloaded twice, yet a new build never mixes with an old one.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('wordwheel-') && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A start of the page carries the game's options (and a shared link's tracking) in its address:
  // every one is the same index.html.
  const page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? 'index.html' : request, { ignoreSearch: page, ignoreVary: true }))
    .then((kept) => kept || fetch(request)));
});
