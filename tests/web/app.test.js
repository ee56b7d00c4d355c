// The web page as the classroom's app, in headless Chromium: the teacher's
// own list checked by the game's own check and played, shared by a link into
// another browser and kept there; the site played with the server gone, and
// a new build taking over whole; the page installable.  Run by
// tests/web/run.sh (make test-web).
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  LIMITS, test, launch, testBrowser, openPage, toBoard, keys, letterKey, oneWord, scenarios, SITE
} = require('./page.js');
const { serve } = require('../../packaging/web/serve.js');

const LINUX_GAME = process.env.ODGADNIJ_LINUX_GAME;
const REPO = path.resolve(__dirname, '../..');
const ONE_WORD = { '/wyrazy.txt': `${oneWord.word}\n` };

const browser = testBrowser();

// The page of the site, whose leaving during a game asks first: the tests
// say yes, as a teacher who moves on would.
async function openApp(browserToUse, ...args) {
  const p = await openPage(browserToUse, ...args);
  p.page.on('dialog', d => d.accept());
  return p;
}

// Wins a round of this word by typing its letters between the first and
// the last: only a round of that word ends with "GRATULACJE".
async function winRound(p, word) {
  await toBoard(p);
  assert.ok(await p.holdUntil(keys.space, s => s.roundInPlay()), 'space started no round');
  for (const ch of new Set([...word.slice(1, -1)]))
    await p.press(letterKey(ch));
  assert.ok(await p.waitFor(s => s.won()), `no GRATULACJE after typing the letters of ${word}`);
}

// The Linux game's `--check` of these words (a text, or a file's bytes),
// without its first line (the file's name), beside the asset pack and the
// theme file as the game has them.
function linuxCheck(text) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'odgadnij-web-check-'));
  try {
    for (const name of ['elementy.dat', 'wyrazy-tematy.tsv'])
      fs.copyFileSync(path.join(SITE, name), path.join(folder, name));
    fs.writeFileSync(path.join(folder, 'lista.txt'), text);
    let out;
    try {
      out = execFileSync(LINUX_GAME, ['--check', 'lista.txt'], { cwd: folder }).toString();
    } catch (e) {
      out = e.stdout.toString();
    }
    return out.replace(/^.*\n/, '');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The line under the game that names the list in play.
const lineSays = p => p.page.$eval('#own-list-says', e => e.textContent);

// Waits until the service worker keeps the site and answers the page.
async function offlineReady(p) {
  await p.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: LIMITS.offline });
}

test('an own list with bad words: the game\'s own check, played, shared by link into a fresh browser and kept there', async () => {
  const word = 'gąsienica';
  const text = `${word}\nkot łódka\r\nmmmmmmmmmmmmmmmmmm Kot3 ${word}\n`;
  const p = await openApp(browser, '', ONE_WORD);
  let other;
  try {
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
    await p.page.click('#own-list-open');
    await p.page.$eval('#own-list-words', (e, text) => { e.value = text; }, text);
    await p.page.click('#own-list-check');
    const report = await p.page.$eval('#own-list-report', e => e.textContent);
    assert.equal(report, linuxCheck(text), 'the page\'s report is not the Linux game\'s --check');
    assert.match(report, /kot - za krótkie/);
    assert.match(report, /do gry trafi 1 słowo/);

    await Promise.all([p.page.waitForNavigation(), p.page.click('#own-list-save')]);
    assert.equal(await lineSays(p), 'Gramy słowami z mojej listy.');
    await winRound(p, word);

    // The link of the saved list, as the panel gives it.
    await p.page.click('#own-list-open');
    const link = await p.page.$eval('#own-list-link', e => e.value);
    const fragment = new URL(link).hash;
    assert.equal(fragment, '#slowa=g%C4%85sienica,kot,%C5%82%C3%B3dka,mmmmmmmmmmmmmmmmmm,Kot3,g%C4%85sienica');

    // A second browser with a profile of its own, on the link.
    other = await launch();
    const q = await openApp(other, fragment, ONE_WORD);
    try {
      assert.equal(await lineSays(q), 'Gramy słowami z listy nauczyciela (z linku).');
      await winRound(q, word);
      await q.page.click('#own-list-keep');
      assert.equal(new URL(q.page.url()).hash, '', 'the list stayed in the address');
      await q.page.goto(q.origin);
      assert.equal(await lineSays(q), 'Gramy słowami z mojej listy.');
      await q.page.click('#own-list-open');
      assert.equal(await q.page.$eval('#own-list-words', e => e.value), `${word}\nkot\nłódka\nmmmmmmmmmmmmmmmmmm\nKot3\n${word}\n`);
      assert.deepEqual(q.errors, []);
    } finally {
      await q.close();
    }
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
    if (other)
      await other.close();
  }
});

