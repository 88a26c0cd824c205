// A family's children in the browser, as a phone: a parent names two
// children behind the parents' two-second hold, the picker makes the second
// the player, and a reload begins with that child and their own settings
// (localStorage under a name of the child's own; the family in the book on
// IndexedDB). Runs in each engine of engines.mjs.
//
//   node --test tests/web/children.test.mjs   (after make web, as game.test.mjs)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { buttons, until } from './accessible.mjs';
import { Game, engineName, scene, shown, text } from './phone.mjs';
import { awaitMainMenu, tapOnce } from './quiz.mjs';
import { openServedSite } from './served_site.mjs';
import { layout, out } from './site.mjs';

let site;
let browser;
let url;

// Whether IndexedDB holds the book exactly as the game has it in memory.
function bookStored(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const path = '/progress/progress.sqlite3';
    const same = (a, b) => a && b && a.length === b.length && a.every((x, i) => x === b[i]);
    let held = null;
    try {
      held = window.FS.readFile(path);
    } catch {
      done(false);
      return;
    }
    const opening = indexedDB.open('/progress');
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const get = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onerror = () => fail(get.error);
      get.onsuccess = () => {
        opening.result.close();
        done(Boolean(same(held, get.result && get.result.contents)));
      };
    };
  }));
}

async function nameChild(game, capitals, picture) {
  await tapOnce(game, 'Children', 'btnAddChild');
  await game.await(scene('ChildName'));
  for (const letter of capitals) await tapOnce(game, 'ChildName', 'key_' + letter);
  await tapOnce(game, 'ChildName', 'btnNext');
  await game.await(scene('ChildPicture'));
  await tapOnce(game, 'ChildPicture', picture);
  await game.await(scene('Children'));
}

before(async () => {
  site = await openServedSite();
  ({ url, browser: browser } = site);
});

after(async () => {
  if (site) await site.close();
});

test('two children named by a parent, the second picked, and a reload keeps the child', async () => {
  const game = await Game.open(browser, layout, out);
  try {
    await game.load(url);
    await awaitMainMenu(game);
    await game.settle();
    const at = await game.placeOf('MainMenu', 'btnParents');
    await game.page.touchscreen.touchStart(at.x, at.y);
    try {
      await game.await(scene('Progress'), 10000);
    } finally {
      await game.page.touchscreen.touchEnd();
    }
    await tapOnce(game, 'Progress', 'btnChildren');
    await game.await(scene('Children'));
    await nameChild(game, 'ANN', 'picture0');
    await nameChild(game, 'BEN', 'picture5');
    await game.await(text('rename1Name', 'Ben'));
    await tapOnce(game, 'Children', 'back');
    await game.await(scene('Progress'));
    await tapOnce(game, 'Progress', 'back');
    await awaitMainMenu(game);
    assert.equal(await game.textNow('btnChildName'), 'Ann', 'the menu shows who plays');
    // A screen reader meets the same targets (Chromium gives the tree).
    const names = async () => (await buttons(game.page)).map((b) => b.name);
    if (engineName === 'chromium') {
      await until(game.page, 'the button of who plays',
        async () => (await names()).includes('Ann plays: choose who is playing'));
    }

    // (Laid out for a family of two as "MainMenu+btnChild".)
    await tapOnce(game, 'MainMenu+btnChild', 'btnChild');
    await game.await(scene('ChildPicker'));
    await game.await({ event: 'frame' });
    await game.screenshot('child-picker');
    if (engineName === 'chromium') {
      await until(game.page, 'the picker\'s buttons in reading order', async () => {
        const all = await names();
        return all.indexOf('Ann') >= 0 && all.indexOf('Ann') < all.indexOf('Ben') &&
          all.indexOf('Ben') < all.indexOf('Back');
      });
    }
    await tapOnce(game, 'ChildPicker', 'child1');
    await awaitMainMenu(game);
    assert.equal(await game.textNow('btnChildName'), 'Ben');
    await tapOnce(game, 'MainMenu', 'hard');
    await game.await(shown('play3_plus'));
    // Ben's choice in Ben's settings; the family and who played last in the book.
    await game.page.waitForFunction(
      () => /btn_Hard=1/.test(localStorage.getItem('math-sprint/child-2/settings.txt') || ''),
      { timeout: 10000 });
    const first = await game.page.evaluate(() => localStorage.getItem('math-sprint/settings.txt'));
    assert.doesNotMatch(first || '', /btn_Hard=1/, 'Ann\'s settings are her own');
    // The book in lasting storage as the game holds it, before the reload.
    for (let tries = 0; !(await bookStored(game.page)); ++tries) {
      assert.ok(tries < 100, 'the book reaches IndexedDB');
      await new Promise((done) => setTimeout(done, 100));
    }

    await game.reload();
    await awaitMainMenu(game);
    assert.equal(await game.textNow('btnChildName'), 'Ben', 'the reload begins with Ben');
    assert.ok(await game.showsNow('play3_plus'), 'with his own choice of level');
    assert.deepEqual(await game.problemsNow(), []);
  } finally {
    await game.page.close();
  }
});
