// The progress book in the browser, as a phone: a quiz played by touch is
// kept on the page's storage (IndexedDB) and, after a reload, shown on the
// Progress screen that the parents' button opens after a two-second hold.
// With storage refused the game warns once and keeps the book in memory; a
// second tab of the game leaves the book to the first.
// Screenshots go to $MS_WEB_E2E_OUT (build/web-e2e by default).
//
//   node --test tests/web/progress.test.mjs   (after make web, as game.test.mjs)
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { after, before, test } from 'node:test';
import { Game, hidden, scene, shown, text } from './phone.mjs';
import { awaitMainMenu, readQuestion, slots, tapOnce } from './quiz.mjs';
import { openServedSite } from './served_site.mjs';
import { layout, out } from './site.mjs';


const holdMs = 2000;  // the parents' gate
let site;
let browser;
let url;

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// A finger held on the object until `until` is done, then lifted.
async function hold(game, sceneName, object, until) {
  await game.settle();  // a finger down on a screen still settling holds nothing
  const at = await game.placeOf(sceneName, object);
  await game.page.touchscreen.touchStart(at.x, at.y);
  try {
    return await until();
  } finally {
    await game.page.touchscreen.touchEnd();
  }
}

// What the page keeps of the book in IndexedDB (emscripten's IDBFS store of
// the book's folder): the file's size and the first bytes of its header.
function storedBook(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const opening = indexedDB.open('/progress');
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA')
        .get('/progress/progress.sqlite3');
      get.onerror = () => fail(get.error);
      get.onsuccess = () => {
        const bytes = get.result && get.result.contents;
        db.close();
        done(bytes ? { size: bytes.length, head: String.fromCharCode(...bytes.slice(0, 15)) }
          : null);
      };
    };
  }));
}

// The book as the game holds it (its folder in memory) and as IndexedDB
// keeps it, each as its size and a checksum of its bytes.
function bookNow(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const digest = (bytes) => {
      if (!bytes) return null;
      let sum = 2166136261;
      for (const byte of bytes) sum = Math.imul(sum ^ byte, 16777619) >>> 0;
      return `${bytes.length}:${sum.toString(16)}`;
    };
    const path = '/progress/progress.sqlite3';
    const book = window.Module.msBook;
    let held = null;
    try {
      held = digest(window.FS.readFile(path));
    } catch {
      // not in the folder
    }
    const opening = indexedDB.open('/progress');
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const get = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onerror = () => fail(get.error);
      get.onsuccess = () => {
        opening.result.close();
        done({ state: book.state, owner: book.owner, held,
          stored: digest(get.result && get.result.contents) });
      };
    };
  }));
}

before(async () => {
  site = await openServedSite();
  ({ url, browser: browser } = site);
});

after(async () => {
  if (site) await site.close();
});

test('a quiz played by touch is on the Progress screen after a reload, behind a 2 s hold', async () => {
  const game = await Game.open(browser, layout, out);
  await game.load(url);
  await awaitMainMenu(game);
  assert.equal(await game.page.evaluate(() => window.Module.msBook.state), 'ready');

  assert.equal(await game.page.evaluate(() => window.msSeen.persist), 0,
    'lasting storage is asked for only once there is a quiz to keep');
  // A whole quiz of additions, the fourth answer wrong.
  await tapOnce(game, 'MainMenu', 'play1_plus');
  await game.await(scene('Play1'));
  const prompts = [];
  let missed = '';
  for (let i = 0; i < 10; ++i) {
    const q = await readQuestion(game);
    prompts.push(q.prompt);
    const wrong = i === 3;
    if (wrong) missed = q.prompt;
    await tapOnce(game, 'Play1', slots[wrong ? (q.rightSlot + 1) % 3 : q.rightSlot]);
    await game.awaitAll([...slots.map(hidden), text(wrong ? 'txtInCorrect' : 'txtCorrect')]);
    if (i < 9) await game.awaitAll(slots.map(shown));
  }
  await game.await(scene('Score'));
  await game.awaitAll([text('txtcor', '9'), text('txtincor', '1')]);
  // Recorded as the score screen opened, then copied to lasting storage.
  await game.page.waitForFunction(() => window.Module.msBook.copies >= 1, { timeout: 10000 });
  // (WebKitGTK's automation has no navigator.storage.persist to ask.)
  const canAsk = await game.page.evaluate(() => Boolean(navigator.storage && navigator.storage.persist));
  assert.equal(await game.page.evaluate(() => window.msSeen.persist), canAsk ? 1 : 0,
    'the browser is asked once to keep the site\'s storage');
  const stored = await storedBook(game.page);
  assert.ok(stored && stored.head === 'SQLite format 3' && stored.size >= 4096,
    `the book in IndexedDB: ${JSON.stringify(stored)}`);
  await tapOnce(game, 'Score', 'back');
  await awaitMainMenu(game);

  await game.reload();
  await awaitMainMenu(game);
  assert.equal(await game.page.evaluate(() => window.Module.msBook.owner), true,
    'the page reloaded keeps the book');
  // A tap on the parents' button opens nothing.
  const tapped = game.cursor;
  await tapOnce(game, 'MainMenu', 'btnParents');
  await pause(600);
  assert.ok(!(await game.seenSince(tapped, scene('Progress'))), 'a short press leaves the menu');

  const pressedAt = Date.now();
  await hold(game, 'MainMenu', 'btnParents', () => game.await(scene('Progress'), holdMs + 8000));
  const heldMs = Date.now() - pressedAt;
  assert.ok(heldMs >= holdMs - 100, `the screen opened after a hold of ${heldMs} ms`);

  // The addition row's chart has its one quiz, the miss heads the facts.
  const fact = missed.replace(/[\s=]+$/, '');
  const asked = prompts.filter((p) => p === missed).length;
  await game.awaitAll([hidden('noQuiz0'), shown('bar0_0'),
    text('fact0', `${fact}: missed 1 of ${asked}`),
    { event: 'text', object: 'txtWeek', textPrefix: 'This week: ' },
    { event: 'text', object: 'txtAllTime', textPrefix: 'All time: ' }]);
  assert.ok(!(await game.seenSince(0, shown('bar0_1'))), 'one quiz, one bar');
  for (const row of ['1', '2', '3', '4']) {
    assert.ok(!(await game.seenSince(0, hidden('noQuiz' + row))), `no quiz in row ${row}`);
  }
  await game.await({ event: 'frame' });
  await game.screenshot('progress');
  await tapOnce(game, 'Progress', 'back');
  await awaitMainMenu(game);
  assert.deepEqual(await game.problemsNow(), []);
  await game.page.close();
});