// Lists the check refuses to keep, and what the panel says of them.
const REFUSED_CASES = [
  { words: 'kot pies', says: /Z tej listy nie da się grać[\s\S]*Tej listy nie zapisuję/ },
  { words: ' \n ', says: /^Lista jest pusta/ }
];
for (const c of REFUSED_CASES) {
  test(`a list of ${JSON.stringify(c.words)} is not kept, and the game's list plays on`, async () => {
    const p = await openApp(browser, '', ONE_WORD);
    try {
      assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
      await p.page.click('#own-list-open');
      await p.page.$eval('#own-list-words', (e, text) => { e.value = text; }, c.words);
      await p.page.click('#own-list-save');
      assert.match(await p.page.$eval('#own-list-report', e => e.textContent), c.says);
      assert.equal(await p.page.evaluate(() => localStorage.getItem('odgadnij.mojaLista')), null);
      await p.page.click('#own-list-close');
      await winRound(p, oneWord.word);
    } finally {
      await p.close();
    }
  });
}

// Files as teachers' editors save them (the cases every edition plays,
// tests/e2e/scenarios.h), each opened in the box: the game's check reads it
// in the encoding it finds, as the Linux game's --check reads the same file,
// and the box shows its words.  Saved, a list the check takes is played; one
// it refuses is not kept, and the game's own list plays on.
for (const c of scenarios.savedLists) {
  test(`the own list ${c.name}: opened in the box, checked as the game reads it, and played or refused`,
       { skip: c.notInPage || false }, async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'odgadnij-web-file-'));
    const file = path.join(folder, 'lista.txt');
    fs.writeFileSync(file, c.bytes);
    const p = await openApp(browser, '', { '/wyrazy.txt': `${scenarios.words.SHIPPED_WORD}\n` });
    try {
      assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
      await p.page.click('#own-list-open');
      await (await p.page.$('#own-list-file')).uploadFile(file);
      await p.page.waitForFunction(() => document.getElementById('own-list-report').textContent !== '');
      const report = await p.page.$eval('#own-list-report', e => e.textContent);
      assert.equal(report, linuxCheck(c.bytes));
      const lines = report.split('\n');
      for (const line of c.checkLines)
        assert.ok(lines.includes(line), `no line "${line}" in:\n${report}`);
      // The box takes the words once the page has decoded the bytes, right
      // after the check (a step of the page's own).
      const shown = c.text.replace(/\r\n/g, '\n');
      await p.page.waitForFunction(text => document.getElementById('own-list-words').value === text,
                                   { timeout: LIMITS.page }, shown).catch(() => {});
      assert.equal(await p.page.$eval('#own-list-words', e => e.value), shown);

      if (c.checkStatus === 0) {
        await Promise.all([p.page.waitForNavigation(), p.page.click('#own-list-save')]);
        assert.equal(await lineSays(p), 'Gramy słowami z mojej listy.');
      } else {
        await p.page.click('#own-list-save');
        assert.equal(await p.page.evaluate(() => localStorage.getItem('odgadnij.mojaLista')), null,
                     'a list the check refuses was kept');
        await p.page.click('#own-list-close');
      }
      await winRound(p, c.plays);
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
}

test('a saved list rests while the game\'s own words are played, and comes back', async () => {
  const saved = () => {
    if (!localStorage.getItem('odgadnij.mojaLista'))
      localStorage.setItem('odgadnij.mojaLista', 'gąsienica\n');
  };
  const p = await openApp(browser, '', ONE_WORD, saved);
  try {
    assert.equal(await lineSays(p), 'Gramy słowami z mojej listy.');
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
    await p.page.click('#own-list-open');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#own-list-switch')]);
    assert.equal(await lineSays(p), '');
    await winRound(p, oneWord.word);
    await p.page.click('#own-list-open');
    assert.equal(await p.page.$eval('#own-list-switch', e => e.textContent), 'Graj moją listą');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#own-list-switch')]);
    assert.equal(await lineSays(p), 'Gramy słowami z mojej listy.');
    await winRound(p, 'gąsienica');
  } finally {
    await p.close();
  }
});

test('a link written by hand plays its words: Polish letters percent-encoded, a bad escape taken as written', async () => {
  const p = await openApp(browser, '#slowa=%C5%BCabka,%E,kot', ONE_WORD);
  try {
    assert.equal(await lineSays(p), 'Gramy słowami z listy nauczyciela (z linku).');
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
    assert.equal(await p.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/home/web_user/.local/share/odgadnij/wyrazy.txt'))),
                 'żabka\n%E\nkot\n');
    await winRound(p, 'żabka');
  } finally {
    await p.close();
  }
});

