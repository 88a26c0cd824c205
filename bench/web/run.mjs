// make bench-web: the web build in the system's Chromium as a phone, next to
// the bare SDL2 page built the same way (build/web-floor), alternating runs.
//
//   node bench/web/run.mjs        (after make web and the ms-web-floor target)
//
// Prints a Markdown table and, with --write, puts it in bench/results.md
// between the "Web" markers. Figures:
//   - bytes a first visit transfers as the local server sent them (the
//     brotli copies make web wrote, as a static host sends them): what the
//     page received up to the first menu frame, and everything the server
//     sent once the service worker has kept every file;
//   - Lighthouse's figures for a first visit (bench/web/lighthouse.mjs: its
//     mobile defaults, three runs, the median);
//   - navigation start to the first menu frame (the game with its intro clip
//     and with the clip missing) and to the floor's first frame, median of
//     the runs, each in a fresh profile;
//   - the time the page's animation-frame callbacks take during a whole quiz
//     (p50, p99), and the wasm memory after it.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { serve } from '../../web/serve.mjs';
import { lighthouseRuns, lighthouseTable } from './lighthouse.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const puppeteer = createRequire(join(root, 'web/package.json'))('puppeteer-core');
const runs = Number(process.env.MS_BENCH_WEB_RUNS || 7);
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const canvas = { w: 1080, h: 1920 };

// Before any script of the page: stamps the first menu frame (the first
// frame for the floor, which names no scene) and the steps on the way there
// (window.msStamps), and times every animation-frame callback while
// window.msTiming is set.
const hook = () => {
  let trace;
  let scene;
  const stamps = {};
  window.msStamps = stamps;
  const stamp = (name) => {
    if (stamps[name] === undefined) stamps[name] = performance.now();
  };
  Object.defineProperty(window, 'msTrace', {
    configurable: true,
    get: () => trace,
    set(list) {
      trace = list;
      const push = list.push.bind(list);
      list.push = (...items) => {
        for (const e of items) {
          stamp('firstLine');
          if (e.event === 'scene') scene = e.name;
          if (e.event === 'scene' && e.name === 'MainMenu') stamp('menuScene');
          if (e.event === 'log' && String(e.text).startsWith('cannot play the clip')) stamp('clipFailed');
          if (e.event === 'frame' && window.msFirstFrame === undefined) {
            window.msFirstFrame = performance.now();
          }
          if (e.event === 'frame' && (scene === undefined || scene === 'MainMenu') &&
              window.msFirstMenuFrame === undefined) {
            window.msFirstMenuFrame = performance.now();
          }
        }
        return push(...items);
      };
    },
  });
  // The runtime is up (code instantiated, packed files in place) just before main().
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set(m) {
      module = m;
      const own = m.onRuntimeInitialized;
      m.onRuntimeInitialized = () => {
        stamp('runtime');
        if (own) own();
      };
    },
  });
  window.msFrameTimes = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      if (window.msTiming) window.msFrameTimes.push(performance.now() - start);
    }
  });
};

async function open(browser, url) {
  const context = await browser.createBrowserContext();  // a first visit: nothing cached
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(hook);
  await page.goto(url);
  await page.waitForFunction(() => window.msFirstMenuFrame !== undefined, { timeout: 180000 });
  const [firstFrame, anyFrame, steps, toMenu] = await page.evaluate(() => {
    const steps = { ...window.msStamps, firstFrame: window.msFirstFrame };
    // When the page's scripts, the code and the packed files had arrived.
    for (const r of performance.getEntriesByType('resource')) {
      const file = new URL(r.name).pathname.split('/').pop();
      const kind = file.endsWith('.wasm') ? 'wasm' : file.endsWith('.data') ? 'data'
        : /^(math-sprint|floor)\.js$/.test(file) ? 'script' : null;
      if (kind) steps[kind] = r.responseEnd;
    }
    // What the page itself received up to the menu (the service worker's
    // downloads are its own), as it came over the wire.
    let received = performance.getEntriesByType('navigation')[0].encodedBodySize;
    let files = 1;
    for (const r of performance.getEntriesByType('resource')) {
      if (r.responseEnd > window.msFirstMenuFrame) continue;
      received += r.encodedBodySize;
      ++files;
    }
    return [window.msFirstMenuFrame, window.msFirstFrame, steps, { sent: received, files }];
  });
  return { context, page, firstFrame, anyFrame, steps, toMenu };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

// What the server sent for a visit (`answers`: [url, status, body]): the
// bytes of its 200 answers as sent (a 304, "not modified", sends no file).
function visitBytes(answers) {
  let sent = 0;
  let files = 0;
  for (const [, status, body] of answers) {
    if (status !== 200) continue;
    sent += body.bytes;
    ++files;
  }
  return { sent, files };
}

// Taps the middle of an object of the layout (canvas pixels) on the letterboxed canvas.
async function tapObject(page, rect) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  const scale = Math.min(box.w / canvas.w, box.h / canvas.h);
  const x = box.x + (box.w - canvas.w * scale) / 2 + (rect[0] + rect[2] / 2) * scale;
  const y = box.y + (box.h - canvas.h * scale) / 2 + (rect[1] + rect[3] / 2) * scale;
  await page.touchscreen.tap(x, y);
}

