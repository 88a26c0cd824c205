// The quiz countdown a parent sets, in the browser as a phone: a stored value
// the game never writes is set aside with the settings' one warning and the
// countdown is 10 seconds; "No limit" chosen behind the parents' hold hides
// the number and the bar and lets a question stay open past ten seconds; the
// choice is still there after a reload.
//
//   node --test tests/web/countdown.test.mjs   (after make web, as game.test.mjs)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Game, hidden, scene, shown, text } from './phone.mjs';
import { awaitMainMenu, tapOnce } from './quiz.mjs';
import { openServedSite } from './served_site.mjs';
import { layout, out } from './site.mjs';

let site;
let browser;
let url;

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// From the menu, a finger held on the parents' button, then Timer.
async function openCountdownChoice(game) {
  await game.settle();  // a finger down on a screen still settling holds nothing
  const at = await game.placeOf('MainMenu', 'btnParents');
  await game.page.touchscreen.touchStart(at.x, at.y);
  try {
    await game.await(scene('Progress'), 10000);
  } finally {
    await game.page.touchscreen.touchEnd();
  }
  await tapOnce(game, 'Progress', 'btnCountdown');
  await game.await(scene('Countdown'));
}

// The screen's button a screen reader hears as pressed: the chosen countdown.
async function awaitChosen(game, name) {
  await game.page.waitForFunction((wanted) => {
    const pressed = [...document.querySelectorAll('#targets button')]
      .filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.textContent);
    return pressed.length === 1 && pressed[0] === wanted;
  }, { timeout: 10000, polling: 50 }, name);
}

before(async () => {
  site = await openServedSite();
  ({ url, browser: browser } = site);
});

after(async () => {
  if (site) await site.close();
});

test('the countdown a parent sets: a bad stored value, no limit in a quiz, kept across a reload', async () => {
  const game = await Game.open(browser, layout, out);
  await game.load(url);
  await awaitMainMenu(game);
  const edited = '# math-sprint settings v1\nbtn_Easy=1\nbtn+=1\nquizCountdown=17\n';
  await game.page.evaluate((t) => localStorage.setItem('math-sprint/settings.txt', t), edited);
  await game.reload();
  await awaitMainMenu(game);
  const aboutSettings = (await game.warningsNow()).filter((w) => w.includes('quizCountdown'));
  assert.equal(aboutSettings.length, 1, JSON.stringify(await game.warningsNow()));
  assert.match(aboutSettings[0], /'quizCountdown' cannot be 17/);
  assert.equal(await game.page.evaluate(() => localStorage.getItem('math-sprint/settings.bad')),
    edited, 'the edited text is kept aside');

  await openCountdownChoice(game);
  await awaitChosen(game, '10 seconds');
  await tapOnce(game, 'Countdown', 'countdownOff');
  await awaitChosen(game, 'No limit');
  const saved = await game.page.evaluate(() => localStorage.getItem('math-sprint/settings.txt'));
  assert.match(saved || '', /\nquizCountdown=-1\n/, 'saved with the press');
  await game.screenshot('countdown-no-limit');
  await tapOnce(game, 'Countdown', 'back');
  await game.await(scene('Progress'));
  await tapOnce(game, 'Progress', 'back');
  await awaitMainMenu(game);

  await tapOnce(game, 'MainMenu', 'play1_plus');
  await game.awaitAll([scene('Play1'), hidden('txtTime'), hidden('bar'), hidden('barTrack')]);
  const opened = game.cursor;
  await pause(11500);
  assert.ok(!(await game.seenSince(opened, shown('a1'))), 'no time-out after 11 s');
  assert.equal(await game.textNow('txtInCorrect'), '0');
  await game.screenshot('quiz-no-limit');
  await tapOnce(game, 'Play1', 'btnMenu');
  await awaitMainMenu(game);

  await game.reload();
  await awaitMainMenu(game);
  await openCountdownChoice(game);
  await awaitChosen(game, 'No limit');
  await tapOnce(game, 'Countdown', 'countdown20');
  await awaitChosen(game, '20 seconds');
  await tapOnce(game, 'Countdown', 'back');
  await game.await(scene('Progress'));
  await tapOnce(game, 'Progress', 'back');
  await awaitMainMenu(game);
  const played = game.cursor;
  await tapOnce(game, 'MainMenu', 'play1_plus');
  await game.awaitAll([scene('Play1'), text('txtTime', '20s')]);
  await game.await({ event: 'frame' });
  assert.ok(!(await game.seenSince(played, hidden('bar'))), 'the bar shows again');
  assert.deepEqual(await game.problemsNow(), []);
  await game.page.close();
});
