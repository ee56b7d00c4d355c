// docs/web.png: the page in a 1000 by 600 browser window during a round
// (one hit, one miss); docs/web-own-list.png: the teacher's own list checked.  Run by `make screenshots-web` through tests/web/run.sh.
'use strict';
const path = require('path');
const { launch, openPage, toBoard, keys, letterKey } = require('./page.js');

(async () => {
  const browser = await launch();
  try {
    const p = await openPage(browser, '', { '/wyrazy.txt': 'pszczoła\n' });
    await toBoard(p);
    if (!(await p.holdUntil(keys.space, s => s.roundInPlay())))
      throw new Error('no round');
    await p.press(letterKey('z'));
    await p.press(letterKey('k'));
    if (!(await p.waitFor(s => s.pixel(320, 300) === 0xff0000)))
      throw new Error('the miss did not show');
    await p.page.screenshot({ path: path.resolve(__dirname, '../../docs/web.png') });
    await p.close();

    // docs/web-own-list.png: "Moja lista słów" with a list pasted and checked.
    const q = await openPage(browser, '', { '/wyrazy.txt': 'pszczoła\n' });
    if (!(await q.waitFor(s => s.introShown(), LIMITS.start)))
      throw new Error('no intro');
    await q.page.click('#own-list-open');
    await q.page.type('#own-list-words', 'żabka kotek łódka pszczoła kot gąsienica');
    await q.page.click('#own-list-check');
    await q.page.waitForFunction(() => document.getElementById('own-list-report').textContent !== '');
    await q.page.screenshot({ path: path.resolve(__dirname, '../../docs/web-own-list.png') });
    await q.close();
  } finally {
    await browser.close();
  }
})().catch(e => {
  console.error(`screenshot: ${e.message}`);
  process.exit(1);
});
