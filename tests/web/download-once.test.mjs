// A first visit downloads each file of the game once, in every engine: the
// page, its code, the packed assets, the clip and the banners, with the
// service worker's install on top of that (it has the server confirm what
// the page loaded rather than download it again). The bytes a visit cost are
// printed for the engines' figures.
//
//   node --test tests/web/download-once.test.mjs   (after make web)
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { openWebKitWithProfile } from './engines.mjs';
import { Game, engineName, launch, scene } from './phone.mjs';
import { layout, out } from './site.mjs';
import { restamp, testSite } from './test_site.mjs';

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

// A file by its name on the site: the page is the same file as "/" (with
// any query) and as "/index.html".
const fileOf = (path) => path.split('?')[0].replace(/\/index\.html$/, '/');

// What the server's whole answers (200) came to: bytes in all, bytes of
// each file once, and every answer for a file that had come already.
function tally(heard) {
  const whole = new Map();  // file -> bytes of its first whole download
  const again = [];
  let total = 0;
  for (const a of heard.filter((x) => x.status === 200)) {
    const file = fileOf(a.path);
    total += a.bytes;
    if (whole.has(file)) again.push({ file, bytes: a.bytes });
    else whole.set(file, a.bytes);
  }
  const once = [...whole.values()].reduce((sum, bytes) => sum + bytes, 0);
  return { whole, again, total, once };
}

const told = (again) => again.map((a) => `${a.file} (${a.bytes})`).join(', ') || 'nothing';

// The page and the files its markup names (style sheet, icons, scripts,
// pictures), as site paths; not the manifest, which WebKit leaves to the
// offline copy.
function markupFiles(html) {
  const named = [...html.matchAll(/<(?:link|script|img)\b[^>]*?\b(?:href|src)="([^"]+)"/g)].map((m) => '/' + m[1]);
  return ['/', ...named.filter((path) => !path.endsWith('.webmanifest'))];
}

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
  const { whole, again, total, once } = tally(answers);
  console.log(`# ${engineName}: a first visit downloaded ${total} bytes, each file once being ${once};` +
    ` again: ${told(again)}`);
  assert.ok(kept.files >= whole.size - 2, `the cache holds ${kept.files} files`);
  // Once each, in every engine, except in a driven WebKit what the page's
  // markup loads before any script: WebKitGTK's session under its driver is
  // a private one, with no HTTP cache (a page's second fetch of anything,
  // even of a file sent with max-age, goes to the server), and a page cannot
  // read back the bytes of its own document, style sheet, scripts and
  // pictures, so the offline copy downloads those (about 40 KB) a second
  // time there. Everything the page's scripts fetch comes once there too,
  // and a WebKit profile that keeps a cache is held to once each below.
  const markup = engineName === 'webkit' ? markupFiles(readFileSync(join(served.folder, 'index.html'), 'utf8')) : [];
  assert.deepEqual(again.filter((a) => !markup.includes(a.file)), [], 'a file came twice');
  for (const file of markup) {
    assert.ok(again.filter((a) => a.file === file).length <= 1, `${file} came more than twice`);
  }
  assert.ok(total <= once * 1.03, `${total} bytes downloaded for ${once} bytes of files`);
  assert.deepEqual(await game.problemsNow(), []);
});

test('a policy without the start-up script\'s hash (a host\'s own header) still starts the game', async () => {
  const bare = testSite();
  const page = join(bare.folder, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace(/ 'sha256-[^']*'/, ''));
  restamp(bare.folder, 'bare', ['index.html']);
  const own = await serve(bare.folder, 0);
  const game = await Game.open(browser, layout, out);
  try {
    await game.load(own.url + '?trace');
    await game.await(scene('MainMenu'), 60000);
    const warnings = await game.warningsNow();
    assert.ok(warnings.some((line) => line.includes('math-sprint.js loads again')), JSON.stringify(warnings));
  } finally {
    await game.page.close();
    await own.close();
    bare.remove();
  }
});

// The worker's list of the files it keeps, as site paths.
function keptFiles(folder) {
  const list = /const FILES = \[([^\]]*)\]/.exec(readFileSync(join(folder, 'sw.js'), 'utf8'));
  return [...list[1].matchAll(/'([^']+)'/g)].map((m) => fileOf(new URL(m[1], 'http://site/').pathname));
}

const onlyWebKit = { skip: engineName !== 'webkit' && 'a WebKitGTK profile of its own' };

test('in a WebKit profile that keeps its cache, as a user\'s does, a first visit downloads each file once', onlyWebKit, async () => {
  const heard = [];
  const own = await serve(served.folder, 0, (path, status, body) =>
    heard.push({ path, status, bytes: body ? body.bytes : 0 }));
  const webkit = await openWebKitWithProfile(own.url + '?trace');
  try {
    // Done once the worker's install has asked for every file it keeps.
    const files = keptFiles(served.folder);
    const installed = () => {
      const start = heard.findIndex((a) => a.path === '/sw.js');
      const asked = new Set(start < 0 ? [] : heard.slice(start + 1).map((a) => fileOf(a.path)));
      return files.every((file) => asked.has(file));
    };
    for (const end = Date.now() + 90000; !installed();) {
      assert.ok(Date.now() < end, `the worker never asked for all of its files: ${JSON.stringify(heard)}`);
      await new Promise((done) => setTimeout(done, 200));
    }
    await new Promise((done) => setTimeout(done, 1000));  // anything after it too
  } finally {
    await webkit.close();
    await own.close();
  }
  const { again, total, once } = tally(heard);
  console.log(`# webkit with a profile of its own: a first visit downloaded ${total} bytes, each file once being` +
    ` ${once}; again: ${told(again)}`);
  assert.deepEqual(again, [], 'a file came twice');
  assert.ok(heard.every((a) => a.status === 200 || a.status === 304), JSON.stringify(heard));
});