test('the book is whole after each of ten reloads, whether the stored book or the game\'s code comes first', async () => {
  const game = await Game.open(browser, layout, out);
  try {
    await game.load(url);
    await awaitMainMenu(game);
    const first = await bookNow(game.page);
    assert.ok(first.stored, 'a book in storage from the quiz before');
    // Plain, the code held back (the book arrives first), the storage held back.
    const orders = ['', '&delay-wasm=1500', '&delay-storage=1500'];
    for (let i = 0; i < 10; ++i) {
      const order = orders[i % orders.length];
      await game.load(url + order);
      await awaitMainMenu(game);
      const now = await bookNow(game.page);
      const wanted = { state: 'ready', owner: true, held: first.stored, stored: first.stored };
      // What the folder held and what the page said, to tell a mismatch's cause.
      const why = isDeepStrictEqual(now, wanted) ? '' : JSON.stringify({
        folder: await game.page.evaluate(() => window.FS.readdir('/progress')),
        // The header's change counter and page count: a new book counts few changes.
        header: await game.page.evaluate(() => {
          const view = new DataView(window.FS.readFile('/progress/progress.sqlite3').buffer);
          return [view.getUint32(24), view.getUint32(28)];
        }),
        warnings: await game.warningsNow(),
      });
      assert.deepEqual(now, wanted, `reload ${i + 1}${order} ${why}`);
    }
    assert.deepEqual(await game.problemsNow(), []);
  } finally {
    await game.page.close();
  }
});

test('with the browser refusing storage the game warns once and plays on, the Progress screen too', async () => {
  const game = await Game.open(browser, layout, out);
  try {
    await game.load(url + '&refuse-storage');
    await awaitMainMenu(game);
    assert.equal(await game.page.evaluate(() => window.Module.msBook.state), 'refused');
    const aboutBook = (await game.warningsNow()).filter((w) => w.includes('progress book'));
    assert.equal(aboutBook.length, 1, JSON.stringify(await game.warningsNow()));
    assert.match(aboutBook[0], /SecurityError/);
    await hold(game, 'MainMenu', 'btnParents', () => game.await(scene('Progress'), holdMs + 8000));
    await game.awaitAll([text('fact0', 'None missed yet')]);
    await game.screenshot('progress-storage-refused');
    assert.deepEqual(await game.problemsNow(), []);
  } finally {
    await game.page.close();
  }
});

test('a second tab of the game leaves the book to the first, and says so once', async () => {
  const first = await Game.open(browser, layout, out);
  await first.load(url);
  await awaitMainMenu(first);
  const bookOf = (game) => game.page.evaluate(() => {
    const book = window.Module.msBook;
    return { state: book.state + (book.error ? ": " + book.error : ""), owner: book.owner, copies: book.copies };
  });
  assert.deepEqual(await bookOf(first), { state: 'ready', owner: true, copies: 0 });

  const second = await Game.open(browser, layout, out);
  await second.load(url);
  await awaitMainMenu(second);
  assert.deepEqual(await bookOf(second), { state: 'ready', owner: false, copies: 0 });
  const warnings = await second.warningsNow();
  const aboutBook = warnings.filter((w) => w.includes('progress book'));
  assert.equal(aboutBook.length, 1, JSON.stringify(warnings));
  assert.match(aboutBook[0], /another tab/);

  // Whatever the second tab's folder holds never replaces the first's book.
  const stored = await storedBook(second.page);
  await second.page.evaluate(() => {
    window.FS.writeFile('/progress/progress.sqlite3', 'not the book');
    window.Module.msBook.keep();
  });
  await pause(500);
  assert.deepEqual(await storedBook(second.page), stored);
  assert.equal((await bookOf(second)).copies, 0);
  // The first keeps it as before.
  await first.page.evaluate(() => window.Module.msBook.keep());
  await first.page.waitForFunction(() => window.Module.msBook.copies === 1, { timeout: 10000 });
  assert.equal((await storedBook(first.page)).head, 'SQLite format 3');
  assert.deepEqual([...await first.problemsNow(), ...await second.problemsNow()], []);
  await second.page.close();
  await first.page.close();
});
