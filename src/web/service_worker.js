'use strict';

// The served page's service worker. It keeps the page's files in one cache when it is
// installed; then every request of this origin goes to the network first, so that a start
// while online shows the version being served (and keeps it), and only where the network
// fails is the copy kept last given. Requests to other origins are left alone (the page
// makes none). make_page.py fills in the list of files.
const kCache = 'umlenkmagnet';
const kFiles = PAGE_FILES;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The settings in a page's address do not make another file.
function cacheKey(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  return url.href;
}

async function fromNetworkElseCache(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request, { cache: 'no-cache' });
    if (response.ok) {
      await cache.put(cacheKey(request), response.clone());
    }
    return response;
  } catch (failure) {
    const kept = await cache.match(cacheKey(request));
    if (kept) {
      return kept;
    }
    throw failure;
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method === 'GET' && new URL(request.url).origin === self.location.origin) {
    event.respondWith(fromNetworkElseCache(request));
  }
});
