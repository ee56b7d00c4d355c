// End-to-end tests of the web edition: the built site (make web) served on
// 127.0.0.1 and played in headless Chromium with the browser's own key and
// mouse events, checked on the canvas's pixels, and against the Linux game
// where it shows the same thing.  Run by tests/web/run.sh (make test-web).
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  LIMITS, test, timedTest, testBrowser, openPage, toBoard, jumpingClock, keys, letterKey, ppm, colors, places, tile,
  oneWord, altgrCases, scenarios, SITE
} = require('./page.js');

const REFERENCE = process.env.ODGADNIJ_LINUX_REFERENCE; // odgadnij-linux-reference
const REPO = path.resolve(__dirname, '../..');
// The word list of the Linux reference's folder: the tests serve it too.
const ONE_WORD = { '/wyrazy.txt': `${oneWord.word}\n` };

const browser = testBrowser();

// The Linux game's intro and idle board with these options, as RGB; with
// the given word list, or else the one-word list.
function linuxScreens(args, words = null) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'odgadnij-web-ref-'));
  try {
    if (words !== null)
      fs.writeFileSync(path.join(folder, 'wyrazy.txt'), words);
    execFileSync(REFERENCE, [folder, ...args], { stdio: ['ignore', 'inherit', 'inherit'], timeout: LIMITS.reference });
    return { intro: ppm(path.join(folder, 'intro.ppm')).rgb, board: ppm(path.join(folder, 'board.ppm')).rgb };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// Leaves the intro, starts a round with space and types these letters.
async function roundTyped(p, letters) {
  await toBoard(p);
  assert.ok(await p.holdUntil(keys.space, s => s.roundInPlay()), 'space started no round');
  for (const ch of letters)
    await p.press(letterKey(ch));
}

test('the intro and the idle board are the Linux game\'s, pixel for pixel', async () => {
  const linux = linuxScreens([]);
  const p = await openPage(browser, '', ONE_WORD);
  try {
    await p.remember('intro', linux.intro);
    await p.remember('board', linux.board);
    assert.equal(await p.waitUntilShows('intro'), 0, 'pixels of the intro differ from Linux');
    await p.press(keys.enter);
    assert.equal(await p.waitUntilShows('board'), 0, 'pixels of the board differ from Linux');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
  }
});

// The address's options, each as the command line that the page passes;
// an option the page does not know is left out, and nothing breaks.  The
// theme shows only in the board's word count: its list holds a word of the
// theme and one of another ("Haseł w zbiorze: 1", not 2).
const ADDRESS_CASES = [
  { query: '?time=45', args: ['--time', '45'] },
  { query: '?mute=1', args: ['--mute'] },
  { query: '?mute=0&time=5', args: ['--time', '5'] },
  {
    query: '?time=45&mute=tak&theme=zwierz%C4%99ta&nonsense=1',
    args: ['--time', '45', '--mute', '--theme', 'zwierzęta'],
    words: `${oneWord.word}\nabecadło\n`
  },
  { query: '?touch=1', args: ['--touch'] }
];
for (const c of ADDRESS_CASES) {
  test(`the address ${c.query} gives the intro and board of the Linux game started with those options`, async () => {
    const words = c.words || ONE_WORD['/wyrazy.txt'];
    const linux = linuxScreens(c.args, words);
    const p = await openPage(browser, c.query, { '/wyrazy.txt': words });
    try {
      await p.remember('intro', linux.intro);
      await p.remember('board', linux.board);
      assert.equal(await p.waitUntilShows('intro'), 0, `intro differs from Linux ${c.args.join(' ')}`);
      await p.press(keys.enter);
      assert.equal(await p.waitUntilShows('board'), 0, `board differs from Linux ${c.args.join(' ')}`);
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// A bad value in the address: a short Polish note naming the option and
// what it takes, and the game starts without it, the other options kept (a
// value the game refuses starts the page again without it).
const BAD_OPTION_CASES = [
  {
    query: '?time=abc&mute=1', left: '?mute=1',
    says: /^Opcja „time” w adresie: „abc” to nie liczba sekund; podaj liczbę sekund od 10 do 90, np\. time=45\. Gra zaczyna się bez niej\.$/
  },
  { query: '?theme=smoki', left: '', says: /^Opcja „theme” w adresie: nie ma tematu „smoki”; są: .*zwierzęta.*\. Gra zaczyna się bez niej\.$/ },
  {
    query: '?time=abc&theme=smoki', left: '',
    says: /^Opcja „time” .* Gra zaczyna się bez niej\. Opcja „theme” w adresie: nie ma tematu „smoki”/
  },
  {
    query: '?mute=może&time=45', left: '?mute=mo%C5%BCe&time=45',
    says: /^Opcja „mute” w adresie: „może” to nie 1 ani 0; podaj 1 \(tak\) albo 0 \(nie\)\. Gra zaczyna się bez niej\.$/
  }
];
for (const c of BAD_OPTION_CASES) {
  test(`the address ${c.query}: a Polish note, and the game without that option`, async () => {
    const p = await openPage(browser, c.query, ONE_WORD);
    try {
      // The page that plays, once it has started again without each bad
      // option (the look spans the pages, each looked at once it has a canvas).
      assert.ok(await p.page.waitForFunction(
        left => location.search === left && document.getElementById('canvas') && window.__shot().introShown(),
        { timeout: LIMITS.start }, c.left), 'the game did not start');
      assert.match(await p.page.$eval('#note-text', e => e.textContent), c.says);
      assert.equal(await p.page.$eval('#note', e => e.hidden), false);
      assert.equal(await p.page.$eval('#message', e => e.classList.contains('shown')), false);
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// A data file missing beside the page: the game's own message over it.
const MISSING_FILE_CASES = [
  // The page plays with options (--every-word): the pack's file is named
  // before the game starts, as outside the bare game on the desktop.
  { file: '/elementy.dat', says: /Nie mogę otworzyć pliku elementy\.dat/ },
  { file: '/wyrazy.txt', says: /wyrazy\.txt/ }
];
for (const c of MISSING_FILE_CASES) {
  test(`without ${c.file} the page shows the game's message and the way to play again`, async () => {
    const p = await openPage(browser, '', { [c.file]: null });
    try {
      await p.page.waitForSelector('#message.shown', { timeout: LIMITS.start });
      assert.match(await p.page.$eval('#message-text', e => e.textContent), c.says);
      assert.equal(await p.page.$eval('body', b => b.dataset.ended), '1');
      assert.equal(await p.page.$eval('#again', e => e.textContent), 'Zagraj jeszcze raz');
    } finally {
      await p.close();
    }
  });
}

// Classroom computers are opened together: two pages whose clocks say the
// very same second draw words of their own, from the browser's random
// source (the cases every edition plays, tests/e2e/scenarios.h): rounds
// lost by eleven letters none of the words holds, the words told apart by
// their numbers at the top left.
for (const c of scenarios.sameSecond) {
  test(`two pages whose clocks say the same second draw different words (${c.name})`, async () => {
    const files = { '/wyrazy.txt': c.words.join('\n') + '\n' };
    const sameSecond = () => { Date.now = () => 1766102400000; };
    // The word's number at the top left, as the canvas shows it.
    const numberPixels = () => {
      const d = document.getElementById('canvas').getContext('2d').getImageData(100, 33, 200, 33).data;
      return Array.from(d).join(',');
    };
    const lost = (s, box, red) => s.count(box, red) > 20;
    const pages = [await openPage(browser, '?time=90', files, sameSecond),
                   await openPage(browser, '?time=90', files, sameSecond)];
    try {
      const drawn = [[], []];
      for (let i = 0; i < 2; i++) {
        const p = pages[i];
        await toBoard(p);
        for (let round = 1; round <= c.rounds; round++) {
          assert.ok(await p.holdUntil(keys.space, (s, box, red) => s.roundInPlay() && s.count(box, red) === 0,
                                      LIMITS.step, places.messageBox, colors.red),
                    `page ${i + 1}: space started no round ${round}`);
          drawn[i].push(await p.ask(numberPixels));
          for (const ch of c.misses)
            await p.press(letterKey(ch));
          assert.ok(await p.waitFor(lost, LIMITS.step, places.messageBox, colors.red),
                    `page ${i + 1}: round ${round} was not lost`);
        }
        assert.deepEqual(p.errors, []);
      }
      assert.notDeepEqual(drawn[0], drawn[1], 'both pages drew the same words: the draw follows the clock alone');
    } finally {
      for (const p of pages)
        await p.close();
    }
  });
}

test('a round won with typed letters, ą through AltGr, with sound after the first key', async () => {
  const p = await openPage(browser, '', { '/wyrazy.txt': 'gąsienica\n' });
  try {
    await roundTyped(p, 'ąsienc');
    assert.ok(await p.waitFor(s => s.won()), 'no GRATULACJE after typing the hidden letters');
    assert.equal(await p.page.evaluate(() => Module.audioContext.state), 'running');
    assert.ok(await p.page.waitForFunction(() => Module.audible > 0, { timeout: LIMITS.step }),
              'no sound came out of the mixer');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
  }
});

// Every Polish letter through AltGr, as the desktop tests type them: the
// word's plain letters first, then its Polish letter, which must win it with
// no miss (a letter taken wrongly is a miss or nothing).
for (const c of altgrCases) {
  test(`${c.letter} through AltGr (Ctrl+Alt+${c.key.toUpperCase()}) completes ${c.word}`, async () => {
    const p = await openPage(browser, '', { '/wyrazy.txt': `${c.word}\n` });
    try {
      await roundTyped(p, c.plainLetters);
      assert.ok(await p.waitFor((s, lamp, green) => s.pixel(...lamp) === green, LIMITS.step,
                                places.greenLamp, colors.green), `${c.plainLetters} were no hit`);
      assert.equal(await p.ask(s => s.won()), false, 'won before the Polish letter');
      await p.press(letterKey(c.letter));
      assert.ok(await p.waitFor(s => s.won()), `${c.letter} did not complete ${c.word}`);
      assert.ok(await p.ask((s, gallows, black) => s.all(gallows, black), places.gallowsArea, colors.black),
                'a miss was counted');
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// Outside the bare game, as the page always is: a capital typed with Shift
// (or with Caps Lock on: the browser's key is the capital either way) is its
// small letter, a Polish one with Shift+AltGr too, and a word with three
// Polish letters before its last one plays.
test('capitals typed with Shift and Shift+AltGr count as small letters and win księżyc', async () => {
  const capital = ch => ({ ...letterKey(ch.toLowerCase()), key: ch, text: ch,
                           modifiers: letterKey(ch.toLowerCase()).modifiers | 8 });
  const p = await openPage(browser, '', { '/wyrazy.txt': 'księżyc\n' });
  try {
    await roundTyped(p, '');
    await p.press(capital('B'));
    assert.ok(await p.waitFor((s, base, black) => !s.all(base, black), LIMITS.step,
                              places.gallowsBase, colors.black), 'B was no miss');
    for (const ch of 'SIĘŻ')
      await p.press(capital(ch));
    assert.equal(await p.ask(s => s.won()), false, 'won before the last hidden letter');
    await p.press(capital('Y'));
    assert.ok(await p.waitFor(s => s.won()), 'S, I, Ę, Ż and Y did not complete księżyc');
    assert.ok(await p.ask((s, stage, black) => s.all(stage, black), places.gallowsStageAboveBase,
                          colors.black), 'a capital was a miss');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
  }
});

// A letter held down: the keyboard's repeats of it are no more misses (the
// cases every edition plays, tests/e2e/scenarios.h).
for (const c of scenarios.heldKeys) {
  test(`${c.letter} held down in ${c.word} is one miss, however often the keyboard repeats it`, async () => {
    const p = await openPage(browser, '', { '/wyrazy.txt': `${c.word}\n` });
    try {
      await roundTyped(p, '');
      const k = letterKey(c.letter);
      await p.keyDown(k);
      assert.ok(await p.waitFor((s, base, black) => !s.all(base, black), LIMITS.step,
                                places.gallowsBase, colors.black), `${c.letter} was no miss`);
      for (let i = 0; i < c.repeats; i++)
        await p.keyDown(k, true);
      await p.keyUp(k);
      // F2 twice, each press seen: the game has read its keys since the repeats.
      for (const shown of [true, false]) {
        await p.press(keys.f2);
        assert.ok(await p.waitFor((s, sign, red, shown) => s.any(sign, red) === shown, LIMITS.step,
                                  places.soundSign, colors.red, shown), 'F2 was not taken');
      }
      assert.ok(await p.ask((s, stage, black) => s.all(stage, black), places.gallowsStageAboveBase,
                            colors.black), `a repeat of ${c.letter} was a miss`);
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// A browser without Web Audio (an old or a locked-down one): the game goes
// on without sound, as the desktop game does without a sound card.
test('without Web Audio the page still plays a round, silently', async () => {
  const noWebAudio = () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  };
  const p = await openPage(browser, '', ONE_WORD, noWebAudio);
  try {
    assert.equal(await p.page.evaluate(() => typeof window.AudioContext), 'undefined');
    await roundTyped(p, oneWord.hidden);
    assert.ok(await p.waitFor(s => s.won()), 'no GRATULACJE after typing the hidden letters');
    assert.equal(await p.page.evaluate(() => Module.audioContext), undefined);
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
  }
});

// A round won by the pointer alone on the alphabet's tiles, no key pressed
// (the cases every edition plays, tests/e2e/scenarios.h): the intro left by
// a click beside its arrows, the round started by a click on the top band,
// and the hidden letters' tiles, ł first.  A mouse's clicks or a finger's
// taps, on a page that shows the game at its own size or twice as large.
for (const c of scenarios.tapRounds) {
  test(`?touch=1: a round won on the tiles, ł first (${c.name})`, async () => {
    const viewport = c.scale === 1 ? { width: 880, height: 500 } : { width: 1700, height: 950 };
    const p = await openPage(browser, '?touch=1', ONE_WORD);
    const point = ([x, y]) => c.tap ? p.tap(x, y) : p.click(x, y);
    try {
      await p.page.setViewport({ ...viewport, hasTouch: c.tap });
      await p.page.waitForFunction(w => document.getElementById('canvas').offsetWidth === w, {}, 800 * c.scale);
      assert.ok(await p.waitFor(s => s.introShown() && s.tilesShown(), LIMITS.start), 'no tiles on the intro');
      await point(places.offTheArrows);
      assert.ok(await p.waitFor(s => s.boardShown() && s.tilesShown()), 'a click beside the arrows did not lead to the board');
      await point(places.onTopBand);
      assert.ok(await p.waitFor(s => s.roundInPlay()), 'a click on the top band started no round');
      // Each tile a hit, its tile sunk; the last wins the round, and the
      // message takes the lamp's place.
      const tried = [];
      for (const letter of scenarios.tapRoundTiles) {
        tried.push(letter);
        const last = tried.length === scenarios.tapRoundTiles.length;
        await point(tile(letter).middle);
        assert.ok(await p.waitFor((s, tried, lamp, green, last) => s.tilesShown(tried) && (last || s.pixel(...lamp) === green),
                                  LIMITS.step, tried, places.greenLamp, colors.green, last),
                  `the tile ${letter} was not sunk, or no hit`);
      }
      assert.ok(await p.waitFor(s => s.won()), 'no GRATULACJE after the hidden letters\' tiles');
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

// The page's waits: scheduler.postTask() where the browser has it, and
// timeouts ended by messages where it has not (Safari).
const WAIT_CASES = [
  { waits: 'scheduler.postTask()', setup: null },
  {
    waits: 'timeouts and messages',
    setup: () => Object.defineProperty(window, 'scheduler', { value: undefined, configurable: true })
  }
];
for (const c of WAIT_CASES) {
  timedTest(`at ?time=10 the round ends with "Koniec czasu" when the bar has run down (waits: ${c.waits})`, async () => {
    const p = await openPage(browser, '?time=10', ONE_WORD, c.setup);
    try {
      await toBoard(p);
      const start = await p.holdUntil(keys.space, s => s.roundInPlay());
      assert.ok(start, 'space started no round');
      // A light look every 20 ms: the test must not slow the game it times.
      // The round's 10.9 s, and the step of drawing its end.
      const end = await p.seenAt(s => s.timedOut(), { polling: 20, timeout: LIMITS.step + 11000 });
      assert.ok(end, 'no "Koniec czasu"');
      const seconds = (end - start) / 1000;
      console.log(`round at limit 10 (${c.waits}): ${seconds.toFixed(2)} s`);
      // 247 columns of 11 ticks of 4 ms: 10.9 s.  The page's clock never runs
      // fast; it runs slow when the browser wakes the game late (a busy
      // machine), and the benchmark (make bench) tells how close it keeps.
      assert.ok(seconds >= 10.7, `the round lasted only ${seconds} s`);
      assert.ok(seconds <= 13, `the round lasted ${seconds} s`);
    } finally {
      await p.close();
    }
  });
}

// Quitting, as every edition quits (tests/e2e/scenarios.h): the farewell,
// then "Zagraj jeszcze raz" starts the game again.
const { ASCII_WORD, ASCII_HIDDEN, ASCII_MISSES } = scenarios.words;
for (const c of scenarios.quitting) {
  test(`quitting ${c.name}: the farewell, then "Zagraj jeszcze raz" starts the game again`,
       { skip: c.notInPage || false }, async () => {
    const p = await openPage(browser, '', { '/wyrazy.txt': `${ASCII_WORD}\n` });
    try {
      await toBoard(p);
      if (c.from !== 'idle')
        assert.ok(await p.holdUntil(keys.space, s => s.roundInPlay()), 'space started no round');
      if (c.from === 'won' || c.from === 'lost') {
        for (const ch of c.from === 'won' ? ASCII_HIDDEN : ASCII_MISSES)
          await p.press(letterKey(ch));
        assert.ok(await p.waitFor((s, won, box, red) => won ? s.won() : s.count(box, red) > 20, LIMITS.step,
                                  c.from === 'won', places.messageBox, colors.red), `the round was not ${c.from}`);
      }
      assert.ok(await p.holdUntil(keys.escape, s => s.farewell()), 'no farewell');
      await p.page.waitForSelector('#message.shown', { timeout: LIMITS.step });
      assert.equal(await p.page.$eval('body', b => b.dataset.ended), '0');
      // The button stands below the farewell's words, which stay in sight.
      const button = await (await p.page.$('#again')).boundingBox();
      const canvas = await (await p.page.$('#canvas')).boundingBox();
      assert.ok(button.y > canvas.y + canvas.height * 215 / 400, 'the button covers the farewell');
      assert.equal(await p.page.$eval('#again', e => e.textContent), 'Zagraj jeszcze raz');
      await Promise.all([p.page.waitForNavigation(), p.page.click('#again')]);
      await toBoard(p);
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

test('the page is the project\'s own, and the data files are data/\'s byte for byte', async () => {
  for (const name of ['elementy.dat', 'wyrazy.txt', 'wyrazy-tematy.tsv', 'wyrazy-uwagi.tsv'])
    assert.ok(fs.readFileSync(path.join(SITE, name)).equals(fs.readFileSync(path.join(REPO, 'data', name))),
              `${name} differs from data/`);
  const p = await openPage(browser);
  try {
    assert.equal(await p.page.$eval('html', e => e.lang), 'pl');
    const text = await p.page.$eval('body', b => b.innerText);
    assert.doesNotMatch(text, /emscripten|powered by/i);
    assert.match(await p.page.$eval('#keys', e => e.textContent), /F2.*Esc/s);
    // Whole pixels where they fill the page: in an 880 by 500 page the
    // picture is shown at 800 by 400, in a 1700 by 950 one twice as large.
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start));
    await p.page.setViewport({ width: 880, height: 500 });
    await p.page.waitForFunction(() => document.getElementById('canvas').offsetWidth === 800);
    const box = await (await p.page.$('#canvas')).boundingBox();
    assert.deepEqual([box.width, box.height], [800, 400]);
    await p.page.setViewport({ width: 1700, height: 950 });
    await p.page.waitForFunction(() => document.getElementById('canvas').offsetWidth === 1600);
    await p.page.setViewport({ width: 500, height: 400 });
    await p.page.waitForFunction(() => document.getElementById('canvas').offsetWidth < 500);
  } finally {
    await p.close();
  }
});

// The page hidden, and time passing while it is (the page's clock jumps five
// seconds ahead: shown, the bar would lose a second's worth, as much as the
// game makes up at once, some 23 columns): the bar stands, and runs on once
// the page is shown again.
test('while the page is hidden the round\'s clock stands still', async () => {
  const p = await openPage(browser, '?time=10', ONE_WORD, jumpingClock);
  // The page told that it is hidden or shown again, as a browser tells it.
  const setHidden = hidden => p.page.evaluate(h => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  // The time bar's top row: one red pixel a column still running.
  const [x1, y1, x2] = places.timeBarStrip;
  const barRow = [x1, y1, x2, y1];
  const redColumns = () => p.ask((s, row, red) => s.count(row, red), barRow, colors.red);
  try {
    await toBoard(p);
    assert.ok(await p.holdUntil(keys.space, s => s.roundInPlay()), 'space started no round');
    // The bar shrinks by about 23 columns a second while the page is shown.
    assert.ok(await p.waitFor((s, row, red) => s.count(row, red) < 240, LIMITS.step, barRow, colors.red),
              'the bar stands');
    await setHidden(true);
    const hidden = await redColumns();
    await p.page.evaluate(() => window.__jumpClock(5000));
    // F2 twice, each press seen: the game has been round its loop, and read
    // its clock, since the jump.
    for (const shown of [true, false]) {
      await p.press(keys.f2);
      assert.ok(await p.waitFor((s, sign, red, shown) => s.any(sign, red) === shown, LIMITS.step,
                                places.soundSign, colors.red, shown), 'F2 was not taken');
    }
    assert.ok(await redColumns() >= hidden - 1, 'the bar ran on while hidden');
    await setHidden(false);
    assert.ok(await p.waitFor((s, row, red) => s.count(row, red) < 200, LIMITS.step, barRow, colors.red),
              'the bar stood after');
  } finally {
    await p.close();
  }
});

// Ten rounds won: the best rating and the question whether to play again,
// then the answer: T a new game on a fresh board, N the farewell, and the
// game ends (exit 0).
const REPLAY_CASES = [
  { answer: 't', outcome: 'a new game', shown: s => s.newGame() },
  { answer: 'n', outcome: 'the farewell', shown: s => s.farewell() }
];
for (const c of REPLAY_CASES) {
  test(`ten rounds won: the best rating, the question, and ${c.answer.toUpperCase()} gives ${c.outcome}`, async () => {
    const p = await openPage(browser, '', ONE_WORD);
    try {
      await toBoard(p);
      for (let round = 1; round <= 10; round++) {
        // A round in play with the message box empty: the last round's
        // GRATULACJE gone.
        assert.ok(await p.holdUntil(keys.space, (s, box, black) => s.roundInPlay() && s.all(box, black),
                                    LIMITS.step, places.messageBox, colors.black), `space started no round ${round}`);
        for (const ch of oneWord.hidden)
          await p.press(letterKey(ch));
        assert.ok(await p.waitFor(s => s.won()), `round ${round} was not won`);
      }
      // GRATULACJE stays two seconds before the question.
      assert.ok(await p.waitFor(s => s.replayPrompt()), 'no question after the tenth win');
      assert.ok(await p.ask(s => s.bestRating()), 'not the best rating');
      assert.ok(await p.ask((s, slots, black) => slots.every(r => s.count(r, black) < (r[2] - r[0] + 1) * (r[3] - r[1] + 1) - 100),
                            places.starSlots, colors.black), 'not ten stars');
      assert.ok(await p.holdUntil(letterKey(c.answer), c.shown), `${c.answer.toUpperCase()} did not give ${c.outcome}`);
      if (c.answer === 'n') {
        await p.page.waitForSelector('#message.shown', { timeout: LIMITS.step });
        assert.equal(await p.page.$eval('body', b => b.dataset.ended), '0');
      } else {
        assert.equal(await p.page.$eval('#message', e => e.classList.contains('shown')), false);
      }
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}
