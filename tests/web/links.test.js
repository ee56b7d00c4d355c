// A class's list as a pupil meets it: a teacher's link with no word to
// play, or one written by hand with other separators; a list kept on the
// device that cannot be played; a wyrazy.txt replaced beside the page; the
// first visit's bytes as a host that compresses sends them; the address's
// notes, the licences offline and the line beside the game on a phone.  Run
// by tests/web/run.sh (make test-web).
'use strict';
const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const { LIMITS, test, launch, openPage, keys, letterKey, oneWord, SITE } = require('./page.js');
const { serve } = require('../../packaging/web/serve.js');

const ONE_WORD = { '/wyrazy.txt': `${oneWord.word}\n` };
const STORED = 'odgadnij.mojaLista';

// What the line under the game says of a list the game set aside.
const LINK_SET_ASIDE = 'W linku nauczyciela nie ma żadnego słowa, którym da się zagrać, więc gramy słowami gry.';
const OWN_SET_ASIDE = /^Na mojej liście nie ma żadnego słowa, którym da się zagrać, więc gramy słowami gry\./;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// The page, whose leaving during a game asks first: the tests say yes.
async function openApp(...args) {
  const p = await openPage(browser, ...args);
  p.page.on('dialog', d => d.accept());
  return p;
}

// Wins a round of this word from the intro: only a round of that word ends
// with "GRATULACJE".
async function winRound(p, word) {
  // The intro of a first visit: the game's files from the server (under load).
  assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
  await p.press(keys.enter);
  assert.ok(await p.waitFor(s => s.boardShown()), 'Return did not lead to the board');
  assert.ok(await p.holdUntil(keys.space, s => s.roundInPlay()), 'space started no round');
  for (const ch of new Set([...word.slice(1, -1)]))
    await p.press(letterKey(ch));
  assert.ok(await p.waitFor(s => s.won()), `no GRATULACJE after typing the letters of ${word}`);
}

const lineSays = p => p.page.$eval('#own-list-says', e => e.textContent);
const shown = (p, selector) => p.page.$eval(selector, e => !e.hidden && e.getClientRects().length > 0);
const messageShown = p => p.page.$eval('#message', e => e.classList.contains('shown'));

// The game's own check in the panel: it answers while the game plays.
async function checkInPanel(p, text) {
  await p.page.click('#own-list-open');
  await p.page.$eval('#own-list-words', (e, text) => { e.value = text; }, text);
  await p.page.click('#own-list-check');
  const report = await p.page.$eval('#own-list-report', e => e.textContent);
  await p.page.click('#own-list-close');
  return report;
}

