// How large the web page is and how soon it shows its intro, in headless
// Chromium: the bytes the server sends on a first visit (the page's files,
// gzip-compressed as serve.js sends them to a browser that takes it, and the
// service worker's copy of them, which a server that dates its files lets
// come from the browser's own cache), the site's files; and the
// time from the start of the page's load to the intro's first picture,
// LOADS times each (default 5): with an empty cache, with the service
// worker's cache (the page itself still from the network), and with the
// server gone (all from the cache).  Run it through tests/web/run.sh (make
// bench-web).  Prints, e.g.
//   web_first_visit_bytes=1470035 requests=11 site_bytes=1496625 page_bytes=1458848
//   web_intro_ms cache=worker median=122 min=115 max=129 loads=5 load=0.52
'use strict';
const fs = require('fs');
const path = require('path');
const { launch, openPage, oneWord, SITE } = require('../tests/web/page.js');
const { serve } = require('../packaging/web/serve.js');

const LOADS = Number(process.env.LOADS || 5);
const ONE_WORD = { '/wyrazy.txt': `${oneWord.word}\n` };
const load = () => fs.readFileSync('/proc/loadavg', 'latin1').split(' ')[0];

// Every file of the site, and those the page itself asks for.
function siteBytes(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).reduce((sum, e) =>
    sum + (e.isDirectory() ? siteBytes(path.join(folder, e.name)) : fs.statSync(path.join(folder, e.name)).size), 0);
}
const PAGE_FILES = ['index.html', 'app.css', 'app.js', 'odgadnij.js', 'odgadnij.wasm', 'elementy.dat',
                    'wyrazy.txt', 'wyrazy-tematy.tsv'];

// The page's clock (ms since its load began) when the intro first showed.
async function introAt(p) {
  const seen = await p.seenAt(s => s.introShown(), { timeout: 30000 });
  if (!seen)
    throw new Error('no intro');
  return seen;
}

function summary(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  return `web_intro_ms cache=${name} median=${sorted[sorted.length >> 1].toFixed(0)} ` +
         `min=${sorted[0].toFixed(0)} max=${sorted[sorted.length - 1].toFixed(0)} loads=${times.length} load=${load()}`;
}

// Counts what the server sends: the bodies' bytes and the requests.
function countSent(server) {
  const sent = { bytes: 0, requests: 0 };
  server.on('request', (req, res) => {
    sent.requests++;
    if (process.env.VERBOSE)
      res.on('finish', () => console.log(`sent ${req.url}`));
    const write = res.write.bind(res), end = res.end.bind(res);
    res.write = (chunk, ...rest) => { sent.bytes += chunk ? Buffer.byteLength(chunk) : 0; return write(chunk, ...rest); };
    res.end = (chunk, ...rest) => {
      if (chunk && typeof chunk !== 'function')
        sent.bytes += Buffer.byteLength(chunk);
      return end(chunk, ...rest);
    };
  });
  return sent;
}

async function main() {
  const browser = await launch();
  try {
    const empty = [];
    for (let i = 0; i < LOADS; i++) {
      const p = await openPage(browser, '', ONE_WORD);
      empty.push(await introAt(p));
      await p.close();
    }

    // A first visit to a server of its own (the shipped word list), counted
    // there until the worker keeps the site.
    const q = await openPage(browser, '', ONE_WORD);
    const server = await serve(SITE, 0);
    const sent = countSent(server);
    await q.page.goto(`http://127.0.0.1:${server.address().port}/`);
    await introAt(q);
    await q.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    await q.page.waitForFunction(() => caches.keys().then(k => k.length === 1), { timeout: 20000 });
    const pageBytes = PAGE_FILES.reduce((sum, f) => sum + fs.statSync(path.join(SITE, f)).size, 0);
    console.log(`web_first_visit_bytes=${sent.bytes} requests=${sent.requests} site_bytes=${siteBytes(SITE)} ` +
                `page_bytes=${pageBytes}`);

    const cached = [];
    for (let i = 0; i < LOADS; i++) {
      await q.page.reload();
      cached.push(await introAt(q));
    }
    server.closeAllConnections();
    await new Promise(resolve => server.close(resolve));
    const offline = [];
    for (let i = 0; i < LOADS; i++) {
      await q.page.reload();
      offline.push(await introAt(q));
    }
    console.log(summary('empty', empty));
    console.log(summary('worker', cached));
    console.log(summary('worker-offline', offline));
    await q.close();
  } finally {
    await browser.close();
  }
}

main().catch(e => {
  console.error(`web_load_bench: ${e.message}`);
  process.exit(1);
});
