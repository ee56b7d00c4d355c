// Playing the web edition from the outside: the site served on 127.0.0.1,
// the page in Debian's headless Chromium (driven by puppeteer-core), keys
// and clicks as the browser's own input events, and the canvas's pixels.
//
//   const b = await launch();
//   const p = await openPage(b, '?time=10', { '/wyrazy.txt': 'pszczoła\n' });
//   await p.waitFor(s => s.boardShown());
//   await p.close();
//
// The places are those of tests/screen_places.h, in the picture's 800 by 400
// pixels however large the page shows it.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../packaging/web/serve.js');

const SITE = process.env.ODGADNIJ_WEB_SITE;
const CHROMIUM = process.env.ODGADNIJ_CHROMIUM || '/usr/bin/chromium';

// What the desktop tests know of the screen (tests/screen_places.h), of the
// one-word game "pszczoła" (tests/e2e/play.h) and of the Polish keyboard
// (tests/e2e/polish_keyboard.h), as the Linux reference prints it: the web
// tests look where the desktop tests look and type what they type.
const shared = JSON.parse(execFileSync(process.env.ODGADNIJ_LINUX_REFERENCE, ['--places']));

// The C++ names in JavaScript's way: TOP_BAND is topBand, dark_green darkGreen.
const camel = name => name.toLowerCase().replace(/_([a-z0-9])/g, (_, c) => c.toUpperCase());
const renamed = table => Object.fromEntries(Object.entries(table).map(([k, v]) => [camel(k), v]));

// Colours of the game's palette, 0xRRGGBB.
const colors = renamed(shared.colors);

// Every place of the board, the intro and the theme chooser: rectangles with
// both corners included ([x1, y1, x2, y2]), points ([x, y]), text places
// ({x, y, centred}), the star slots and the chooser's tiles, and the
// alphabet's tiles, each with its letter, box, middle and the pixel of its face.
const places = {
  ...renamed(shared.rects), ...renamed(shared.points), ...renamed(shared.texts),
  ...renamed(shared.numbers),
  starSlots: shared.star_slots, chooserThemeTiles: shared.chooser_theme_tiles,
  chooserSetTiles: shared.chooser_set_tiles, tiles: shared.tiles,
  // The texts looked for, each as the game's fonts draw it at its place
  // (odgadnij-linux-reference --places): its area, colour and ink ("1" a
  // pixel of the text, row by row), and the colour of the rest where it has one.
  inks: renamed(shared.inks)
};

// The tile of a letter.
function tile(letter) {
  const t = places.tiles.find(t => t.letter === letter);
  if (!t)
    throw new Error(`no tile for ${letter}`);
  return t;
}

// The one-word game: the word, as a round shows it at its start, and the
// letters hidden in it.
const oneWord = {
  word: shared.game.WORD, atStart: shared.game.WORD_AT_START, hidden: shared.game.HIDDEN_LETTERS
};

// The nine Polish letters, each with a word that hides it, that word's other
// hidden letters and the key that gives it with AltGr (the desktop tests' cases).
const altgrCases = shared.altgr_cases.map(c => ({
  name: c.name, letter: c.letter, word: c.word, plainLetters: c.plain_letters, key: c.key
}));

// The limits of the waits, in ms: each covers the slowest of the steps it
// waits for, as measured with the suite on two cores of a machine loaded by
// other builds and tests (load average 17), and again with both cores busy
// with a loop of their own besides; four times that and more to spare.
const LIMITS = {
  // The page loaded, its wasm compiled and the game started, up to the whole
  // intro (or the page's message when the game cannot start): 1.0 s.
  start: 20000,
  // A screen the game draws after a key, a click or a tap, or after one of
  // its own short steps (the board after the intro, a round started, a hit,
  // a win, a tile sunk, the farewell's wipe and the page's message after it;
  // the question two seconds after the tenth win, the time bar's first fifty
  // columns): 2.0 s, the question; 1.7 s, the bar; 1.5 s, the farewell.
  step: 10000,
  // A step of the page itself, where a wait gives no limit (a layout after
  // a resize, a navigation or a reload, the own list's check written): 0.5 s.
  page: 30000,
  // The service worker installed and the site kept in its cache: 2.4 s.
  offline: 20000,
  // odgadnij-linux-reference: an Xvfb and the Linux game, up to its board
  // (its own waits, of 20 s and three of 10 s, end it sooner): 0.2 s.
  reference: 60000
};

