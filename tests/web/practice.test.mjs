// Practice in the browser, as a phone: a round played by touch ends on its
// score screen with a star for each fact made fluent, the round is kept on
// the page's storage, and after a reload the parents' grid shows the facts.
//
//   node --test tests/web/practice.test.mjs   (after make web, as game.test.mjs)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Game, hidden, scene, shown, text } from './phone.mjs';
import { awaitMainMenu, readQuestion, slots, tapOnce } from './quiz.mjs';
import { openServedSite } from './served_site.mjs';
import { layout, out } from './site.mjs';

let site;
let chromium;
let url;

before(async () => {
  site = await openServedSite();
  ({ url, browser: chromium } = site);
});

after(async () => {
  if (site) await site.close();
});

test('a practice round by touch ends with stars and the parents see its facts in the grid', async () => {
  const game = await Game.open(chromium, layout, out);
  await game.load(url);
  await awaitMainMenu(game);
  await tapOnce(game, 'MainMenu', 'btnPractice');
  await game.await(scene('Practice'));
  await game.await(text('txtDifficulty', 'Practice +'));
  let first = '';
  for (let asked = 0; asked < 20; ++asked) {
    const q = await readQuestion(game, 'txtVypis');
    if (asked === 0) first = q.prompt;
    await tapOnce(game, 'Practice', slots[q.rightSlot]);
    await game.awaitAll(slots.map(hidden));
    const next = await game.await({ event: 'text', object: 'txtVypis' }, 5000)
      .catch(() => null);
    if (!next) break;  // no new prompt: the round ended
  }
  assert.equal(first, '0 + 0 = ');
  await game.await(scene('PracticeScore'));
  await game.awaitAll([shown('star1'), shown('txtTomorrow'), text('starFact1', '0 + 0')]);
  await game.page.waitForFunction(() => window.Module.msBook.copies >= 1, { timeout: 10000 });
  await game.screenshot('practice-score');
  await tapOnce(game, 'PracticeScore', 'back');
  await awaitMainMenu(game);

  await game.reload();
  await awaitMainMenu(game);
  await game.settle();  // a finger down on a screen still settling holds nothing
  const at = await game.placeOf('MainMenu', 'btnParents');
  await game.page.touchscreen.touchStart(at.x, at.y);
  try {
    await game.await(scene('Progress'), 10000);
  } finally {
    await game.page.touchscreen.touchEnd();
  }
  await tapOnce(game, 'Progress', 'btnFacts');
  await game.await(scene('FactGrid'));
  await game.awaitAll([text('cell0_0', '0'), text('cell0_1', '1'), text('cell1_0', '1')]);
  await tapOnce(game, 'FactGrid', 'cell0_0');
  await game.await({ event: 'text', object: 'txtDetails', textPrefix: '0 + 0 = 0: median' });
  await game.await({ event: 'frame' });
  await game.screenshot('fact-grid');
  assert.deepEqual(await game.problemsNow(), []);
  await game.page.close();
});
