// The web build on screens of every shape: the game's own background fills
// the whole page (no dark bands beside the game) at six phone, tablet and
// laptop sizes, each kept as a screenshot (the main menu; on the phone held
// sideways, the picture asking for it upright); on a tall phone the game
// spreads over the whole height; with a notch and a home bar nothing is
// drawn or tappable under them; a phone held sideways gets a
// picture asking for it upright, with the game paused behind it until it is
// turned back; a tablet held the same way plays on.
//
//   node --test tests/web/screens.test.mjs   (after make web)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { engineName, Game, launch, press, scene } from './phone.mjs';
import { button, buttons } from './accessible.mjs';
import { layout, out, site } from './site.mjs';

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
  const game = await Game.open(chromium.browser, layout, out);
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

// The CSS pixels of a point of an object's drawn rect: (fx, fy) in fractions of it.
async function pointOf(game, sceneName, object, fx = 0.5, fy = 0.5) {
  const { pixels } = await game.drawnAt(sceneName, object);
  const css = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, per: r.width / c.width };
  });
  return [css.left + (pixels[0] + pixels[2] * fx) * css.per, css.top + (pixels[1] + pixels[3] * fy) * css.per];
}

test('a tall phone\'s whole height holds the game: the top row at the top, the sound switches near the foot', onlyChromium, async () => {
  for (const [width, height] of [[412, 915], [430, 932]]) {
    const game = await openAt(screen(width, height));
    try {
      await game.await(scene('MainMenu'));
      await game.await({ event: 'frame' });
      await new Promise((done) => setTimeout(done, 300));
      const png = await game.page.screenshot({ path: `${out}/tall-${width}x${height}.png` });
      // Near the left end of each face (clear of its text): the Practice
      // button in what a 9:16 picture left as a band above the game, the
      // music switch low on the screen.
      const practice = await pointOf(game, 'MainMenu', 'btnPractice', 0.06);
      const play = await pointOf(game, 'MainMenu', 'play1_plus', 0.06);
      const music = await pointOf(game, 'MainMenu', 'toggle', 0.04);
      // Against a 9:16 picture in the middle with a band above and below:
      // the top row moves up into the upper band, the foot down into the
      // lower one, the middle stays near the middle.
      const band = (height - width * 16 / 9) / 2;
      const letterboxed = (y) => band + y * width / 1080;
      const rows = layout.MainMenu;
      assert.ok(practice[1] < band && practice[1] < letterboxed(rows.btnPractice[1] + 75) - band * 0.9,
        `the Practice button at ${practice[1]}, the band ${band} high`);
      assert.ok(Math.abs(play[1] - letterboxed(rows.play1_plus[1] + 100)) < band * 0.4,
        `Play at ${play[1]} left the middle`);
      assert.ok(music[1] > letterboxed(rows.toggle[1] + 75) + band * 0.6,
        `the music switch at ${music[1]} stayed up, the band ${band} high`);
      const [top, low] = await colours(png, [practice, music], 2);
      assert.ok(!near(top, background), `the Practice button is drawn where it is placed: ${top}`);
      assert.ok(!near(low, background), `the music switch is drawn where it is placed: ${low}`);
      // And a tap there presses it.
      await game.tap('MainMenu', 'medium');
      await game.await(press('medium'));
      assert.deepEqual(game.problems, []);
    } finally {
      await game.page.close();
    }
  }
});

// A notch and a home bar: the page takes the insets from env(), which a
// headless browser cannot set, into its own variables; the test sets those.
test('nothing is drawn or tappable under a notch or the home bar', onlyChromium, async () => {
  const [width, height] = [412, 915];
  const inset = { top: 47, bottom: 34 };
  const game = await openAt(screen(width, height));
  try {
    const page = game.page;
    await game.await(scene('MainMenu'));
    await game.await({ event: 'frame' });
    await page.evaluate((i) => {
      const root = document.documentElement.style;
      root.setProperty('--inset-top', i.top + 'px');
      root.setProperty('--inset-bottom', i.bottom + 'px');
      window.dispatchEvent(new Event('resize'));
    }, inset);
    await page.waitForFunction((i, h) => {
      const c = document.getElementById('canvas');
      return c.getBoundingClientRect().top === i.top &&
        Math.abs(c.height - (h - i.top - i.bottom) * devicePixelRatio) <= devicePixelRatio;
    }, { timeout: 10000 }, inset, height);
    await game.await({ event: 'frame' });
    await new Promise((done) => setTimeout(done, 500));
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas').getBoundingClientRect();
      return [c.left, c.top, c.width, c.height];
    });
    assert.deepEqual(canvas, [0, inset.top, width, height - inset.top - inset.bottom]);
    const png = await page.screenshot({ path: `${out}/safe-area-${width}x${height}.png` });
    const under = [];
    for (const x of [4, width / 4, width / 2, width * 3 / 4, width - 4]) {
      under.push([x, 2], [x, inset.top - 2], [x, height - inset.bottom + 2], [x, height - 2]);
    }
    const seen = await colours(png, under, 2);
    seen.forEach((colour, i) => assert.ok(near(colour, background),
      `${JSON.stringify(under[i])} under an inset is ${colour}, not the page's background`));
    const targets = await page.$$eval('button.target', (list) => list.map((b) => {
      const r = b.getBoundingClientRect();
      return { name: b.textContent, top: r.top, bottom: r.bottom };
    }));
    assert.ok(targets.length > 5, `the menu's targets: ${JSON.stringify(targets)}`);
    for (const t of targets) {
      assert.ok(t.top >= inset.top - 0.5 && t.bottom <= height - inset.bottom + 0.5,
        `${t.name} reaches under an inset: ${t.top}..${t.bottom}`);
    }
    // Under the notch, where the Practice and Parents buttons would be
    // without it, and on the home bar: no press. Inside, a tap still lands.
    const from = game.cursor;
    const practice = await pointOf(game, 'MainMenu', 'btnPractice');
    const parents = await pointOf(game, 'MainMenu', 'btnParents');
    for (const [x, y] of [[practice[0], inset.top / 2], [parents[0], inset.top / 2], [width / 2, height - inset.bottom / 2]]) {
      await page.touchscreen.tap(x, y);
    }
    await new Promise((done) => setTimeout(done, 600));
    assert.ok(!(await game.seenSince(from, { event: 'press' })), 'a tap under an inset pressed something');
    await game.tap('MainMenu', 'medium');
    await game.await(press('medium'));
    assert.deepEqual(game.problems, []);
  } finally {
    await game.page.close();
  }
});