// The files the site's worker keeps beside the page and its manifest, as
// its sw.js names them.
function keptFiles(site) {
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  return JSON.parse(worker.match(/const MARKED = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
}

test('a first visit downloads at most 1.5 MB: the files the page and its worker ask for', () => {
  const files = ['index.html', 'sw.js', 'odgadnij.webmanifest', ...keptFiles(SITE)];
  const bytes = files.reduce((sum, f) => sum + fs.statSync(path.join(SITE, f)).size, 0);
  // 1.5 million bytes; the bench (make bench-web) prints the bytes.
  assert.ok(bytes <= 1.5e6, `${bytes} bytes: ${files.join(', ')}`);
});

// The files the site's worker keeps without the build's mark (the manifest,
// the licences), as its sw.js names them.
function plainFiles(site) {
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  return JSON.parse(worker.match(/const PLAIN = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
}

// The site's files, copied, with a new word list: a new build, marked anew.
function newBuild(word) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'odgadnij-web-build-'));
  fs.cpSync(SITE, folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'wyrazy.txt'), `${word}\n`);
  execFileSync('cmake', [`-DSITE=${folder}`, '-P', path.join(REPO, 'packaging/web/stamp-site.cmake')],
               { stdio: 'ignore' });
  const mark = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8').match(/const BUILD = "([^"]+)"/)[1];
  return { folder, mark };
}

// Stops a server at once, its open connections too.
function stop(server) {
  server.closeAllConnections();
  return new Promise(resolve => server.close(resolve));
}

test('offline: loaded once, the server gone, reloaded and a round won; then a new build serves the next load whole', async () => {
  const p = await openApp(browser, '', ONE_WORD);
  const port = p.server.address().port;
  const build = newBuild('gąsienica');
  try {
    await offlineReady(p);
    const oldMark = await p.page.evaluate(() => new URL(document.querySelector('script[src^="app.js"]').src).searchParams.get('v'));
    await stop(p.server);
    await p.page.reload();
    assert.equal(await p.page.evaluate(() => fetch('odgadnij.wasm').then(() => 'reached', () => 'gone')), 'gone',
                 'the server still answers');
    await winRound(p, oneWord.word);
    assert.notEqual(build.mark, oldMark);

    // The new build on the same address: the next load is the new build, every file of it.
    p.server = await serve(build.folder, port);
    await p.page.reload();
    await winRound(p, 'gąsienica');
    const marks = await p.page.evaluate(() => performance.getEntriesByType('resource')
      .filter(e => new URL(e.name).origin === location.origin && /\.(js|wasm|dat|txt|tsv|css)\?/.test(e.name))
      .map(e => `${new URL(e.name).pathname} ${new URL(e.name).searchParams.get('v')}`));
    for (const name of keptFiles(build.folder).map(f => `/${f}`))
      assert.ok(marks.includes(`${name} ${build.mark}`), `${name} of the new build missing: ${marks.join(', ')}`);
    assert.deepEqual(marks.filter(m => !m.endsWith(` ${build.mark}`)), [], 'files of the old build');
    // The new build's worker keeps its own files only, and they play offline too.
    await p.page.waitForFunction(mark => caches.keys().then(k => k.join() === `odgadnij-${mark}`), { timeout: LIMITS.offline }, build.mark);
    await p.page.waitForFunction((mark, count) => navigator.serviceWorker.controller &&
      navigator.serviceWorker.controller.scriptURL.endsWith('/sw.js') &&
      caches.open(`odgadnij-${mark}`).then(c => c.keys()).then(k => k.length === count), { timeout: LIMITS.offline },
      build.mark, keptFiles(build.folder).length + 1 + plainFiles(build.folder).length);
    await stop(p.server);
    await p.page.reload();
    await winRound(p, 'gąsienica');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close().catch(() => {});
    fs.rmSync(build.folder, { recursive: true, force: true });
  }
});

// Chromium installs apps from an ordinary profile only (not from a context
// of its own, as the other tests have): a browser of its own for this.
test('the page is installable: its manifest in Polish, with the game\'s icons, and no installability errors', async () => {
  const own = await launch();
  const server = await serve(SITE, 0, ONE_WORD);
  try {
    const page = (await own.pages())[0] || await own.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: LIMITS.offline });
    const cdp = await page.createCDPSession();
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.ok(url.endsWith('/odgadnij.webmanifest'), url);
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.lang, 'pl');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'landscape');
    assert.deepEqual(manifest.icons.map(i => `${i.sizes} ${i.purpose}`),
                     ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable']);
    for (const icon of manifest.icons) {
      const png = fs.readFileSync(path.join(SITE, icon.src));
      const side = Number(icon.sizes.split('x')[0]);
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [side, side], `${icon.src} is not ${icon.sizes}`);
    }
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await own.close();
    await stop(server);
  }
});