// The scenarios every edition plays (tests/e2e/scenarios.h): the word lists
// as editors save them (their bytes), the ways of quitting and the keys held
// down, two games in one second, the rounds won on the alphabet's tiles,
// each case with the reason the page cannot play it where it cannot.
const scenarios = {
  words: shared.scenarios.words,
  savedLists: shared.scenarios.saved_lists.map(c => ({
    name: c.name, bytes: Buffer.from(c.bytes, 'hex'), text: c.text, checkStatus: c.check_status,
    checkLines: c.check_lines, plays: c.plays, notInPage: c.not_in_page
  })),
  quitting: shared.scenarios.quitting.map(c => ({
    name: c.name, from: c.from, escape: c.escape, notInPage: c.not_in_page
  })),
  heldKeys: shared.scenarios.held_keys,
  sameSecond: shared.scenarios.same_second,
  tapRounds: shared.scenarios.tap_rounds,
  tapRoundTiles: shared.scenarios.tap_round_tiles
};

// Questions about the canvas, asked inside the page: each reads only the
// pixels it asks about, so that asking often costs the game little.
function canvasQueries(places, colors) {
  const context = () => document.getElementById('canvas').getContext('2d');
  const area = r => (r[2] - r[0] + 1) * (r[3] - r[1] + 1);
  const count = (r, color) => {
    const d = context().getImageData(r[0], r[1], r[2] - r[0] + 1, r[3] - r[1] + 1).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4)
      n += ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) === color ? 1 : 0;
    return n;
  };
  const pixel = (x, y) => {
    const d = context().getImageData(x, y, 1, 1).data;
    return (d[0] << 16) | (d[1] << 8) | d[2];
  };
  // The area shows exactly the text: every pixel of its ink in its colour,
  // no other pixel of the area in it, and each of those of the rest's
  // colour where the text has one.  A wrong word, place or font fails.
  const shows = ({ area: r, color, ink, rest }) => {
    const d = context().getImageData(r[0], r[1], r[2] - r[0] + 1, r[3] - r[1] + 1).data;
    for (let i = 0, p = 0; p < ink.length; i += 4, p++) {
      const c = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
      if (ink[p] === '1' ? c !== color : c === color || (rest !== undefined && c !== rest))
        return false;
    }
    return true;
  };
  const shot = {
    pixel,
    count,
    any: (r, color) => count(r, color) > 0,
    all: (r, color) => count(r, color) === area(r),
    // Pixels that differ from an RGB picture of the whole canvas.
    differing: rgb => {
      const c = document.getElementById('canvas');
      const d = context().getImageData(0, 0, c.width, c.height).data;
      if (d.length / 4 !== rgb.length / 3)
        return rgb.length / 3;
      let n = 0;
      for (let p = 0, q = 0; q < rgb.length; p += 4, q += 3)
        n += d[p] !== rgb[q] || d[p + 1] !== rgb[q + 1] || d[p + 2] !== rgb[q + 2] ? 1 : 0;
      return n;
    },
    introShown: () => pixel(...places.offBoardTopLeft) === colors.black && count(places.numberArea, colors.green) > 0,
    boardShown: () => pixel(...places.offBoardTopLeft) === colors.darkGreen && pixel(400, 200) !== colors.darkGreen,
    roundInPlay: () => count(places.timeBarLeft, colors.red) === area(places.timeBarLeft),
    won: () => shows(places.inks.win),
    timedOut: () => shows(places.inks.timeOut) &&
                    count(places.timeBarStrip, colors.black) === area(places.timeBarStrip),
    farewell: () => shows(places.inks.farewell) &&
                    count(places.window, colors.darkGreen) > 0.95 * area(places.window),
    // The end of a game: the question alone in the top band.
    replayPrompt: () => shows(places.inks.replayQuestion) && count(places.topBand, colors.darkGreen) === 0,
    bestRating: () => shows(places.inks.bestRating), // for ten rounds or fewer
    // A fresh board: "SPACJA TO START" alone in the top band, no stars, the
    // gallows area black, the word area plain grey, the time bar empty.
    newGame: () => shows(places.inks.spaceToStart) && count(places.topBand, colors.darkGrey) === 0 &&
                   count(places.starRow, colors.black) === area(places.starRow) &&
                   count(places.gallowsArea, colors.black) === area(places.gallowsArea) &&
                   count(places.wordArea, colors.grey) === area(places.wordArea) &&
                   count(places.timeBar, colors.red) === 0,
    // Every tile of the alphabet shown, sunk where its letter is among the
    // tried ones (an array of letters), raised elsewhere.
    tilesShown: (tried = []) => places.tiles.length > 0 && places.tiles.every(t =>
      pixel(...t.face) === (tried.includes(t.letter) ? colors.tileFaceTried : colors.tileFace))
  };
  window.__shot = () => shot;
  window.__references = {};
}

