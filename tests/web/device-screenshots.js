// The page on a phone (both ways), a tablet and a laptop's 1366 by 768
// screen, during a round with one hit and one miss, as PNGs in the folder
// ODGADNIJ_SHOTS names (default: the current one).  Run through
// tests/web/run.sh BUILD SITE tests/web/device-screenshots.js, to look at.
'use strict';
const path = require('path');
const { LIMITS, launch, openPage, places, tile } = require('./page.js');

const OUT = process.env.ODGADNIJ_SHOTS || '.';
const phone = (w, h) => ({ width: w, height: h, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: w > h });
const tablet = (w, h) => ({ width: w, height: h, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: w > h });
const SHOTS = [
  { name: 'web-phone-lying', viewport: phone(844, 390) },
  { name: 'web-phone-upright', viewport: phone(390, 844), upright: true },
  { name: 'web-tablet', viewport: tablet(1024, 768) },
  { name: 'web-tablet-upright', viewport: tablet(768, 1024) },
  { name: 'web-laptop-1366x768', viewport: { width: 1366, height: 768 }, touch: '?touch=1' }
];

(async () => {
  const browser = await launch();
  try {
    for (const s of SHOTS) {
      // A phone to be shown upright is played lying first: upright it asks to be turned.
      const start = s.upright ? phone(844, 390) : s.viewport;
      const p = await openPage(browser, s.touch || '', { '/wyrazy.txt': 'pszczoła\n' }, null, start);
      if (!(await p.waitFor(sh => sh.introShown() && sh.tilesShown(), LIMITS.start)))
        throw new Error(`${s.name}: no intro`);
      await p.tap(...places.offTheArrows);
      if (!(await p.waitFor(sh => sh.boardShown())))
        throw new Error(`${s.name}: no board`);
      await p.tap(...places.onTopBand);
      if (!(await p.waitFor(sh => sh.roundInPlay())))
        throw new Error(`${s.name}: no round`);
      await p.tap(...tile('z').middle);
      await p.tap(...tile('k').middle);
      if (!(await p.waitFor(sh => sh.pixel(320, 300) === 0xff0000)))
        throw new Error(`${s.name}: the miss did not show`);
      if (s.upright) {
        await p.page.setViewport(s.viewport);
        await p.page.waitForFunction(() => document.body.dataset.turnRequest === 'shown');
      }
      await p.page.screenshot({ path: path.join(OUT, `${s.name}.png`) });
      await p.close();
    }
  } finally {
    await browser.close();
  }
})().catch(e => {
  console.error(`device-screenshots: ${e.message}`);
  process.exit(1);
});
