// The accessibility audits of every screen of the web build, as a phone:
// axe-core finds no violation on any of them and Lighthouse's accessibility
// score is 100 on each screen that stands still long enough to audit (the
// intro clip and the second of marks after an answer get axe only). The
// screens are reached through the accessibility tree, as a screen reader
// would (tests/web/accessible.mjs).
//
//   node --test tests/web/audits.test.mjs   (after make web)
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { engineName, Game, launch, phone } from './phone.mjs';
import { Listener, activate, button, buttons, until, settleTime } from './accessible.mjs';
import { out, root, site } from './site.mjs';

// Installed with the web build's other npm tools, under web/ (package-lock.json).
const { AxePuppeteer } = createRequire(join(root, 'web/package.json'))('@axe-core/puppeteer');
const { snapshot } = await import(join(root, 'web/node_modules/lighthouse/core/index.js'));

// The accessibility tree comes from Chromium's DevTools protocol: the other
// engines' drivers give none.
const onlyChromium = {
  skip: engineName !== 'chromium' &&
    "needs puppeteer's accessibility snapshot and Lighthouse, which only Chromium's DevTools protocol gives" };

let server;
let chromium;
let game;

before(async () => {
  if (onlyChromium.skip) return;
  server = await serve(site, 0);
  chromium = await launch();
  game = await Game.open(chromium.browser, {}, out);
});

after(async () => {
  if (chromium) await chromium.close();
  if (server) await server.close();
});

async function axe(screen) {
  const result = await new AxePuppeteer(game.page).analyze();
  const found = result.violations.map((v) => `${v.id} (${v.impact}): ` +
    v.nodes.map((n) => n.html).join(' | '));
  assert.deepEqual(found, [], `axe on ${screen}`);
}

async function lighthouse(screen) {
  const flow = await snapshot(game.page, {
    config: { extends: 'lighthouse:default', settings: { onlyCategories: ['accessibility'] } },
    // The phone the page was opened as, not Lighthouse's own.
    flags: { logLevel: 'error', formFactor: 'mobile', screenEmulation: { disabled: true } },
  });
  // Lighthouse leaves the page at its own window size when it is done.
  await game.page.emulate(phone);
  const lhr = flow.lhr;
  const failed = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1)
    .map((a) => `${a.id}: ${a.title}`);
  assert.equal(lhr.categories.accessibility.score, 1, `Lighthouse on ${screen}: ${failed}`);
}

async function audit(screen, { still = true } = {}) {
  await axe(screen);
  if (still) await lighthouse(screen);
}

test('every screen: no axe violation, Lighthouse accessibility 100', onlyChromium, async () => {
  const page = game.page;
  await game.load(server.url);
  const listener = new Listener(page);
  await audit('the intro', { still: false });
  await activate(await button(page, 'Skip the intro'));
  await button(page, 'Play Easy');
  await audit('the main menu');

  await activate(await button(page, 'Play Easy'));
  await listener.next('a question', (line) => / plus /.test(line));
  await audit('a question');
  const answer = (await buttons(page)).find((b) => /^\d+$/.test(b.name));
  await activate(answer);
  await listener.next('its result', (line) => line === 'Right' || line.startsWith('Wrong'));
  await audit('an answer marked', { still: false });

  await activate(await button(page, 'Menu'));
  await button(page, 'Continue');
  await audit('the main menu with Continue');

  await activate(await button(page, 'Continue'));
  for (let i = 1; i < 10; ++i) {
    const question = await listener.next(`question ${i + 1}`, (line) => / plus /.test(line));
    const [a, b] = question.split(' plus ').map(Number);
    await activate(await button(page, String(a + b)));
    await listener.next('its result', (line) => line === 'Right');
  }
  await listener.next('the score', (line) => / right, /.test(line));
  await audit('the score');

  await activate(await button(page, 'Back'));
  const parents = await button(page, 'Parents');
  await settleTime();
  await (await parents.elementHandle()).focus();
  await page.keyboard.down('Enter');
  await until(page, 'the progress screen', async () =>
    (await buttons(page)).some((b) => b.name === 'Back'), 5000);
  await page.keyboard.up('Enter');
  await audit('the progress screen');

  await activate(await button(page, 'Facts'));
  await button(page, 'Addition');
  await audit('the grid of facts');
  await activate(await button(page, 'Back'));
  await button(page, 'Facts');  // the progress screen again
  await activate(await button(page, 'Back'));
  await activate(await button(page, 'Practice'));
  await listener.next('a practice question', (line) => / plus /.test(line));
  await audit('a practice question');
  assert.deepEqual(game.problems, []);
});
