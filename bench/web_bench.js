// What the web edition costs and how long its rounds last, in headless
// Chromium: the busy time of the page's main thread (where the game, its
// drawing and its sound all run) over MEASURE_SECONDS (default 10) on the
// intro, idle on the board and during a round; and the time from a round's
// first frame to "Koniec czasu" at limits 10 and 30 (ROUNDS rounds each,
// default 1).  Run it through bench/web.sh.  Prints, e.g.
//   web_intro_cpu_percent=1.2
//   web_limit=10 measured_s=10.93 expected_s=10.9 rounds=1 min_s=10.93 max_s=10.93
'use strict';
const { launch, openPage, keys } = require('../tests/web/page.js');

const MEASURE_MS = 1000 * Number(process.env.MEASURE_SECONDS || 10);
const ROUNDS = Number(process.env.ROUNDS || 1);
const ONE_WORD = { '/wyrazy.txt': 'pszczoła\n' };
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The share of one core the page's main thread was busy over the stretch.
async function mainThreadPercent(p) {
  await p.cdp.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await p.cdp.send('Performance.getMetrics');
    return metrics.find(m => m.name === 'TaskDuration').value;
  };
  const b0 = await busy(), t0 = Date.now();
  await sleep(MEASURE_MS);
  const b1 = await busy(), t1 = Date.now();
  return (100 * (b1 - b0) * 1000 / (t1 - t0)).toFixed(1);
}

// Seconds of one round at the page's limit, left to run out.
async function timeRound(p) {
  if (!(await p.holdUntil(keys.space, s => s.roundInPlay())))
    throw new Error('no round started');
  const start = await p.now();
  // A light look every 20 ms: the bench must not slow the game it times.
  await p.page.waitForFunction(() => window.__shot().timedOut(), { polling: 20, timeout: 120000 });
  const seconds = (await p.now() - start) / 1000;
  if (!(await p.waitFor(s => s.any([100, 33, 700, 65], 0x005500), 10000)))
    throw new Error('the board did not come back');
  return seconds;
}

async function main() {
  const browser = await launch();
  try {
    let p = await openPage(browser, '?time=90', ONE_WORD);
    if (!(await p.waitFor(s => s.introShown(), 30000)))
      throw new Error('no intro');
    await sleep(2000);
    console.log(`web_intro_cpu_percent=${await mainThreadPercent(p)}`);
    await p.press(keys.enter);
    if (!(await p.waitFor(s => s.boardShown())))
      throw new Error('no board');
    await sleep(2000);
    console.log(`web_idle_cpu_percent=${await mainThreadPercent(p)}`);
    if (!(await p.holdUntil(keys.space, s => s.roundInPlay())))
      throw new Error('no round started');
    console.log(`web_round_cpu_percent=${await mainThreadPercent(p)}`);
    await p.close();

    for (const [limit, expected] of [[10, 10.9], [30, 30.6]]) {
      p = await openPage(browser, `?time=${limit}`, ONE_WORD);
      if (!(await p.waitFor(s => s.introShown(), 30000)))
        throw new Error('no intro');
      await p.press(keys.enter);
      if (!(await p.waitFor(s => s.boardShown())))
        throw new Error('no board');
      const times = [];
      for (let r = 0; r < ROUNDS; r++)
        times.push(await timeRound(p));
      const mean = times.reduce((a, b) => a + b, 0) / times.length;
      console.log(`web_limit=${limit} measured_s=${mean.toFixed(2)} expected_s=${expected} ` +
                  `rounds=${times.length} min_s=${Math.min(...times).toFixed(2)} ` +
                  `max_s=${Math.max(...times).toFixed(2)}`);
      await p.close();
    }
  } finally {
    await browser.close();
  }
}

main().catch(e => {
  console.error(`web_bench: ${e.message}`);
  process.exit(1);
});
