// The web build on screens of every shape: the game's own background fills
// the whole page (no dark bands beside the game) at six phone, tablet and
// laptop sizes, each kept as a screenshot (the main menu; on the phone held
// sideways, the picture asking for it upright); a phone held sideways gets a
// picture asking for it upright, with the game paused behind it until it is
// turned back; a tablet held the same way plays on.
//
//   node --test tests/web/screens.test.mjs   (after make web)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { engineName, Game, launch, scene } from './phone.mjs';
import { button, buttons } from './accessible.mjs';
import { out, site } from './site.mjs';

// The accessibility tree comes from Chromium's DevTools protocol: the other
// engines' drivers give none.
const onlyChromium = {
  skip: engineName !== 'chromium' &&
    "needs puppeteer's accessibility snapshot and viewports, which only Chromium's DevTools protocol gives" };

const background = [0xff, 0xf6, 0xe5];  // the game's own, under every scene

let server;
let chromium;

before(async () => {
  if (onlyChromium.skip) return;
  server = await serve(site, 0);
  chromium = await launch();
});

after(async () => {
  if (chromium) await chromium.close();
  if (server) await server.close();
});

function screen(width, height) {
  const phone = Math.min(width, height) < 500;
  return { width, height, deviceScaleFactor: 2, isMobile: phone, hasTouch: phone };
}

// The colours of a screenshot at points given in CSS pixels, read in a blank
// page of their own (the game's page allows no such picture).
async function colours(png, points, scale) {
  const reader = await chromium.browser.newPage();
  try {
    return await reader.evaluate(async (data, at, s) => {
      const picture = new Image();
      picture.src = 'data:image/png;base64,' + data;
      await picture.decode();
      const canvas = document.createElement('canvas');
      canvas.width = picture.width;
      canvas.height = picture.height;
      const g = canvas.getContext('2d');
      g.drawImage(picture, 0, 0);
      return at.map(([x, y]) => Array.from(g.getImageData(Math.round(x * s), Math.round(y * s),
        1, 1).data.slice(0, 3)));
    }, png.toString('base64'), points, scale);
  } finally {
    await reader.close();
  }
}

async function openAt(viewport) {
  const game = await Game.open(chromium.browser, {}, out);
  await game.page.setViewport(viewport);
  await game.load(server.url + '?trace');
  return game;
}

const near = (got, want) => got.every((c, i) => Math.abs(c - want[i]) <= 4);

test('the game\'s own background reaches every edge at six sizes', onlyChromium, async () => {
  const sizes = [[360, 640], [412, 915], [430, 932], [768, 1024], [1024, 768], [915, 412]];
  for (const [width, height] of sizes) {
    const game = await openAt(screen(width, height));
    try {
      // A phone held sideways shows the picture asking for it upright.
      const sideways = width > height && height < 500;
      await game.await(sideways ? { event: 'paused' } : scene('MainMenu'));
      if (!sideways) await game.await({ event: 'frame' });
      await game.page.evaluate(() => new Promise((done) => requestAnimationFrame(() =>
        requestAnimationFrame(done))));
      const png = await game.page.screenshot({ path: `${out}/screen-${width}x${height}.png` });
      // The middle of each side but the bottom (the banner may reach it).
      const edges = [[1, height / 2], [width - 2, height / 2], [width / 2, 1]];
      const seen = await colours(png, edges, 2);
      seen.forEach((colour, i) => assert.ok(near(colour, background),
        `${width} x ${height}: ${JSON.stringify(edges[i])} is ${colour}, not the game's background`));
      const canvas = await game.page.evaluate(() => {
        const c = document.getElementById('canvas').getBoundingClientRect();
        return [c.left, c.top, c.width, c.height];
      });
      assert.deepEqual(canvas, [0, 0, width, height], 'the canvas takes the whole page');
      assert.deepEqual(game.problems, []);
    } finally {
      await game.page.close();
    }
  }
});

test('a phone held sideways asks to be turned upright and the game waits until it is', onlyChromium, async () => {
  const game = await openAt(screen(412, 915));
  try {
    const page = game.page;
    await game.await(scene('MainMenu'));
    await button(page, 'Play Easy');
    const turn = () => page.evaluate(() => {
      const t = document.getElementById('turn');
      return { shown: getComputedStyle(t).display !== 'none', text: t.textContent.trim() };
    });
    assert.equal((await turn()).shown, false);
    await page.setViewport(screen(915, 412));
    await game.await({ event: 'paused' });
    assert.deepEqual(await turn(), { shown: true, text: 'Turn your phone upright to play' });
    assert.deepEqual(await buttons(page), [], 'nothing to reach behind the picture');
    await page.screenshot({ path: `${out}/screen-915x412-turned.png` });
    const from = game.cursor;
    await new Promise((done) => setTimeout(done, 500));
    assert.ok(!(await game.seenSince(from, { event: 'frame' })), 'the game stands still');
    await page.setViewport(screen(412, 915));
    await game.await({ event: 'resumed' });
    assert.equal((await turn()).shown, false);
    await button(page, 'Play Easy');
    // A tablet the same way round plays on.
    await page.setViewport(screen(1024, 768));
    await new Promise((done) => setTimeout(done, 500));
    assert.equal((await turn()).shown, false);
    assert.ok(!(await game.seenSince(game.cursor, { event: 'paused' })), 'a tablet plays on');
    assert.deepEqual(game.problems, []);
  } finally {
    await game.page.close();
  }
});
