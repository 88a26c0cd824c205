// The web build as a screen reader and the keyboard meet it, as a phone: a
// whole quiz played through the accessibility tree alone (buttons found by
// name, pressed by Return or a screen reader's activation, the questions and
// results heard from the live region; no trace, no coordinates), the
// parents' button held by a key, Tab moving between the targets, the
// parents' grid of facts read as one table, and the page in the player's
// language.
//
//   node --test tests/web/accessible.test.mjs   (after make web)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { engineName, Game, launch } from './phone.mjs';
import { Listener, activate, allNodes, button, buttons, focusedCell, pressReturn, until, settleTime } from './accessible.mjs';
import { out, site } from './site.mjs';

// The accessibility tree comes from Chromium's DevTools protocol: the other
// engines' drivers give none.
const onlyChromium = {
  skip: engineName !== 'chromium' &&
    "needs puppeteer's accessibility snapshot, which only Chromium's DevTools protocol gives" };

let server;
let chromium;
let game;

const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const said = { '+': 'plus', '-': 'minus', '*': 'times', '/': 'divided by' };
const spokenSum = /^(-?\d+) (plus|minus|times|divided by) (-?\d+)$/;

function solve(words) {
  const [, a, op, b] = spokenSum.exec(words);
  const x = Number(a);
  const y = Number(b);
  return { plus: x + y, minus: x - y, times: x * y, 'divided by': Math.trunc(x / y) }[op];
}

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

test('a whole quiz played through the accessibility tree alone', onlyChromium, async () => {
  const page = game.page;
  await game.load(server.url);
  const listener = new Listener(page);
  await activate(await button(page, 'Skip the intro'));
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  // The chosen level is told as pressed, the others not.
  const pressedOne = (name) => until(page, `${name} pressed`, async () =>
    (await buttons(page)).find((b) => b.name === name && b.pressed === true));
  await pressedOne('Easy');
  assert.equal((await button(page, 'Medium')).pressed, false);
  await pressReturn(page, await button(page, 'Medium'));
  await pressedOne('Medium');
  assert.equal((await button(page, 'Easy')).pressed, false);
  await pressReturn(page, await button(page, 'Play Medium'));
  for (let i = 0; i < 10; ++i) {
    const question = await listener.next(`question ${i + 1}`, (line) => spokenSum.test(line));
    const answer = solve(question);
    const answers = await until(page, `the answers to "${question}"`, async () => {
      const found = (await buttons(page)).filter((b) => /^-?\d+$/.test(b.name));
      return found.length === 3 && found.some((b) => b.name === String(answer)) && found;
    });
    const wrong = i === 3;
    const chosen = answers.find((b) => (b.name === String(answer)) !== wrong);
    // Half by the keyboard, half as a screen reader activates.
    if (i % 2) await pressReturn(page, chosen); else await activate(chosen);
    const result = await listener.next(`the result of "${question}"`,
      (line) => line === 'Right' || line.startsWith('Wrong'));
    assert.equal(result, wrong ? `Wrong, ${answer} is right` : 'Right', question);
  }
  await listener.next('the score', (line) => line === 'Addition - Medium: 9 right, 1 wrong');
  await activate(await button(page, 'Back'));
  await button(page, 'Play Medium');
  assert.deepEqual(game.problems, []);
});

test('Tab reaches every target in turn, and the countdown is heard at 5 and 0 seconds', onlyChromium, async () => {
  const page = game.page;
  const listener = new Listener(page);
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  const names = (await buttons(page)).map((b) => b.name);
  const reached = [];
  for (let i = 0; i < names.length; ++i) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.textContent));
  }
  assert.deepEqual(reached, names, 'Tab goes through the targets in reading order');
  await pressReturn(page, await button(page, 'Play Medium'));
  await listener.next('a question', (line) => spokenSum.test(line));
  await listener.next('5 seconds left', (line) => line === '5 seconds left', 15000);
  await listener.next('0 seconds left', (line) => line === '0 seconds left', 10000);
  await listener.next('the time-out', (line) => /^Wrong, -?\d+ is right$/.test(line));
  await activate(await button(page, 'Menu'));
  await button(page, 'Continue');
});

test('the parents\' button held down by a key opens the progress screen', onlyChromium, async () => {
  const page = game.page;
  const parents = await button(page, 'Parents');
  await settleTime();
  const handle = await parents.elementHandle();
  await handle.focus();
  await page.keyboard.down('Enter');
  await pause(800);
  await page.keyboard.up('Enter');
  await pause(500);
  assert.ok(!(await buttons(page)).some((b) => b.name === 'Back'), 'a short hold opens nothing');
  await handle.focus();
  await page.keyboard.down('Enter');
  await pause(2400);
  await page.keyboard.up('Enter');
  await activate(await button(page, 'Back'));
  await button(page, 'Parents');
});

