// A first visit downloads each file of the game once, in every engine: its
// code, the packed assets, the clip and the banners, with the service
// worker's install on top of that (it has the server confirm what the
// page loaded rather than download it again). The bytes a visit cost are
// printed for the engines' figures.
//
//   node --test tests/web/download-once.test.mjs   (after make web)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { Game, engineName, launch, scene } from './phone.mjs';
import { layout, out } from './site.mjs';
import { testSite } from './test_site.mjs';

let served;
let server;
let browser;
const answers = [];

before(async () => {
  served = testSite();
  server = await serve(served.folder, 0, (path, status, body) =>
    answers.push({ path, status, bytes: body ? body.bytes : 0 }));
  browser = await launch();
});

after(async () => {
  try {
    await browser?.close();
  } finally {
    await server?.close();
    served?.remove();
  }
});

test('a first visit downloads each file once, the offline copy included', async () => {
  const game = await Game.open(browser, layout, out);
  await game.load(server.url + '?trace');
  await game.await(scene('MainMenu'), 60000);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  // The worker keeps every file: the cache is whole before it serves the page.
  const kept = await game.page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith('math-sprint-'));
    return { names, files: names.length ? (await (await caches.open(names[0])).keys()).length : 0 };
  });
  assert.equal(kept.names.length, 1, JSON.stringify(kept));
  const whole = new Map();  // path -> bytes of its first whole download
  let total = 0;
  for (const a of answers.filter((x) => x.status === 200)) {
    const path = a.path.split('?')[0];
    total += a.bytes;
    if (!whole.has(path)) whole.set(path, a.bytes);
  }
  const once = [...whole.values()].reduce((sum, bytes) => sum + bytes, 0);
  const twice = answers.filter((a, i) => a.status === 200 &&
    answers.findIndex((b) => b.status === 200 && b.path === a.path) !== i);
  console.log(`# ${engineName}: a first visit downloaded ${total} bytes, each file once being ${once};` +
    ` again: ${twice.map((a) => `${a.path} (${a.bytes})`).join(', ') || 'nothing'}`);
  assert.ok(kept.files >= whole.size - 2, `the cache holds ${kept.files} files`);
  // The code, the packed assets, the clip and every banner: once each. (WebKit
  // still loads the page's own scripts, style sheet and pictures a second
  // time as they are staged, about 100 KB: its cache does not give the page
  // back what the page's markup loaded.)
  const gameFile = /^\/(math-sprint\.(wasm|data)|assets\/)/;
  assert.deepEqual(twice.filter((a) => gameFile.test(a.path)), [], 'a file of the game came twice');
  if (engineName !== 'webkit') assert.deepEqual(twice, [], 'a file came twice');
  assert.ok(total <= once * 1.1, `${total} bytes downloaded for ${once} bytes of files`);
  assert.deepEqual(await game.problemsNow(), []);
});
