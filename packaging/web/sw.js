// The page's service worker: on the first visit it keeps every file of its
// build in a cache of that build's own, so that the game starts and plays
// with the network gone.  The page asks for each file with its build's mark
// (?v=BUILD), so a page of one build only ever gets that build's files; a
// new build's worker fills its own cache and then removes the old ones.
// The page itself comes from the network while there is one, so that the
// next load after a new build is the new build whole.
'use strict';
const BUILD = "@ODGADNIJ_BUILD@";
const CACHE = `odgadnij-${BUILD}`;
const PAGE = './';
// Files asked for with the build's mark, and the one asked for without.
const MARKED = [@ODGADNIJ_WEB_CACHED@];
const PLAIN = ['odgadnij.webmanifest'];
// How long the page waits for the network before the cached page is shown.
const NETWORK_WAIT_MS = 3000;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // A marked file is the same wherever it comes from: the copy the page
    // has just loaded into the browser's cache serves.  The page and the
    // manifest are asked of the server.
    await cache.addAll([
      ...[PAGE, ...PLAIN].map(url => new Request(url, { cache: 'no-cache' })),
      ...MARKED.map(name => new Request(`${name}?v=${BUILD}`, { cache: 'force-cache' }))
    ]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('odgadnij-') && name !== CACHE)
        await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page from the network, or from the cache when the network fails or
// keeps it waiting.
async function page(request) {
  const cached = caches.open(CACHE).then(cache => cache.match(PAGE));
  let timer;
  const late = new Promise(resolve => { timer = setTimeout(resolve, NETWORK_WAIT_MS); });
  try {
    const fresh = fetch(request).then(r => (r.ok ? r : Promise.reject(new Error(r.status))));
    const answer = await Promise.race([fresh, late.then(() => cached)]);
    if (answer)
      return answer;
    return await fresh;
  } catch (e) {
    return (await cached) || Response.error();
  } finally {
    clearTimeout(timer);
  }
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(caches.match(request).then(hit => hit || fetch(request)));
});
