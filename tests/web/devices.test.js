// The web edition on the screens it meets: a phone and a tablet with touch
// and no address option, turned both ways; a laptop's small screen; and a
// game in progress kept from a reload.  Run by tests/web/run.sh.
'use strict';
const assert = require('node:assert/strict');
const { LIMITS, test, testBrowser, openPage, toBoard, jumpingClock, keys, colors, places, tile, oneWord } = require('./page.js');

const ONE_WORD = { '/wyrazy.txt': `${oneWord.word}\n` };

const browser = testBrowser();

// A touch screen held upright or lying, as puppeteer emulates it.
function touchScreen(device, lying) {
  const [w, h] = device.upright;
  return {
    width: lying ? h : w, height: lying ? w : h, deviceScaleFactor: device.ratio,
    isMobile: true, hasTouch: true, isLandscape: lying
  };
}

// Where the game is shown and how the page stands in the browser's viewport.
function geometry(p) {
  return p.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const v = window.visualViewport;
    return {
      left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
      viewWidth: v.width, viewHeight: v.height, zoom: v.scale,
      pageWidth: document.documentElement.scrollWidth, turnRequest: document.body.dataset.turnRequest === 'shown'
    };
  });
}

// The game wholly inside the viewport, the page at its own zoom and no
// wider than the screen.
function assertInside(g, where) {
  assert.equal(g.zoom, 1, `${where}: the page zoomed itself`);
  assert.ok(g.left >= 0 && g.top >= 0 && g.right <= g.viewWidth && g.bottom <= g.viewHeight,
            `${where}: the game (${g.left},${g.top})-(${g.right},${g.bottom}) is beyond the viewport ` +
            `${g.viewWidth}x${g.viewHeight}`);
  assert.ok(g.pageWidth <= g.viewWidth, `${where}: the page is ${g.pageWidth} px wide`);
}

// Turns the device and waits until the page has laid the game out anew.
async function turnTo(p, viewport) {
  await p.page.setViewport(viewport);
  await p.page.waitForFunction(v => innerWidth === v.width && innerHeight === v.height, {}, viewport);
  await p.page.evaluate(() => new Promise(requestAnimationFrame));
  return geometry(p);
}

// The time bar's red columns: the red pixels of its top row.
const [barX1, barY1, barX2] = places.timeBarStrip;
const redColumns = (s, row, red) => s.count(row, red);
const BAR_ROW = [[barX1, barY1, barX2, barY1], colors.red];