// The grid of the parents' facts: every fact a cell of one table, read with
// its state; the whole table one stop for Tab that the arrow keys move
// through, and a cell pressed by Return or a screen reader says its fact.
test('the parents\' grid of facts is one table the arrow keys move through', onlyChromium, async () => {
  const page = game.page;
  const listener = new Listener(page);
  const parents = await button(page, 'Parents');
  await settleTime();
  await (await parents.elementHandle()).focus();
  await page.keyboard.down('Enter');
  await pause(2400);
  await page.keyboard.up('Enter');
  await activate(await button(page, 'Facts'));
  const table = await until(page, 'the table of addition facts', async () =>
    (await allNodes(page)).find((n) => n.role === 'grid' && n.name === 'Addition'));
  const rows = table.children.filter((n) => n.role === 'row');
  const cells = rows.flatMap((row) => row.children.filter((n) => n.role === 'gridcell'));
  assert.equal(cells.length, 231, 'each fact of the table is a cell');
  const fact = /^(\d+) \+ (\d+): (not seen|learning|fluent)$/;
  rows.forEach((row, r) => {
    const read = row.children.map((cell) => fact.exec(cell.name));
    assert.ok(read.every(Boolean), `row ${r}: ${row.children.map((c) => c.name)}`);
    assert.deepEqual(read.map((m) => Number(m[1])), read.map(() => r), `row ${r} is ${r} + ...`);
    assert.deepEqual(read.map((m) => Number(m[2])), read.map((m, i) => i), `row ${r} in order`);
  });
  assert.ok(!(await buttons(page)).some((b) => fact.test(b.name)), 'no cell is a button of its own');

  // One stop for Tab between the last tab and Back, and back again.
  const focusedName = () => page.evaluate(() => {
    const at = document.activeElement;
    return at.getAttribute('role') === 'grid' ? `grid ${at.getAttribute('aria-label')}` : at.textContent;
  });
  await (await (await button(page, 'Division')).elementHandle()).focus();
  await page.keyboard.press('Tab');
  assert.equal(await focusedName(), 'grid Addition');
  await page.keyboard.press('Tab');
  assert.equal(await focusedName(), 'Back');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focusedName(), 'grid Addition');

  const onCell = () => focusedCell(page);
  const moves = [
    ['ArrowRight', '0 + 1'], ['ArrowDown', '1 + 1'], ['End', '1 + 19'], ['ArrowDown', '2 + 18'],
    ['ArrowRight', '2 + 18'], ['Home', '2 + 0'], ['ArrowUp', '1 + 0'], ['ArrowLeft', '1 + 0'],
  ];
  assert.match(await onCell(), /^0 \+ 0: /, 'the grid starts on its first cell');
  for (const [key, at] of moves) {
    await page.keyboard.press(key);
    assert.match(await onCell(), new RegExp(`^${at.replace('+', '\\+')}: `), `after ${key}`);
  }
  await settleTime();
  await page.keyboard.press('Enter');
  assert.match(await listener.next('the fact 1 + 0', (line) => line.startsWith('1 + 0 = 1: ')),
    /^1 \+ 0 = 1: (not seen|median \d+\.\d s)$/);
  await activate(cells.find((c) => c.name.startsWith('2 + 3: ')));
  await listener.next('the fact 2 + 3', (line) => line.startsWith('2 + 3 = 5: '));
  assert.match(await onCell(), /^2 \+ 3: /, 'the grid is on the cell activated');
  await activate(await button(page, 'Back'));
  await button(page, 'Facts');  // the progress screen again
  await activate(await button(page, 'Back'));
  await button(page, 'Parents');
  assert.deepEqual(game.problems, []);
});

test('the page speaks the player\'s language', onlyChromium, async () => {
  const german = await Game.open(chromium.browser, {}, out);
  try {
    await german.page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de'] });
      Object.defineProperty(navigator, 'language', { get: () => 'de-DE' });
    });
    await german.load(server.url);
    await activate(await button(german.page, 'Intro überspringen'));
    await button(german.page, 'Eltern');
    assert.equal(await german.page.evaluate(() => document.documentElement.lang), 'de');
  } finally {
    await german.page.close();
  }
});