// Run in the page before its scripts (openPage's setup): the page's clock,
// which the game reads its time from, jumps ahead when the test says
// (window.__jumpClock(ms)), as after a while in another tab, so that a test
// of the game's clocks standing needs no wait of its own.
function jumpingClock() {
  const now = performance.now.bind(performance);
  let ahead = 0;
  performance.now = () => now() + ahead;
  window.__jumpClock = ms => { ahead += ms; };
}

// Chromium, headless, with no sandbox (CI runs as root) and no GPU.
function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=1000,600']
  });
}

// The browser of a test file's tests, launched before the first of them and
// closed after the last; it opens pages as a browser does (openPage).
function testBrowser() {
  const { before, after } = require('node:test');
  let launched;
  before(async () => { launched = await launch(); });
  after(async () => { await launched.close(); });
  return { createBrowserContext: (...args) => launched.createBrowserContext(...args) };
}

// The page at the site's address with this query, in a context of its own,
// the site's files replaced by files where given; setup (a function) runs in
// the page before its own scripts; viewport as puppeteer's setViewport takes
// it (a phone's with isMobile and hasTouch), set before the page loads.
async function openPage(browser, query = '', files = {}, setup = null,
                        viewport = { width: 1000, height: 600 }) {
  const server = await serve(SITE, 0, files);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(LIMITS.page);
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(canvasQueries, places, colors);
  if (setup)
    await page.evaluateOnNewDocument(setup);
  const cdp = await page.createCDPSession();
  const origin = `http://127.0.0.1:${server.address().port}/`;
  await page.goto(origin + query);
  return new GamePage(page, cdp, server, context, origin, errors);
}

class GamePage {
  constructor(page, cdp, server, context, origin, errors) {
    Object.assign(this, { page, cdp, server, context, origin, errors });
  }

  // Waits until the canvas answers yes to a question (a function of the
  // shot, given as source so that it runs in the page); false on timeout.
  async waitFor(question, timeout = LIMITS.step, ...args) {
    return (await this.seenAt(question, { timeout }, ...args)) !== false;
  }

  // As waitFor, looking at every frame of the page or every `polling` ms:
  // the page's clock (performance.now()) at the look that saw it, so that
  // durations do not count the way of the answer back; false on timeout.
  async seenAt(question, { timeout = LIMITS.step, polling = 'raf' } = {}, ...args) {
    try {
      const seen = await this.page.waitForFunction(
        (q, args) => eval(`(${q})`)(window.__shot(), ...args) && performance.now(),
        { polling, timeout }, question.toString(), args);
      return await seen.jsonValue();
    } catch (e) {
      if (e.name !== 'TimeoutError')
        throw e;
      return false;
    }
  }

  // Asks the canvas once.
  ask(question, ...args) {
    return this.page.evaluate((q, args) => eval(`(${q})`)(window.__shot(), ...args),
                              question.toString(), args);
  }

  // Hands the page an RGB picture (of ppm()) under a name, for waitUntilShows.
  async remember(name, rgb) {
    await this.page.evaluate((name, b64) => {
      window.__references[name] = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
    }, name, Buffer.from(rgb).toString('base64'));
  }

  // Waits until the canvas is the remembered picture, pixel for pixel; the
  // pixels still differing at the end (0: it showed it).
  async waitUntilShows(name, timeout = LIMITS.start) {
    await this.waitFor((s, name) => s.differing(window.__references[name]) === 0, timeout, name)
    return this.ask((s, name) => s.differing(window.__references[name]), name);
  }

  // A key as the browser's input: key is KeyboardEvent.key, code its place,
  // text what it types; modifiers as CDP counts them (1 Alt, 2 Ctrl); a
  // repeat is the keyboard's own of a key held down.
  async keyDown(k, repeat = false) {
    await this.cdp.send('Input.dispatchKeyEvent', {
      type: k.text ? 'keyDown' : 'rawKeyDown', key: k.key, code: k.code, text: k.text,
      unmodifiedText: k.text, windowsVirtualKeyCode: k.vk, modifiers: k.modifiers || 0,
      autoRepeat: repeat
    });
  }
  async keyUp(k) {
    await this.cdp.send('Input.dispatchKeyEvent', {
      type: 'keyUp', key: k.key, code: k.code, windowsVirtualKeyCode: k.vk,
      modifiers: k.modifiers || 0
    });
  }
  async press(k) {
    await this.keyDown(k);
    await this.keyUp(k);
  }