// A phone asks to be turned when held upright; a tablet is played either way.
const DEVICES = [
  { name: 'a phone', upright: [390, 844], ratio: 3, asksToTurn: true },
  { name: 'a tablet', upright: [768, 1024], ratio: 2, asksToTurn: false }
];
for (const d of DEVICES) {
  test(`${d.name} with touch and no option: turned both ways, the game in sight, a round won by taps`, async () => {
    const p = await openPage(browser, '', ONE_WORD, jumpingClock, touchScreen(d, false));
    try {
      // Upright, a phone's game waits behind the request to turn it.
      assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
      let g = await geometry(p);
      assertInside(g, 'upright');
      assert.equal(g.turnRequest, d.asksToTurn, 'the request to turn the device');
      if (d.asksToTurn)
        assert.match(await p.page.$eval('#turn', e => e.innerText), /Obróć telefon poziomo/);

      const lying = touchScreen(d, true);
      g = await turnTo(p, lying);
      assertInside(g, 'turned to lie');
      assert.equal(g.turnRequest, false, 'a request to turn a device lying already');
      assert.ok(await p.waitFor(s => s.introShown() && s.tilesShown()), 'no alphabet on a touch screen');
      const limiting = Math.min(g.viewWidth / 800, g.viewHeight / 400) === g.viewWidth / 800
        ? g.width / g.viewWidth : g.height / g.viewHeight;
      assert.ok(limiting >= 0.9, `the game fills ${(100 * limiting).toFixed(1)} % of the limiting side`);
      assert.match(await p.page.$eval('#keys', e => e.innerText), /Dotknij/);
      // A finger's tiles, and the line's buttons in sight beside or under
      // the game, never over it.
      const tileSide = Math.min(...places.tiles.flatMap(({ box: [x1, y1, x2, y2] }) =>
        [(x2 - x1 + 1) * g.width / 800, (y2 - y1 + 1) * g.height / 400]));
      assert.ok(tileSide >= 40, `a tile is ${tileSide.toFixed(1)} CSS px`);
      for (const button of ['#sound', '#full-screen', '#own-list-open']) {
        const b = await p.page.$eval(button, e => e.getBoundingClientRect().toJSON());
        assert.ok(b.width > 0 && b.left >= 0 && b.top >= 0 && b.right <= g.viewWidth && b.bottom <= g.viewHeight,
                  `${button} (${b.left},${b.top})-(${b.right},${b.bottom}) is not in sight`);
        assert.ok(b.right <= g.left || b.left >= g.right || b.bottom <= g.top || b.top >= g.bottom,
                  `${button} lies over the game`);
      }

      await p.tap(...places.offTheArrows);
      assert.ok(await p.waitFor(s => s.boardShown() && s.tilesShown()), 'a tap did not leave the intro');
      await p.tap(...places.onTopBand);
      assert.ok(await p.waitFor(s => s.roundInPlay()), 'a tap on the top band started no round');
      assert.ok(await p.waitFor(s => s.count([441, 185, 688, 185], 0xff0000) < 240), 'the bar stands');

      g = await turnTo(p, touchScreen(d, false));
      assertInside(g, 'turned upright in a round');
      if (d.asksToTurn) {
        // While the request is shown the round's clock stands: five seconds
        // pass at once (the page's clock jumps), and the bar, which would
        // lose a second's worth (some 23 columns), stays.
        assert.equal(g.turnRequest, true, 'no request to turn the phone in a round');
        const before = await p.ask(redColumns, ...BAR_ROW);
        await p.page.evaluate(() => window.__jumpClock(5000));
        // F2 twice, each press seen: the game has been round its loop, and
        // read its clock, since the jump.
        for (const shown of [true, false]) {
          await p.press(keys.f2);
          assert.ok(await p.waitFor((s, sign, red, shown) => s.any(sign, red) === shown, LIMITS.step,
                                    places.soundSign, colors.red, shown), 'F2 was not taken behind the request');
        }
        assert.ok(await p.ask(redColumns, ...BAR_ROW) >= before - 1, 'the bar ran on behind the request');
        g = await turnTo(p, lying);
        assertInside(g, 'turned to lie again');
        assert.equal(g.turnRequest, false);
      }
      const tried = [];
      for (const letter of oneWord.hidden) {
        tried.push(letter);
        await p.tap(...tile(letter).middle);
        assert.ok(await p.waitFor((s, tried) => s.tilesShown(tried), LIMITS.step, tried), `the tile ${letter} was not sunk`);
      }
      assert.ok(await p.waitFor(s => s.won()), 'no GRATULACJE after the taps');

      // A long press's menu stays shut on a tile.
      const box = await (await p.page.$('#canvas')).boundingBox();
      const [tx, ty] = tile('a').middle;
      assert.ok(await p.page.evaluate((x, y) => {
        const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: x, clientY: y });
        document.elementFromPoint(x, y).dispatchEvent(menu);
        return menu.defaultPrevented;
      }, box.x + tx * box.width / 800, box.y + ty * box.height / 400), 'a long press on a tile opens a menu');
      // The line's sound button is F2 for the game: the sound-off sign shows.
      const signRed = s => s.any([768, 376, 793, 396], 0xff0000);
      assert.equal(await p.ask(signRed), false, 'the sound-off sign before the button');
      await p.page.tap('#sound');
      assert.ok(await p.waitFor(signRed), 'the sound button did not turn the sound off');
      assert.equal(await p.page.$eval('#sound', e => e.textContent), 'Dźwięk: wyłączony');
      await p.page.tap('#full-screen');
      assert.ok(await p.page.waitForFunction(() => document.fullscreenElement !== null, { timeout: LIMITS.step }),
                'the full screen button did not make the page full screen');
      assert.deepEqual(p.errors, []);
    } finally {
      await p.close();
    }
  });
}

