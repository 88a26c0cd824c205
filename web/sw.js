// Keeps every file of the game on the device at the first visit, so it starts
// with no network. The cache is named after the build, and a page keeps the
// build it started with to the end: a new build installs its own files next
// to the old ones and waits; it takes over, and the old files go, only once
// no page of the old build is open (the next start of the game).
'use strict';

const BUILD = '@BUILD_VERSION@';
const FILES = [/* @BUILD_FILES@ */];
const CACHE = 'math-sprint-' + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      // Confirmed by the server, not taken from the browser's HTTP cache
      // unasked: the files the page has just loaded come back as "not
      // modified" instead of a second download; a changed one comes whole.
      return cache.addAll(FILES.map(function (file) {
        return new Request(file, { cache: 'no-cache' });
      }));
    }).then(function () {
      // The first build on this device starts at once: no page runs another.
      return caches.keys().then(function (names) {
        const others = names.filter(function (name) {
          return name.startsWith('math-sprint-') && name !== CACHE;
        });
        if (others.length === 0) return self.skipWaiting();
        return undefined;
      });
    }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.startsWith('math-sprint-') && name !== CACHE;
      }).map(function (name) {
        return caches.delete(name);
      }));
    }).then(function () {
      // Pages with no worker yet (the first visit) are this build's own.
      return self.clients.claim();
    }));
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page is the same with any query (?trace), so it is matched without it.
  const page = request.mode === 'navigate';
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(page ? './' : request, { ignoreSearch: page }).then(function (hit) {
        return hit || fetch(request);
      });
    }));
});
