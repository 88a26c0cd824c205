// make bench-web: the web build in the system's Chromium as a phone, next to
// the bare SDL2 page built the same way (build/web-floor), alternating runs.
//
//   node bench/web/run.mjs        (after make web and the ms-web-floor target)
//
// Prints a Markdown table and, with --write, puts it in bench/results.md
// between the "Web" markers. Figures:
//   - bytes a first visit transfers (what the page fetched, gzipped at -9 as
//     a static server would send it, and as our local server sent it);
//   - navigation start to the first menu frame (the game with its intro clip
//     and with the clip missing) and to the floor's first frame, median of
//     the runs, each in a fresh profile;
//   - the time the page's animation-frame callbacks take during a whole quiz
//     (p50, p99), and the wasm memory after it.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../web/serve.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const puppeteer = createRequire(join(root, 'web/package.json'))('puppeteer-core');
const runs = Number(process.env.MS_BENCH_WEB_RUNS || 7);
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const canvas = { w: 1080, h: 1920 };

// Before any script of the page: stamps the first menu frame (the first
// frame for the floor, which names no scene) and times every animation-frame
// callback while window.msTiming is set.
const hook = () => {
  let trace;
  let scene;
  Object.defineProperty(window, 'msTrace', {
    configurable: true,
    get: () => trace,
    set(list) {
      trace = list;
      const push = list.push.bind(list);
      list.push = (...items) => {
        for (const e of items) {
          if (e.event === 'scene') scene = e.name;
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
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const fetched = new Map();
  cdp.on('Network.responseReceived', (e) => {
    if (e.response.status === 200) fetched.set(e.requestId, { url: e.response.url, bytes: 0 });
  });
  cdp.on('Network.loadingFinished', (e) => {
    if (fetched.has(e.requestId)) fetched.get(e.requestId).bytes = e.encodedDataLength;
  });
  await page.evaluateOnNewDocument(hook);
  await page.goto(url);
  await page.waitForFunction(() => window.msFirstMenuFrame !== undefined, { timeout: 60000 });
  const [firstFrame, anyFrame] = await page.evaluate(() => [window.msFirstMenuFrame, window.msFirstFrame]);
  return { context, page, firstFrame, anyFrame, fetched: [...fetched.values()] };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

// What the files a visit fetched come to, gzipped at -9, read from the site.
function gzippedBytes(fetched, base, site) {
  let total = 0;
  for (const { url } of fetched) {
    if (!url.startsWith(base)) continue;
    let path = new URL(url).pathname;
    if (path.endsWith('/')) path += 'index.html';
    total += gzipSync(readFileSync(join(site, path)), { level: 9 }).length;
  }
  return total;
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
  const servers = { game: await serve(site), noClip: await serve(noClip), floor: await serve(floorSite) };
  const layout = JSON.parse(
    process.env.MS_WEB_LAYOUT ? readFileSync(process.env.MS_WEB_LAYOUT, 'utf8')
      : (await import('node:child_process')).execFileSync(join(root, 'build/dev/tests/web/web-layout'),
        { encoding: 'utf8' }));
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  const first = { game: [], noClip: [], floor: [] };
  const intro = [];  // the game's first frame of all, the intro's
  const bytes = {};
  try {
    for (let i = 0; i < runs; ++i) {
      for (const kind of ['floor', 'game', 'noClip']) {
        const visit = await open(browser, `${servers[kind].url}/?trace`);
        first[kind].push(visit.firstFrame);
        if (kind === 'game') intro.push(visit.anyFrame);
        if (i === 0) {
          const folder = { game: site, noClip, floor: floorSite }[kind];
          bytes[kind] = {
            sent: visit.fetched.reduce((sum, f) => sum + f.bytes, 0),
            gzipped: gzippedBytes(visit.fetched, servers[kind].url, folder),
            files: visit.fetched.length,
          };
        }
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
      `| First visit transfers, gzipped (-9) | ${mb(bytes.game.gzipped)} (${bytes.game.files} files; ` +
        `${mb(bytes.game.sent)} as served uncompressed) | ${mb(bytes.floor.gzipped)} | <= 2.5 MB | ` +
        `${bytes.game.gzipped <= 2.5e6 ? 'yes' : 'no'} |`,
      `| Navigation to the first frame (the intro's), clip playing (median of ${runs}) | ` +
        `${ms(median(intro))} | ${ms(floorMs)} | - | - |`,
      `| Navigation to first menu frame, after the 2.4 s intro clip (median of ${runs}) | ` +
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
