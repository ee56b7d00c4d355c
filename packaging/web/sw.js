// The page's service worker: on the first visit it keeps every file of its
// build in a cache of that build's own, so that the game starts and plays
// with the network gone.  The page asks for each file with its build's mark
// (?v=BUILD), so a page of one build only ever gets that build's files; a
// new build's worker fills its own cache and then removes the old ones.
// The page itself comes from the network while there is one, so that the
// next load after a new build is the new build whole; so do the word files,
// which a teacher may replace beside the page without a new build: each
// start plays the server's list, and the kept copy only when the server
// cannot be reached.
'use strict';
const BUILD = "@ODGADNIJ_BUILD@";
const CACHE = `odgadnij-${BUILD}`;
const PAGE = './';
// Files asked for with the build's mark, and those asked for without (the
// manifest, and the licences the page links to).
const MARKED = [@ODGADNIJ_WEB_CACHED@];
const PLAIN = ['odgadnij.webmanifest', @ODGADNIJ_WEB_PLAIN@];
// The marked files asked of the server first, whatever their mark.
const FRESH = [@ODGADNIJ_WEB_FRESH@];
// How long the page waits for the network before the cached page is shown.
const NETWORK_WAIT_MS = 3000;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // A marked file is the same wherever it comes from: the copy the page
    // has just loaded into the browser's cache serves (the page starts the
    // worker once it has them all, the word files fresh among them).  The page and the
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

// From the network, or from the cache when the network fails or keeps it
// waiting: the cached answer to the same request (a page's address with any
// query is the page), else the cached page.  A fresh word file is kept for
// the next start offline.
async function fresh(request, keep) {
  const cache = await caches.open(CACHE);
  const cached = cache.match(request, { ignoreSearch: request.mode === 'navigate' })
    .then(hit => hit || (request.mode === 'navigate' ? cache.match(PAGE) : undefined));
  let timer;
  const late = new Promise(resolve => { timer = setTimeout(resolve, NETWORK_WAIT_MS); });
  try {
    const got = fetch(request).then(r => (r.ok ? r : Promise.reject(new Error(r.status))));
    if (keep)
      got.then(r => cache.put(request, r.clone()), () => {});
    const answer = await Promise.race([got, late.then(() => cached)]);
    if (answer)
      return answer;
    return await got;
  } catch (e) {
    return (await cached) || Response.error();
  } finally {
    clearTimeout(timer);
  }
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin)
    return;
  if (request.mode === 'navigate') {
    event.respondWith(fresh(request, false));
    return;
  }
  if (FRESH.some(name => url.pathname.endsWith(`/${name}`))) {
    event.respondWith(fresh(request, true));
    return;
  }
  event.respondWith(caches.match(request).then(hit => hit || fetch(request)));
});
