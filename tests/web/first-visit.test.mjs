// A phone's first visit on a slow network: the title screen and a moving
// loading bar are up before the game's code has arrived, the game takes
// their place without a shift and stays the largest paint; only the
// player's language's banner comes with the page, and every other one is
// kept for offline play (a Czech page shows its own banner with the network
// cut).
//
//   node --test tests/web/first-visit.test.mjs     (after make web)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { Game, engineName, launch, scene } from './phone.mjs';
import { layout, out, site } from './site.mjs';
import { canvasBox } from './tall.mjs';

let server;
let chromium;
const answered = [];
// Network throttling and a language per page come from Chromium's protocol.
const onlyChromium = { skip: engineName !== 'chromium' && 'needs Chromium\'s DevTools protocol' };

before(async () => {
  if (onlyChromium.skip) return;
  server = await serve(site, 0, (path, status) => answered.push([path, status]));
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

// Before the page's scripts: layout shifts and largest paints as they happen.
function watchPaints() {
  window.msPaints = { shift: 0, largest: [] };
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (!e.hadRecentInput) window.msPaints.shift += e.value;
  }).observe({ type: 'layout-shift', buffered: true });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.msPaints.largest.push(e.element ? e.element.tagName : e.url);
  }).observe({ type: 'largest-contentful-paint', buffered: true });
}

const progress = (page) => page.$eval('#progress', (bar) => Number(bar.getAttribute('aria-valuenow')));

test('the title screen and a moving bar come before the code, and the game replaces them without a shift', onlyChromium, async () => {
  const context = await chromium.browser.createBrowserContext();
  const { page } = await Game.open(context, layout, out);
  try {
    await page.evaluateOnNewDocument(watchPaints);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    // About 1 Mbit/s: the code alone takes seconds.
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 128 * 1024, uploadThroughput: 64 * 1024 });
    await page.goto(server.url + '?trace', { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => document.querySelector('#splash .picture').complete, { timeout: 20000 });
    const first = await page.evaluate(() => ({
      title: document.querySelector('#splash .title').innerText.replace(/\s+/g, ' '),
      shown: !document.getElementById('splash').hidden,
      picture: document.querySelector('#splash .picture').naturalWidth,
    }));
    assert.deepEqual(first, { title: 'Math Sprint', shown: true, picture: 540 });
    await page.waitForFunction(() => Number(document.getElementById('progress').getAttribute('aria-valuenow')) > 0,
      { timeout: 20000, polling: 50 });
    const early = await progress(page);
    await page.waitForFunction((was) =>
      Number(document.getElementById('progress').getAttribute('aria-valuenow')) > was,
    { timeout: 20000, polling: 50 }, early);
    const later = await progress(page);
    const codeHere = await page.evaluate(() => window.Module.calledRun === true ||
      performance.getEntriesByType('resource').some((r) => r.name.endsWith('.wasm') && r.responseEnd > 0));
    assert.ok(later > early && later < 100, `the bar went ${early} -> ${later}`);
    assert.equal(codeHere, false, 'the bar moved only once the code had all come');
    await page.screenshot({ path: `${out}/first-paint-loading.png` });

    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await page.waitForFunction(() => (window.msTrace || []).some((e) => e.event === 'frame'), { timeout: 60000 });
    await page.waitForFunction(() => document.getElementById('splash').hidden, { timeout: 10000 });
    const paints = await page.evaluate(() => window.msPaints);
    assert.equal(paints.shift, 0, 'nothing moved');
    assert.equal(paints.largest.at(-1), 'IMG', `largest paints: ${paints.largest}`);
  } finally {
    await context.close();
  }
});

// The banner strip at the foot of the canvas, as pixels.
async function bannerStrip(game) {
  await game.await(scene('MainMenu'), 30000);
  await game.await({ event: 'frame' });
  await new Promise((done) => setTimeout(done, 300));
  const box = await game.page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  // The strip keeps to the foot of a canvas of any height.
  const fit = canvasBox(box.width, box.height);
  const top = box.y + fit.offY + (fit.height - 170) * fit.scale;
  return game.page.screenshot({ clip: { x: box.x, y: top, width: box.width, height: 150 * fit.scale } });
}

test('only the player\'s banner comes with the page; a Czech page offline shows its own', onlyChromium, async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    answered.length = 0;
    const english = await Game.open(context, layout, out);
    await english.load(server.url + '?trace');
    const englishBanner = await bannerStrip(english);
    await english.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    const banners = answered.map(([path]) => path).filter((path) => /banner\.\w+\.png/.test(path));
    // Only the service worker's install asked for them, once each.
    assert.deepEqual(banners.sort(), ['/assets/images/banner.cs.png', '/assets/images/banner.de.png',
      '/assets/images/banner.es.png', '/assets/images/banner.fr.png']);

    await server.close();
    const czech = await Game.open(context, layout, out);
    const cdp = await czech.page.createCDPSession();
    await cdp.send('Network.setUserAgentOverride',
      { userAgent: await czech.page.evaluate(() => navigator.userAgent), acceptLanguage: 'cs' });
    await czech.load(server.url + '?trace');
    assert.equal(await czech.page.evaluate(() => navigator.languages[0]), 'cs');
    const czechBanner = await bannerStrip(czech);
    await czech.screenshot('czech-offline-main-menu');
    assert.notDeepEqual(czechBanner, englishBanner, 'the Czech banner is not the English one');
    assert.deepEqual(czech.problems, []);
  } finally {
    await context.close();
  }
});
