// Keeps every file of the game on the device at the first visit, so it starts
// with no network. The cache is named after the build, and a page keeps the
// build it started with to the end: a new build installs its own files next
// to the old ones and waits; it takes over, and the old files go, only once
// no page of the old build is open (the next start of the game).
'use strict';

const BUILD = '@BUILD_VERSION@';
const FILES = [/* @BUILD_FILES@ */];
const CACHE = 'math-sprint-' + BUILD;

// What the page loaded on this visit, as it got it (app.js keeps it here
// before it starts the worker): some browsers keep no copy the worker's own
// requests can be confirmed from, and would download every file twice.
const STAGED = 'staged-math-sprint';

// One file for the cache. A copy the page staged is confirmed by the server
// (a "not modified" instead of the file again) and taken; a changed or
// missing one comes whole. Confirmed, not taken from the browser's HTTP
// cache unasked.
function fetchOnce(file, staged) {
  return staged.match(file, { ignoreVary: true }).then(function (kept) {
    const tag = kept && kept.headers.get('ETag');
    if (!tag) return fetch(new Request(file, { cache: 'no-cache' }));
    return fetch(new Request(file, { cache: 'no-store', headers: { 'If-None-Match': tag } }))
      .then(function (answer) {
        return answer.status === 304 ? kept : answer;
      });
  }).then(function (response) {
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    return response;
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(
    Promise.all([caches.open(CACHE), caches.open(STAGED)]).then(function (opened) {
      const cache = opened[0];
      const staged = opened[1];
      // Every file first, then all of them in: a failed download leaves the
      // install undone, as a whole.
      return Promise.all(FILES.map(function (file) {
        return fetchOnce(file, staged);
      })).then(function (responses) {
        return Promise.all(responses.map(function (response, i) {
          return cache.put(FILES[i], response);
        }));
      });
    }).then(function () {
      return caches.delete(STAGED);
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