test('a laptop\'s 1366 by 768 screen: the game fills at least 90 % of the width, a mouse plays on it', async () => {
  const p = await openPage(browser, '', ONE_WORD, null, { width: 1366, height: 768 });
  try {
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
    const g = await geometry(p);
    assertInside(g, '1366x768');
    assert.ok(g.width >= 0.9 * 1366, `the game is ${g.width} px wide`);
    assert.ok(!(await p.ask(s => s.tilesShown())), 'the alphabet is on without a touch screen');
    assert.match(await p.page.$eval('#keys', e => e.innerText), /F2.*Esc/s);
    // The view shows the game's own picture, and the mouse lands where it shows.
    await p.click(...places.offTheArrows);
    await p.press(keys.enter);
    assert.ok(await p.waitFor(s => s.boardShown()), 'no board');
    const shown = await p.page.evaluate(() => {
      const v = document.getElementById('view');
      const c = document.createElement('canvas');
      c.width = 800;
      c.height = 400;
      c.getContext('2d').drawImage(v, 0, 0, 800, 400);
      return [c.getContext('2d').getImageData(5, 5, 1, 1).data[1], !v.hidden];
    });
    assert.deepEqual(shown, [0x55, true], 'the view does not show the board');
  } finally {
    await p.close();
  }
});

// Whether a reload asks first: during a round it does; after the farewell,
// and before the player has done anything, it does not.
const RELOAD_CASES = [
  {
    when: 'during a round', asks: true,
    reach: async p => {
      await toBoard(p);
      assert.ok(await p.holdUntil(keys.space, s => s.roundInPlay()), 'space started no round');
    }
  },
  { when: 'on the intro, untouched', asks: false, reach: async () => {} },
  {
    when: 'after the farewell', asks: false,
    reach: async p => {
      await p.press(keys.enter);
      assert.ok(await p.holdUntil(keys.escape, s => s.farewell()), 'no farewell');
      await p.page.waitForSelector('#message.shown', { timeout: LIMITS.step });
    }
  }
];
for (const c of RELOAD_CASES) {
  test(`a reload ${c.when} ${c.asks ? 'asks first' : 'does not ask'}`, async () => {
    const p = await openPage(browser, '', ONE_WORD);
    const dialogs = [];
    let asked;
    const question = new Promise(resolve => { asked = resolve; });
    p.page.on('dialog', async dialog => {
      dialogs.push(dialog.type());
      await dialog.dismiss();
      asked();
    });
    try {
      assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
      await c.reach(p);
      if (c.asks) {
        // Dismissed, the question keeps the page and its round.
        const reloaded = p.page.waitForNavigation({ timeout: LIMITS.step }).then(() => 'reloaded', () => 'stayed');
        p.cdp.send('Page.reload').catch(() => {});
        assert.equal(await Promise.race([question.then(() => 'asked'), reloaded]), 'asked',
                     'the page reloaded without asking');
        assert.deepEqual(dialogs, ['beforeunload']);
        assert.ok(await p.ask(s => s.roundInPlay()), 'the round is gone');
      } else {
        await Promise.all([p.page.waitForNavigation(), p.cdp.send('Page.reload')]);
        assert.deepEqual(dialogs, []);
      }
    } finally {
      await p.close();
    }
  });
}

test('F3 and F11 are the game\'s: the browser does nothing with them, F3 shows the alphabet', async () => {
  const p = await openPage(browser, '', ONE_WORD);
  try {
    assert.ok(await p.waitFor(s => s.introShown(), LIMITS.start), 'no intro');
    await p.page.evaluate(() => {
      window.__kept = [];
      window.addEventListener('keydown', e => window.__kept.push(`${e.code}:${e.defaultPrevented}`));
    });
    await p.press({ key: 'F3', code: 'F3', vk: 114 });
    assert.ok(await p.waitFor(s => s.tilesShown()), 'F3 did not show the alphabet');
    await p.press({ key: 'F11', code: 'F11', vk: 122 });
    assert.deepEqual(await p.page.evaluate(() => window.__kept), ['F3:true', 'F11:true']);
    assert.ok(await p.page.waitForFunction(() => document.fullscreenElement !== null, { timeout: LIMITS.step }),
              'F11 did not make the page full screen');
  } finally {
    await p.close();
  }
});
