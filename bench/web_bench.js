// What the web edition costs and how long its rounds last, in headless
// Chromium: the CPU time of the page's main thread (where the game, its
// drawing and its sound all run) over MEASURE_SECONDS (default 10) on the
// intro, idle on the board and during a round, as a share of one core, as
// the desktop's idle_cpu.sh counts the game's; beside it the time the
// browser counts its tasks on that thread busy (busy_percent); and the time
// from a round's first frame to "Koniec czasu" at limits 10 and 30 (ROUNDS
// rounds each, default 1); and the time from the address to the intro's
// picture on a first visit (an empty cache) and on the next (the browser's
// caches), with the bytes the first visit downloaded.  Each line ends with
// the machine's load average over the last minute: a busy machine wakes the
// page late.  Each CPU figure stands beside the one measured before the game
// slept between its looks (bench/cpu_before.txt).  Run it through
// tests/web/run.sh (make bench-web).  Prints, e.g.
//   web_intro_cpu_percent=1.8 before=5.2 busy_percent=1.2 load=0.52
//   web_first_intro_s=0.62 web_next_intro_s=0.35 web_download_bytes=1389512 load=0.40
//   web_limit=10 measured_s=10.93 expected_s=10.9 rounds=1 min_s=10.93 max_s=10.93 load=0.61
'use strict';
const fs = require('fs');
const { execFileSync } = require('child_process');
const { launch, openPage, toBoard, keys, places, colors, oneWord } = require('../tests/web/page.js');

const MEASURE_MS = 1000 * Number(process.env.MEASURE_SECONDS || 10);
const ROUNDS = Number(process.env.ROUNDS || 1);
const ONE_WORD = { '/wyrazy.txt': `${oneWord.word}\n` };
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const CLOCK_TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString());
const load = () => fs.readFileSync('/proc/loadavg', 'latin1').split(' ')[0];

// The figure of bench/cpu_before.txt under a name, '?' when it has none.
function before(name) {
  const line = fs.readFileSync(`${__dirname}/cpu_before.txt`, 'utf8').split('\n')
    .find(l => l.startsWith(`${name}=`));
  return line ? line.slice(name.length + 1) : '?';
}

// The processes under one, itself included (each thread's children).
function processTree(pid) {
  let children = [];
  try {
    for (const tid of fs.readdirSync(`/proc/${pid}/task`))
      children.push(...fs.readFileSync(`/proc/${pid}/task/${tid}/children`, 'latin1').trim().split(/\s+/).filter(Boolean));
  } catch (e) {
    children = []; // gone meanwhile
  }
  return [pid, ...children.flatMap(processTree)];
}

// The CPU time (clock ticks) of each renderer's main thread, by process.
function rendererMainThreads(browser) {
  const ticks = {};
  for (const pid of processTree(String(browser.process().pid))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1').includes('--type=renderer'))
        continue;
      const fields = fs.readFileSync(`/proc/${pid}/task/${pid}/stat`, 'latin1').split(') ')[1].split(' ');
      ticks[pid] = Number(fields[11]) + Number(fields[12]); // utime, stime
    } catch (e) {
      // gone meanwhile
    }
  }
  return ticks;
}

// The share of one core the page's main thread used over the stretch: the
// busiest renderer's (the page's; the browser's others sit idle); and the
// share the browser counted its tasks busy there; beside them the figure
// before, under the name given.
async function mainThreadPercent(browser, p, name) {
  await p.cdp.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await p.cdp.send('Performance.getMetrics');
    return metrics.find(m => m.name === 'TaskDuration').value;
  };
  const c0 = rendererMainThreads(browser), b0 = await busy(), t0 = Date.now();
  await sleep(MEASURE_MS);
  const c1 = rendererMainThreads(browser), b1 = await busy(), t1 = Date.now();
  const used = Math.max(0, ...Object.keys(c1).map(pid => c1[pid] - (c0[pid] ?? c1[pid])));
  const percent = seconds => (100 * seconds * 1000 / (t1 - t0)).toFixed(1);
  return `${percent(used / CLOCK_TICKS)} before=${before(name)} busy_percent=${percent(b1 - b0)} ` +
         `load=${load()}`;
}

// Seconds of one round at the page's limit, left to run out.
async function timeRound(p) {
  const start = await p.holdUntil(keys.space, s => s.roundInPlay());
  if (!start)
    throw new Error('no round started');
  // A light look every 20 ms: the bench must not slow the game it times.
  const end = await p.seenAt(s => s.timedOut(), { polling: 20, timeout: 120000 });
  if (!end)
    throw new Error('no "Koniec czasu"');
  const seconds = (end - start) / 1000;
  if (!(await p.waitFor((s, band, ink) => s.any(band, ink), 10000, places.topBand, colors.darkGreen)))
    throw new Error('the board did not come back');
  return seconds;
}

// Seconds from the address to the intro's picture (the page's clock starts
// with the navigation).
async function secondsToIntro(p) {
  const seen = await p.seenAt(s => s.introShown(), { timeout: 30000 });
  if (!seen)
    throw new Error('no intro');
  return (seen / 1000).toFixed(2);
}

// The first visit in a fresh profile, its download, and the visit after it.
async function loading(browser) {
  const p = await openPage(browser);
  try {
    const first = await secondsToIntro(p);
    const bytes = await p.page.evaluate(() =>
      [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .reduce((n, e) => n + e.transferSize, 0));
    await p.page.reload();
    const next = await secondsToIntro(p);
    console.log(`web_first_intro_s=${first} web_next_intro_s=${next} web_download_bytes=${bytes} load=${load()}`);
  } finally {
    await p.close();
  }
}

async function main() {
  const browser = await launch();
  try {
    await loading(browser);
    let p = await openPage(browser, '?time=90', ONE_WORD);
    if (!(await p.waitFor(s => s.introShown(), 30000)))
      throw new Error('no intro');
    await sleep(2000);
    console.log(`web_intro_cpu_percent=${await mainThreadPercent(browser, p, 'web_intro')}`);
    await p.press(keys.enter);
    if (!(await p.waitFor(s => s.boardShown())))
      throw new Error('no board');
    await sleep(2000);
    console.log(`web_idle_cpu_percent=${await mainThreadPercent(browser, p, 'web_idle')}`);
    if (!(await p.holdUntil(keys.space, s => s.roundInPlay())))
      throw new Error('no round started');
    console.log(`web_round_cpu_percent=${await mainThreadPercent(browser, p, 'web_round')}`);
    await p.close();

    for (const [limit, expected] of [[10, 10.9], [30, 30.6]]) {
      p = await openPage(browser, `?time=${limit}`, ONE_WORD);
      await toBoard(p);
      const times = [];
      for (let r = 0; r < ROUNDS; r++)
        times.push(await timeRound(p));
      const mean = times.reduce((a, b) => a + b, 0) / times.length;
      console.log(`web_limit=${limit} measured_s=${mean.toFixed(2)} expected_s=${expected} ` +
                  `rounds=${times.length} min_s=${Math.min(...times).toFixed(2)} ` +
                  `max_s=${Math.max(...times).toFixed(2)} load=${load()}`);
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