// A whole quiz: Play Easy, then the first answer key for every question
// until the score screen. Returns the frame times and the memory after it.
async function quiz(page, layout) {
  await page.evaluate(() => {
    window.msTiming = true;
  });
  await tapObject(page, layout.MainMenu.play1_plus);
  const deadline = Date.now() + 120000;
  while (Date.now() < deadline) {
    const scene = await page.evaluate(() => window.msTrace.filter((e) => e.event === 'scene').pop().name);
    if (scene === 'Score') break;
    if (scene.startsWith('Play')) await page.keyboard.press('1');
    await new Promise((r) => setTimeout(r, 400));
  }
  return page.evaluate(() => {
    window.msTiming = false;
    const scenes = window.msTrace.filter((e) => e.event === 'scene').map((e) => e.name);
    return { times: window.msFrameTimes, memory: Module.HEAP8.length, scenes };
  });
}

const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const ms = (t) => `${Math.round(t)} ms`;

async function main() {
  const site = join(root, 'build/web');
  const floorSite = join(root, 'build/web-floor');
  const noClip = mkdtempSync(join(tmpdir(), 'ms-web-noclip-'));
  cpSync(site, noClip, { recursive: true });
  rmSync(join(noClip, 'assets/video'), { recursive: true, force: true });
  // What each server answered, for the visit that counts it.
  const answers = { game: [], noClip: [], floor: [] };
  const listen = (kind) => (path, status, body) => answers[kind].push([path, status, body]);
  const servers = {
    game: await serve(site, 0, listen('game')),
    noClip: await serve(noClip, 0, listen('noClip')),
    floor: await serve(floorSite, 0, listen('floor')),
  };
  const layout = JSON.parse(
    process.env.MS_WEB_LAYOUT ? readFileSync(process.env.MS_WEB_LAYOUT, 'utf8')
      : (await import('node:child_process')).execFileSync(join(root, 'build/dev/tests/web/web-layout'),
        { encoding: 'utf8' }));
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  const first = { game: [], noClip: [], floor: [] };
  const steps = { noClip: [], floor: [] };
  const intro = [];  // the game's first frame of all, the intro's
  const bytes = {};
  const toMenu = {};
  try {
    for (let i = 0; i < runs; ++i) {
      for (const kind of ['floor', 'game', 'noClip']) {
        const visit = await open(browser, `${servers[kind].url}/?trace`);
        first[kind].push(visit.firstFrame);
        if (steps[kind]) steps[kind].push(visit.steps);
        if (kind === 'game') intro.push(visit.anyFrame);
        if (i === 0) {
          toMenu[kind] = visit.toMenu;
          // A first visit ends once the game is kept offline: the service
          // worker has asked for every file too (the floor has none).
          if (kind === 'game') {
            await visit.page.waitForFunction(() => navigator.serviceWorker.controller !== null,
              { timeout: 30000 });
          }
          bytes[kind] = visitBytes(answers[kind]);
        }
        answers[kind].length = 0;
        await visit.context.close();
      }
    }
    const visit = await open(browser, `${servers.noClip.url}/?trace`);
    const played = await quiz(visit.page, layout);
    await visit.context.close();
    const floorMs = median(first.floor);
    const rows = [
      '| Web figure | Game | Floor (bare SDL2 page) | Goal | Met |',
      '|---|---|---|---|---|',
      `| First visit to the first menu frame: what the page received, as sent (brotli where it pays) | ` +
        `${mb(toMenu.game.sent)} (${toMenu.game.files} files, the intro clip among them; ` +
        `${mb(toMenu.noClip.sent)} on the site without it) | ${mb(toMenu.floor.sent)} | <= 1.0 MB | ` +
        `${toMenu.game.sent <= 1e6 ? 'yes' : 'no'} |`,
      `| First visit in all, the service worker's copies included, as sent | ` +
        `${mb(bytes.game.sent)} (${bytes.game.files} files) | ${mb(bytes.floor.sent)} | <= 2.5 MB | ` +
        `${bytes.game.sent <= 2.5e6 ? 'yes' : 'no'} |`,
      `| Navigation to the first frame (the intro's), clip playing (median of ${runs}) | ` +
        `${ms(median(intro))} | ${ms(floorMs)} | - | - |`,
      `| Navigation to first menu frame, after the 2.2 s intro clip (median of ${runs}) | ` +
        `${ms(median(first.game))} | ${ms(floorMs)} | <= 1.5 x floor (${ms(1.5 * floorMs)}) | ` +
        `${median(first.game) <= 1.5 * floorMs ? 'yes' : 'no'} |`,
      `| Navigation to first menu frame, clip missing (median of ${runs}) | ` +
        `${ms(median(first.noClip))} | ${ms(floorMs)} | <= 1.5 x floor (${ms(1.5 * floorMs)}) | ` +
        `${median(first.noClip) <= 1.5 * floorMs ? 'yes' : 'no'} |`,
      `| Quiz frame (animation-frame callback), p50 / p99 over ${played.times.length} frames | ` +
        `${percentile(played.times, 50).toFixed(2)} ms / ${percentile(played.times, 99).toFixed(2)} ms | | | |`,
      `| Wasm memory after a whole quiz | ${mb(played.memory)} | | | |`,
    ];
    if (!played.scenes.includes('Score')) rows.push('', 'The quiz did not reach the score screen.');
    // Where the time to the first menu frame goes, without the clip: each
    // step's median time from navigation start.
    const step = (kind, name) => {
      const times = steps[kind].map((s) => s[name]).filter((t) => t !== undefined);
      return times.length ? ms(median(times)) : '-';
    };
    const path = [
      ['The page\'s script (math-sprint.js / floor.js) downloaded', 'script', 'script'],
      ['The packed assets (math-sprint.data) downloaded', 'data', null],
      ['The code (.wasm) downloaded (compiled as it arrives)', 'wasm', 'wasm'],
      ['Runtime up: code instantiated, packed files in place; main() starts', 'runtime', 'runtime'],
      ['Window, renderer, font, sound set up; the intro scene built (first trace line)', 'firstLine', null],
      ['First frame drawn (the intro\'s; the floor\'s only one)', 'firstFrame', 'firstFrame'],
      ['The missing clip reported (the page fetched it early)', 'clipFailed', null],
      ['Main menu built', 'menuScene', null],
      ['Main menu\'s first frame drawn', 'firstMenuFrame', null],
    ];
    steps.noClip.forEach((s, i) => {
      s.firstMenuFrame = first.noClip[i];
    });
    rows.push('', `| Where the time goes, clip missing (median of ${runs}, from navigation start) | Game | Floor |`,
      '|---|---|---|', ...path.map(([label, game, floor]) =>
        `| ${label} | ${step('noClip', game)} | ${floor ? step('floor', floor) : '-'} |`));
    const lighthouse = await lighthouseRuns(site, Number(process.env.MS_LIGHTHOUSE_RUNS || 3));
    rows.push('', lighthouseTable(lighthouse));
    const table = rows.join('\n');
    console.log(table);
    console.log(`\nruns (ms): floor ${first.floor.map(Math.round)}, game ${first.game.map(Math.round)}, ` +
      `intro ${intro.map(Math.round)}, ` +
      `no clip ${first.noClip.map(Math.round)}`);
    if (process.argv.includes('--write')) writeResults(table);
  } finally {
    await browser.close();
    for (const s of Object.values(servers)) s.close();
    rmSync(noClip, { recursive: true, force: true });
  }
}

function writeResults(table) {
  const file = join(root, 'bench/results.md');
  const start = '<!-- web:start -->';
  const end = '<!-- web:end -->';
  const text = readFileSync(file, 'utf8');
  const block = `${start}\n${table}\n${end}`;
  const a = text.indexOf(start);
  const b = text.indexOf(end);
  writeFileSync(file, a >= 0 && b > a ? text.slice(0, a) + block + text.slice(b + end.length)
    : `${text.trimEnd()}\n\n## Web\n\n${block}\n`);
}

await main();