// Links the game cannot play: too short words, a damaged escape, and words
// parted by what the page parts them by.  Each in a browser context of its
// own (a fresh profile).
const BROKEN_LINKS = ['#slowa=kot,pies', '#slowa=%C5', '#slowa=kot%2Cpies', '#slowa=kot+pies', '#slowa='];
for (const link of BROKEN_LINKS) {
  test(`the link ${link}: the game's own words, one line saying why, and nothing kept`, async () => {
    const p = await openApp(link, ONE_WORD);
    try {
      await winRound(p, oneWord.word);
      assert.equal(await lineSays(p), LINK_SET_ASIDE);
      assert.equal(await shown(p, '#own-list-keep'), false, 'the list may still be kept');
      assert.equal(await messageShown(p), false, 'a message over the game');
      // Pressed anyway (as a script or an old page might): still not kept.
      await p.page.$eval('#own-list-keep', e => e.click());
      assert.equal(await p.page.evaluate(k => localStorage.getItem(k), STORED), null);
      assert.match(await checkInPanel(p, 'kot pies'), /Z tej listy nie da się grać/);
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// Words parted by an encoded comma, a plus or a space are words of their
// own: "kot" is refused, "żabka" played.
const PARTED_LINKS = ['#slowa=kot%2C%C5%BCabka', '#slowa=kot+%C5%BCabka', '#slowa=kot%20%C5%BCabka',
                      '#slowa=kot%2c%20+%C5%BCabka'];
for (const link of PARTED_LINKS) {
  test(`the link ${link} plays "żabka"`, async () => {
    const p = await openApp(link, ONE_WORD);
    try {
      assert.equal(await lineSays(p), 'Gramy słowami z listy nauczyciela (z linku).');
      await winRound(p, 'żabka');
      assert.equal(await p.page.evaluate(() => new TextDecoder().decode(
        Module.FS.readFile('/home/web_user/.local/share/odgadnij/wyrazy.txt'))), 'kot\nżabka\n');
    } finally {
      await p.close();
    }
  });
}

// A playable link with none of its words in the address's theme ends the
// game with a message naming the list as the pupil knows it, and the next
// game plays the link without the address's options.
test('the link #slowa=ulica with ?theme=zwierzęta: a plain message, and "Zagraj" plays the link', async () => {
  const p = await openApp('?theme=zwierz%C4%99ta#slowa=ulica', ONE_WORD);
  try {
    await p.page.waitForFunction(() => document.getElementById('message').classList.contains('shown'),
                                 { timeout: LIMITS.start }); // the game's start, as the intro's
    assert.equal(await p.page.$eval('#message-text', e => e.textContent),
                 'Na liście „lista z linku nauczyciela” nie ma żadnego hasła do odgadnięcia w: zwierzęta');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#again')]);
    assert.equal(new URL(p.page.url()).search, '');
    await winRound(p, 'ulica');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
  }
});

// Lists kept on the device (by an older page, or by hand) that cannot be
// played: every start plays the game's words and says why, and the panel's
// check still answers.
const KEPT_CASES = ['kot pies', '%C5', ''];
for (const kept of KEPT_CASES) {
  test(`a kept list ${JSON.stringify(kept)} never blocks a start`, async () => {
    const keepIt = new Function(`if (localStorage.getItem('${STORED}') === null)
                                   localStorage.setItem('${STORED}', ${JSON.stringify(kept)});`);
    const p = await openApp('', ONE_WORD, keepIt);
    try {
      for (let start = 0; start < 2; start++) {
        if (start)
          await p.page.reload();
        await winRound(p, oneWord.word);
        assert.match(await lineSays(p), OWN_SET_ASIDE);
        assert.equal(await messageShown(p), false, 'a message over the game');
        assert.match(await checkInPanel(p, 'gąsienica'), /do gry trafi 1 słowo/);
      }
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// Waits until the service worker answers the page and keeps the site.
async function offlineReady(p) {
  // The worker's install: every file of the site, from the browser's cache.
  await p.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: LIMITS.offline });
}

// Stops the page's server at once, its open connections too.
function stop(server) {
  server.closeAllConnections();
  return new Promise(resolve => server.close(resolve));
}

test('a wyrazy.txt replaced beside the page reaches a returning page at its next start, and plays offline after', async () => {
  const files = { ...ONE_WORD };
  const p = await openApp('', files);
  try {
    await offlineReady(p);
    await winRound(p, oneWord.word);
    // The teacher's new list, under the same build's mark.
    files['/wyrazy.txt'] = 'gąsienica\n';
    await p.page.reload();
    assert.ok(await p.page.evaluate(() => navigator.serviceWorker.controller !== null), 'no worker');
    await winRound(p, 'gąsienica');
    await stop(p.server);
    await p.page.reload();
    await winRound(p, 'gąsienica');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close().catch(() => {});
  }
});

test('offline, the licence links open the licences, not the game', async () => {
  const p = await openApp('', ONE_WORD);
  try {
    await offlineReady(p);
    await stop(p.server);
    for (const [link, says] of [['licencje/odgadnij.txt', /MIT licence/], ['licencje/DejaVu.txt', /DejaVu/],
                                ['licencje/Allegro.txt', /giftware license/]]) {
      await p.page.goto(p.origin + link);
      const text = await p.page.evaluate(() => document.body.innerText);
      assert.match(text, says, `${link} offline: ${text.slice(0, 80)}`);
      assert.equal(await p.page.$('#canvas'), null, `${link} offline opened the game`);
    }
  } finally {
    await p.close().catch(() => {});
  }
});

// The first visit in a browser of its own (nothing of the site kept from
// another test), counted as the server sends it.
test('a first visit with compression: at most 0.8 MB sent, and the loading line counts up', async () => {
  const own = await launch();
  const server = await serve(SITE, 0, ONE_WORD);
  const sent = { bytes: 0, compressed: [], each: [] };
  server.prependListener('request', (req, res) => {
    const name = new URL(req.url, 'http://x').pathname;
    const writeHead = res.writeHead.bind(res), end = res.end.bind(res);
    res.writeHead = (status, headers, ...rest) => {
      if (headers && headers['Content-Encoding'] === 'gzip')
        sent.compressed.push(name);
      return writeHead(status, headers, ...rest);
    };
    res.end = (chunk, ...rest) => {
      const bytes = chunk ? Buffer.byteLength(chunk) : 0;
      sent.bytes += bytes;
      sent.each.push(`${name} ${bytes}`);
      return end(chunk, ...rest);
    };
  });
  try {
    const page = (await own.pages())[0] || await own.newPage();
    await page.evaluateOnNewDocument(() => {
      // Every text the loading line shows, as it shows it.
      window.__loading = [];
      new MutationObserver(() => {
        const e = document.getElementById('loading');
        if (e && window.__loading[window.__loading.length - 1] !== e.textContent)
          window.__loading.push(e.textContent);
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    // The game's start: its files from the server (under load).
    await page.waitForFunction(() => document.body.classList.contains('game-runs'), { timeout: LIMITS.start });
    const files = await page.evaluate(() => performance.getEntriesByType('resource').map(e => e.decodedBodySize)
      .reduce((sum, n) => sum + n, 0));
    console.log(`first visit: ${sent.bytes} bytes sent for ${files} bytes of files: ${sent.each.join(', ')}`);
    // 0.69 MB measured: the bound leaves room for the code to grow.
    assert.ok(sent.bytes <= 0.8e6, `${sent.bytes} bytes sent`);
    for (const name of ['/', '/odgadnij.wasm', '/odgadnij.js', '/elementy.dat', '/wyrazy-tematy.tsv'])
      assert.ok(sent.compressed.includes(name), `${name} not compressed: ${sent.compressed.join(', ')}`);
    const seen = await page.evaluate(() => window.__loading);
    const shares = seen.map(t => /^Wczytywanie gry… (\d+)%$/.exec(t)).filter(Boolean).map(m => Number(m[1]));
    assert.ok(shares.length >= 2 && shares[shares.length - 1] > shares[0], `the loading line said: ${seen.join(' | ')}`);
  } finally {
    await own.close();
    await stop(server);
  }
});

// Address options the game would take otherwise than written, or not at
// all: one plain line each.
const NOTE_CASES = [
  { query: '?time=5', says: /^Opcja „time” w adresie: 5 jest poza zakresem od 10 do 90 sekund, więc gra daje 10 sekund na hasło\.$/ },
  { query: '?time=500', says: /więc gra daje 90 sekund na hasło\.$/ },
  { query: '?czas=45', says: /^Opcji „czas” w adresie gra nie zna \(zna: time, mute, touch, theme\)\. Gra zaczyna się bez niej\.$/ },
  { query: '?czas=45&mute=może', says: /^Opcji „czas” .*\. Opcja „mute” w adresie: „może” to nie 1 ani 0/ },
  { query: '?time=abc&czas=1', says: /^Opcja „time” w adresie: „abc” to nie liczba sekund; .* Opcji „czas” w adresie gra nie zna/ }
];
for (const c of NOTE_CASES) {
  test(`the address ${c.query}: a plain line under the game`, async () => {
    const p = await openPage(browser, c.query, ONE_WORD);
    try {
      assert.ok(await p.page.waitForFunction(() => document.getElementById('canvas') && window.__shot().introShown(),
                                             { timeout: LIMITS.start }), 'the game did not start');
      assert.match(await p.page.$eval('#note-text', e => e.textContent), c.says);
    } finally {
      await p.close();
    }
  });
}

test('a phone lying down: a long note and a set-aside list leave every button of the column in view', async () => {
  const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
  const p = await openPage(browser, '?czas=1&minuty=2&time=5&dzwiek=0#slowa=kot', ONE_WORD, null, phone);
  try {
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
    await p.page.waitForFunction(() => document.body.dataset.list === 'set-aside');
    assert.equal(await p.page.evaluate(() => document.body.classList.contains('line-beside')), true);
    const outside = await p.page.evaluate(() => [...document.querySelectorAll('#below button')]
      .filter(b => b.getClientRects().length > 0)
      .map(b => [b.id || b.textContent, b.getBoundingClientRect()])
      .filter(([, r]) => r.top < 0 || r.bottom > innerHeight || r.left < 0 || r.right > innerWidth)
      .map(([name, r]) => `${name} at ${Math.round(r.top)}-${Math.round(r.bottom)}`));
    assert.deepEqual(outside, [], `buttons beyond the ${phone.height} px screen`);
    if (process.env.ODGADNIJ_WEB_SHOTS)
      await p.page.screenshot({ path: `${process.env.ODGADNIJ_WEB_SHOTS}/phone-notes.png` });
  } finally {
    await p.close();
  }
});
