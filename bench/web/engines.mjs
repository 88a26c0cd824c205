// The game's figures in each browser engine side by side, as a phone on this
// machine: the first frame and the menu's first frame after the navigation
// starts (a first visit, fresh profile), and the worst gap between two frames
// in the first 8 s of a quiz left to count down. Three runs each, the median.
//
//   node bench/web/engines.mjs        (after make web and the dev web-layout tool)
import { Game, launch, scene } from '../../tests/web/phone.mjs';
import { layout, out } from '../../tests/web/site.mjs';
import { testSite } from '../../tests/web/test_site.mjs';
import { serve } from '../../web/serve.mjs';

const engines = (process.env.MS_WEB_ENGINES || 'chromium firefox webkit').split(/\s+/);
const runs = Number(process.env.MS_BENCH_RUNS || 3);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function once(name, url) {
  const browser = await launch(name);
  try {
    const game = await Game.open(browser, layout, out);
    await game.load(url);
    await game.await(scene('MainMenu'), 30000);
    await game.await({ event: 'frame' });
    const start = await game.page.evaluate(() => {
      const nav = performance.getEntriesByType('navigation')[0];
      const at = window.msSeen.traceAt;
      const trace = window.msTrace;
      const first = trace.findIndex((e) => e.event === 'frame');
      const menu = trace.findIndex((e) => e.event === 'scene' && e.name === 'MainMenu');
      const menuFrame = trace.findIndex((e, i) => i > menu && e.event === 'frame');
      const zero = nav ? nav.startTime : 0;
      return { firstFrame: at[first] - zero, menu: at[menuFrame] - zero };
    });
    await game.tap('MainMenu', 'play1_plus');
    await game.await(scene('Play1'));
    const from = game.cursor;
    await new Promise((done) => setTimeout(done, 8000));
    const gap = await game.page.evaluate((i) => {
      const at = window.msSeen.traceAt;
      const frames = [];
      window.msTrace.forEach((e, j) => {
        if (j >= i && e.event === 'frame') frames.push(at[j]);
      });
      let worst = 0;
      for (let j = 1; j < frames.length; ++j) worst = Math.max(worst, frames[j] - frames[j - 1]);
      return { worst, frames: frames.length };
    }, from);
    return { ...start, worstGap: gap.worst, frames: gap.frames };
  } finally {
    await browser.close();
  }
}

const site = testSite();
const server = await serve(site.folder);
try {
  const rows = [];
  for (const name of engines) {
    const taken = [];
    for (let i = 0; i < runs; ++i) {
      // A new origin each run: a first visit, nothing kept from the last.
      const own = await serve(site.folder);
      try {
        taken.push(await once(name, own.url + '?trace'));
      } finally {
        await own.close();
      }
    }
    rows.push({ name, firstFrame: median(taken.map((t) => t.firstFrame)),
      menu: median(taken.map((t) => t.menu)), worstGap: median(taken.map((t) => t.worstGap)),
      frames: median(taken.map((t) => t.frames)) });
  }
  console.log('| Engine | First frame | Menu | Worst frame gap in a quiz (frames in 8 s) |');
  console.log('|---|---|---|---|');
  for (const r of rows) {
    console.log(`| ${r.name} | ${r.firstFrame.toFixed(0)} ms | ${r.menu.toFixed(0)} ms | ` +
      `${r.worstGap.toFixed(1)} ms (${r.frames}) |`);
  }
} finally {
  await server.close();
  site.remove();
}
