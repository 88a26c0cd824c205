// A new build of the site while the game is open: the open page plays on with
// the files of the build it started with, whatever it fetches later; the new
// build is what the next start of the game gets. Two builds of one site: the
// second is the first with its page script and one file changed, and its
// service worker stamped again (a new cache, as after any change).
import assert from 'node:assert/strict';
import { appendFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { Game, launch } from './phone.mjs';
import { awaitMainMenu } from './quiz.mjs';
import { layout, out } from './site.mjs';
import { restamp, testSite } from './test_site.mjs';

let served;
let server;
let browser;

// The build's mark as the page gets it now, through its worker.
const markNow = (game) => game.page.evaluate(() =>
  fetch('build-mark.txt').then((r) => r.text()).then((text) => text.trim()));

before(async () => {
  served = testSite();
  writeFileSync(join(served.folder, 'build-mark.txt'), 'first\n');
  restamp(served.folder, 'first', ['build-mark.txt']);
  server = await serve(served.folder);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (served) served.remove();
});

test('an open game keeps its own build when a new one comes; the next start gets the new one', async () => {
  const game = await Game.open(browser, layout, out);
  await game.load(server.url + '?trace');
  await awaitMainMenu(game);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
  assert.equal(await markNow(game), 'first');

  // The second build lands on the server while the game is open.
  writeFileSync(join(served.folder, 'build-mark.txt'), 'second\n');
  appendFileSync(join(served.folder, 'app.js'), '\n// the second build\n');
  restamp(served.folder, 'second', ['build-mark.txt', 'app.js']);
  const waiting = await game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing || registration.waiting;
    if (worker && worker.state !== 'installed') {
      await new Promise((done) => worker.addEventListener('statechange', function seen() {
        if (worker.state === 'installed' || worker.state === 'redundant') done();
      }));
    }
    return { waiting: registration.waiting !== null, active: registration.active !== null };
  });
  assert.deepEqual(waiting, { waiting: true, active: true }, 'the new build waits beside the old');
  assert.equal(await markNow(game), 'first', 'the open page still gets its own build\'s files');
  const script = await game.page.evaluate(() => fetch('app.js').then((r) => r.text()));
  assert.ok(!script.includes('the second build'), 'nor its page script from the new one');
  await game.tap('MainMenu', 'hard');  // the game plays on
  await game.await({ event: 'press', object: 'hard' });
  const firstProblems = await game.problemsNow();

  // The next start: every page of the old build closed, the game opened anew.
  await game.page.close();
  const next = await Game.open(browser, layout, out);
  await next.load(server.url + '?trace');
  await awaitMainMenu(next);
  await next.page.waitForFunction(() => fetch('build-mark.txt').then((r) => r.text())
    .then((text) => text.trim() === 'second'), { timeout: 15000, polling: 500 });
  const names = await next.page.evaluate(() => caches.keys());
  assert.deepEqual(names.filter((n) => n.startsWith('math-sprint-')).map((n) => n.replace(/-[0-9a-f]+$/, '')),
    ['math-sprint-second'], 'the old build\'s files are gone once nothing runs it');
  assert.deepEqual([...firstProblems, ...await next.problemsNow()], []);
  await next.page.close();
});