  // Holds a key until the canvas answers yes (keys the game polls must be
  // down when it looks); the page's clock when it saw it (as seenAt), false
  // when it never did.
  async holdUntil(k, question, timeout = LIMITS.step, ...args) {
    await this.keyDown(k);
    const seen = await this.seenAt(question, { timeout }, ...args);
    await this.keyUp(k);
    return seen;
  }

  // A click of the left button at a picture pixel, wherever the page shows it.
  async click(x, y) {
    const box = await (await this.page.$('#canvas')).boundingBox();
    await this.page.mouse.click(box.x + (x + 0.5) * box.width / 800,
                                box.y + (y + 0.5) * box.height / 400);
  }

  // A tap of a finger at a picture pixel, as a touch screen gives it.
  async tap(x, y) {
    const box = await (await this.page.$('#canvas')).boundingBox();
    await this.page.touchscreen.tap(box.x + (x + 0.5) * box.width / 800,
                                    box.y + (y + 0.5) * box.height / 400);
  }

  now() { return this.page.evaluate(() => performance.now()); }

  async close() {
    await this.context.close();
    await new Promise(resolve => this.server.close(resolve));
  }
}

// Leaves the intro with Return and waits for the idle board; throws when
// either does not show.
async function toBoard(p) {
  if (!await p.waitFor(s => s.introShown(), LIMITS.start))
    throw new Error('no intro');
  await p.press(keys.enter);
  if (!await p.waitFor(s => s.boardShown(), LIMITS.step))
    throw new Error('Return did not lead to the board');
}

// Keys of a Polish keyboard: a letter, and the Polish letters as AltGr
// gives them on Windows (Ctrl+Alt with the letter's key).
const ALTGR_KEY = Object.fromEntries(altgrCases.map(c => [c.letter, c.key]));
function letterKey(ch) {
  const base = ALTGR_KEY[ch] || ch;
  const code = 'Key' + base.toUpperCase();
  return { key: ch, code, text: ch, vk: base.toUpperCase().charCodeAt(0), modifiers: ALTGR_KEY[ch] ? 3 : 0 };
}
const keys = {
  space: { key: ' ', code: 'Space', text: ' ', vk: 32 },
  enter: { key: 'Enter', code: 'Enter', text: '\r', vk: 13 },
  escape: { key: 'Escape', code: 'Escape', vk: 27 },
  f2: { key: 'F2', code: 'F2', vk: 113 }
};

// The pixels of a binary PPM as RGB bytes, with its size.
function ppm(file) {
  const data = fs.readFileSync(file);
  const header = data.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header)
    throw new Error(`${file}: not a binary PPM`);
  return { width: +header[1], height: +header[2], rgb: data.subarray(header[0].length) };
}

// timedTest() is a test that times the game against the clock, test() any
// other.  ODGADNIJ_WEB_TIMED=only runs only the timed ones and =none only the
// others, so that `make test` can run the timed ones alone, apart from every
// other stage; unset, all run.  node:test is loaded only by the tests, not
// by the scripts that share this file (screenshots, bench).
const TIMED = process.env.ODGADNIJ_WEB_TIMED || 'all';
// Either takes node:test's options too (a case's skip, with its reason).
const test = (name, options, fn) => fn
  ? require('node:test').test(name, { ...options, skip: options.skip || (TIMED === 'only' && 'not timed (ODGADNIJ_WEB_TIMED=only)') }, fn)
  : require('node:test').test(name, { skip: TIMED === 'only' && 'not timed (ODGADNIJ_WEB_TIMED=only)' }, options);
const timedTest = (name, fn) =>
  require('node:test').test(name, { skip: TIMED === 'none' && 'timed: run alone (ODGADNIJ_WEB_TIMED=none)' }, fn);

module.exports = {
  LIMITS, test, timedTest, launch, testBrowser, openPage, toBoard, jumpingClock, keys, letterKey, ppm, colors, places,
  tile, oneWord, altgrCases, scenarios, shared, SITE
};
