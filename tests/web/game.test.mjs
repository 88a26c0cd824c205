// The web build in a browser engine as a phone (MS_WEB_ENGINE: chromium,
// firefox or webkit), played by touch and read through its
// trace: the intro, a whole quiz, marks, a timeout, Menu and Continue, the
// music switch across a reload, a start with the network cut, and the game
// standing still while its page is hidden. Screenshots of every screen go to
// $MS_WEB_E2E_OUT (build/web-e2e by default).
//
//   node --test tests/web/      (after make web; MS_WEB_SITE=build/web, MS_WEB_LAYOUT=layout.json)
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { Game, engineName, hidden, launch, press, scene, shown, sound, soundStarts, text } from './phone.mjs';
import { readQuestion as readQuestionOf, slots, tapOnce } from './quiz.mjs';
import { layout, out } from './site.mjs';
import { testSite } from './test_site.mjs';


const copies = ['a1', 'b1', 'c1'];
const rightMarks = ['firstCorrect', 'secondCorrect', 'thirdCorrect'];
const wrongMarks = ['firstInCorrect', 'secondInCorrect', 'thirdInCorrect'];
const revealShown = () => [...slots.map(hidden), ...copies.map(shown)];
const revealEnded = () => [...slots.map(shown), ...copies.map(hidden)];

let server;
let served;
let browser;
let game;
let url;

const readQuestion = () => readQuestionOf(game);
// What the page did with the screen's wake lock, in order (seen.js).
const wakeLog = () => game.page.evaluate(() => window.msSeen.wakeLock.slice());
const tap = (sceneName, object) => tapOnce(game, sceneName, object);

// The menu is up with its Play button; the cursor stays at the menu's first
// event, so what the menu did as it opened can still be awaited.
async function awaitMainMenu() {
  await game.await(scene('MainMenu'));
  const opened = game.cursor;
  const play = await game.await({ event: 'shown', objectPrefix: 'play' });  // the chosen level's
  game.cursor = opened;
  return play.object;
}

function serverAnswers(address) {
  return new Promise((done) => {
    const asked = request(address, { method: 'HEAD', timeout: 2000 }, () => done(true));
    asked.on('error', () => done(false));
    asked.end();
  });
}

// What the server answered: [address, status], in order.
const answered = [];

before(async () => {
  served = testSite();
  server = await serve(served.folder, 0, (path, status) => answered.push([path, status]));
  url = server.url + '?trace';
  browser = await launch();
  game = await Game.open(browser, layout, out);
  game.page.onRequest((target) => {
    if (!target.startsWith(server.url) && !/^(blob|data):/.test(target)) {
      game.problems.push('a request to another origin: ' + target);
    }
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (served) served.remove();
});

test('the intro clip plays to its end in the page, then the main menu opens, silent until a tap', async () => {
  await game.load(url);
  await game.await(scene('Intro'));
  await game.page.waitForFunction(() => window.msSeen.clip.includes('playing'), { timeout: 10000 });
  const clip = await game.page.evaluate(() => {
    const v = document.querySelector('video.clip');
    const r = v.getBoundingClientRect();
    return { muted: v.muted, inline: v.playsInline, w: r.width, h: r.height, shown: v.style.display };
  });
  assert.ok(clip.muted && clip.inline, 'a muted inline clip may start without a tap');
  assert.ok(clip.w > 300 && clip.h > 100 && clip.shown === '', JSON.stringify(clip));
  await game.screenshot('intro');
  await awaitMainMenu();
  assert.deepEqual(await game.page.evaluate(() => window.msSeen.clip), ['playing', 'ended'],
    'the clip ended, not failed');
  assert.equal(await game.page.evaluate(() => document.querySelector('video.clip')), null,
    'the clip element goes with its scene');
  await game.awaitAll([sound('myAudio', 'play'), text('title', 'Math Sprint')]);
  const soundBefore = await game.page.evaluate(() => window.msSound());
  assert.ok(soundBefore.length > 0 && soundBefore.every((s) => s === 'suspended'),
    `silent before the first tap: ${soundBefore}`);
  await game.screenshot('main-menu');

  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight,
      scrollH: document.documentElement.scrollHeight, innerW: window.innerWidth,
      innerH: window.innerHeight, ratio: window.devicePixelRatio };
  });
  assert.ok(canvas.ratio >= 2, `a phone's screen: device pixel ratio ${canvas.ratio}`);
  assert.equal(canvas.cssW, canvas.innerW);
  assert.equal(canvas.cssH, canvas.innerH);
  assert.ok(Math.abs(canvas.w - canvas.cssW * canvas.ratio) <= 1 &&
    Math.abs(canvas.h - canvas.cssH * canvas.ratio) <= 1,
    `sharp at the device pixel ratio: ${JSON.stringify(canvas)}`);
  assert.ok(canvas.scrollH <= canvas.innerH, 'nothing to scroll');
});

test('a whole quiz by touch: a right and a wrong answer with their marks, the score, Back', async () => {
  await tap('MainMenu', 'play1_plus');
  await game.await(scene('Play1'));
  if (soundStarts) {
    await game.page.waitForFunction(() => window.msSound().every((s) => s === 'running'),
      { timeout: 5000 });
  }
  for (let i = 0; i < 10; ++i) {
    const q = await readQuestion();
    const wrong = i === 1;
    const slot = wrong ? (q.rightSlot + 1) % 3 : q.rightSlot;
    if (i === 0) await game.screenshot('quiz-question');
    await tap('Play1', slots[slot]);
    if (wrong) {
      await game.awaitAll([...revealShown(), shown(wrongMarks[slot]), shown(rightMarks[q.rightSlot]),
        sound('audioUnCorrect', 'play'), text('txtInCorrect', '1')]);
      await game.screenshot('quiz-wrong');
    } else if (i === 0) {
      await game.awaitAll([...revealShown(), shown(rightMarks[slot]), sound('audioCorrect', 'play'),
        text('txtCorrect', '1')]);
      await game.screenshot('quiz-right');
    } else {
      await game.awaitAll(revealShown());
    }
    if (i < 9) await game.awaitAll(revealEnded());
  }
  await game.await(scene('Score'));
  await game.awaitAll([text('txtcor', '9'), text('txtincor', '1'), text('txtdif', 'Addition - Easy')]);
  await game.await({ event: 'frame' });
  await game.screenshot('score');
  await tap('Score', 'back');
  await awaitMainMenu();
});

test('an unanswered question counts down to 0s and is revealed as wrong', async () => {
  await tap('MainMenu', 'play1_plus');
  await game.await(scene('Play1'));
  await readQuestion();
  for (let s = 9; s >= 0; --s) await game.await(text('txtTime', `${s}s`), 15000);
  await game.awaitAll([...revealShown(), sound('audioUnCorrect', 'play'), text('txtInCorrect', '1')]);
  await game.screenshot('quiz-timeout');
  await game.awaitAll([...revealEnded(), text('txtTime', '10s')]);
});

test('the game stands still while its page is hidden and goes on where it was', async () => {
  try {
    const q = await readQuestion();
    await game.await(text('txtTime', '9s'));
    const held = await wakeLog();
    assert.equal(held.at(-1), 'request screen', `the screen is kept on in a quiz: ${held}`);
    await game.page.hide();
    await game.await({ event: 'paused' });
    // Headless Chromium may show the page once more while it switches tabs
    // (the game then resumes and pauses again): the last pause counts.
    await new Promise((done) => setTimeout(done, 500));
    const before = await game.trace();
    const pausedAt = before.map((e) => e.event).lastIndexOf('paused');
    assert.ok(before.slice(pausedAt).every((e) => e.event !== 'resumed'), 'paused at last');
    const from = pausedAt + 1;
    game.cursor = from;
    const stood = await game.textNow('txtTime');
    const events = async () => (await game.trace()).slice(from - 1).filter((e) => e.event !== 'frame')
      .map((e) => `${e.frame} ${e.event} ${e.object || ''} ${e.text || ''}`).join('; ');
    assert.equal(await game.page.evaluate(() => document.visibilityState), 'hidden');
    await new Promise((done) => setTimeout(done, 3000));  // real time away
    assert.ok(!(await game.seenSince(from, text('txtTime'))), 'the countdown stood still: ' + await events());
    assert.ok(!(await game.seenSince(from, { event: 'frame' })), 'nothing was drawn');
    await game.page.show();
    await game.await({ event: 'resumed' });
    // The browser let go of the lock with the page; it is taken again.
    await game.page.waitForFunction((n) => window.msSeen.wakeLock.slice(n).join() ===
      'released,request screen', { timeout: 5000 }, held.length)
      .catch(async () => assert.fail(`the lock after the page came back: ${await wakeLog()}`));
    const next = await game.await(text('txtTime'));
    assert.equal(next.text, `${parseInt(stood, 10) - 1}s`,
      'the countdown goes on from where it stood: ' + await events());
    assert.equal(await game.textNow('operations'), q.prompt);
  } finally {
    await game.page.show();
  }
});

test('Menu leaves the quiz and Continue goes on with it', async () => {
  const q = await readQuestion();
  await tap('Play1', slots[q.rightSlot]);
  await game.await(text('txtCorrect', '1'));
  await game.awaitAll(revealEnded());
  await tap('Play1', 'btnMenu');
  await game.await(scene('MainMenu'));
  await game.awaitAll([shown('resume'), shown('game')]);
  await game.page.waitForFunction(() => window.msSeen.wakeLock.at(-1) === 'released',
    { timeout: 5000 }).catch(async () => assert.fail(`the menu lets the screen dim: ${await wakeLog()}`));
  await game.screenshot('main-menu-continue');
  await tap('MainMenu', 'resume');
  await game.await(scene('Play1'));
  await game.awaitAll([text('txtCorrect', '1'), text('txtInCorrect', '1')]);
  await readQuestion();
  await game.screenshot('quiz-continued');
});

test('Play with Continue on the menu starts a new quiz', async () => {
  await tap('Play1', 'btnMenu');
  await game.await(scene('MainMenu'));
  await game.awaitAll([shown('resume'), shown('play1_plus')]);
  await game.await({ event: 'frame' });
  await tap('MainMenu', 'play1_plus');
  await game.await(scene('Play1'));
  await readQuestion();
  assert.equal(await game.textNow('txtCorrect'), '0', 'a new quiz counts from nothing');
});

test('a double tap on Continue does not answer the question it opens', async () => {
  await tap('Play1', 'btnMenu');
  await awaitMainMenu();
  await game.await(shown('resume'));
  const counts = [await game.textNow('txtCorrect'), await game.textNow('txtInCorrect')];
  await game.doubleTap('MainMenu', 'resume', 120);  // the second tap lands on answer 2
  await game.await(scene('Play1'));
  const opened = game.cursor;
  await new Promise((resolve) => setTimeout(resolve, 700));
  for (const slot of slots) {
    assert.ok(!(await game.seenSince(opened, press(slot))), `the second tap pressed ${slot}`);
  }
  assert.deepEqual([await game.textNow('txtCorrect'), await game.textNow('txtInCorrect')], counts);
});

test('a second tap handled late is judged by when it was made', async () => {
  await tap('Play1', 'btnMenu');
  await awaitMainMenu();
  await game.await(shown('resume'));
  const counts = [await game.textNow('txtCorrect'), await game.textNow('txtInCorrect')];
  // A busy phone: the quiz is drawn, a second click on Continue's place (over
  // answer 2) comes at once, and the page is too busy to hand it to the game
  // for 600 ms.
  const at = await game.placeOf('MainMenu', 'resume');
  await game.page.evaluate((x, y) => {
    const trace = window.msTrace;
    const push = trace.push;
    const busy = (ms) => {
      const end = performance.now() + ms;
      while (performance.now() < end) {
        // stalled
      }
    };
    let opening = false;
    trace.push = function (...events) {
      const length = push.apply(trace, events);
      for (const e of events) {
        if (e.event === 'scene' && e.name === 'Play1') opening = true;
        if (!opening || e.event !== 'frame') continue;
        trace.push = push;
        // Right after the frame that drew the quiz: the click, then a stall.
        setTimeout(() => {
          const down = new MouseEvent('mousedown', { clientX: x, clientY: y, button: 0, bubbles: true });
          const up = new MouseEvent('mouseup', { clientX: x, clientY: y, button: 0, bubbles: true });
          busy(600);
          const canvas = document.querySelector('canvas');
          setTimeout(() => {
            canvas.dispatchEvent(down);
            canvas.dispatchEvent(up);
            window.msLateTap = { made: down.timeStamp, handled: performance.now() };
          });
        });
      }
      return length;
    };
  }, at.x, at.y);
  await tap('MainMenu', 'resume');
  await game.await(scene('Play1'));
  const opened = game.cursor;
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const late = await game.page.evaluate(() => window.msLateTap);
  assert.ok(late && late.handled - late.made >= 500, `the tap was not handled late: ${JSON.stringify(late)}`);
  for (const slot of slots) {
    assert.ok(!(await game.seenSince(opened, press(slot))), `the late second tap pressed ${slot}`);
  }
  assert.deepEqual([await game.textNow('txtCorrect'), await game.textNow('txtInCorrect')], counts);
  // The same click made now, on the settled quiz, answers.
  await game.page.evaluate((x, y) => {
    const canvas = document.querySelector('canvas');
    for (const type of ['mousedown', 'mouseup']) {
      canvas.dispatchEvent(new MouseEvent(type, { clientX: x, clientY: y, button: 0, bubbles: true }));
    }
  }, at.x, at.y);
  await game.await(press('2'));
});

test('the music switched off stays off after a reload', async () => {
  await tap('Play1', 'btnMenu');
  await awaitMainMenu();
  await tap('MainMenu', 'toggleOff');
  await game.await(sound('myAudio', 'pause'));
  const saved = await game.page.evaluate(() => localStorage.getItem('math-sprint/settings.txt'));
  assert.match(saved || '', /^# math-sprint settings v1\n/);
  await game.reload();
  await awaitMainMenu();
  await game.await(sound('myAudio', 'pause'));
  await game.screenshot('main-menu-music-off');
  const from = game.cursor;
  await tap('MainMenu', 'hard');
  await game.await(shown('play3_plus'));
  assert.ok(!(await game.seenSince(from, sound('myAudio', 'play'))), 'the music stays quiet');
});

function sentTwice() {
  const whole = {};
  for (const [address, status] of answered) {
    if (status === 200) whole[address] = (whole[address] || 0) + 1;
  }
  return Object.entries(whole).filter(([address, n]) => n > 1 && address !== '/sw.js');
}

test('with the network cut, a reload starts the game from the service worker', async (t) => {
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: 10000 });
  // The worker's copies of what the page had loaded were confirmed, not sent
  // again. WebKitGTK's worker install downloads them again (its requests do
  // not revalidate the page's copies): said, not failed.
  if (engineName === 'webkit') {
    t.diagnostic(`WebKitGTK: files the server sent twice: ${JSON.stringify(sentTwice())}`);
  } else {
    assert.deepEqual(sentTwice(), [], `files the server sent twice: ${JSON.stringify(answered)}`);
  }
  await server.close();
  assert.equal(await serverAnswers(server.url), false, 'the server is gone');
  await game.reload();
  await awaitMainMenu();
  await game.await({ event: 'frame' });
  await game.screenshot('offline-main-menu');
  await tap('MainMenu', 'easy');  // it plays on: the level changes
  await game.awaitAll([shown('play1_plus'), hidden('play3_plus')]);
});

test('a site without the clip goes from the intro to the main menu, saying once why', async () => {
  const bare = testSite({ without: ['assets/video'] });
  const bareServer = await serve(bare.folder);
  const other = await Game.open(browser, layout, out);
  try {
    await other.load(bareServer.url + '?trace');
    await other.await(scene('Intro'));
    const warning = await other.await({ event: 'log', textPrefix: 'cannot play the clip' });
    assert.match(warning.text, /video\/intro\.mp4: not found \(HTTP 404\)/);
    await other.await(scene('MainMenu'));
    await other.await({ event: 'frame' });
    await other.screenshot('main-menu-without-clip');
    assert.equal(await other.page.evaluate(() => document.querySelector('video.clip')), null);
    const warnings = (await other.trace()).filter((e) => e.event === 'log');
    assert.equal(warnings.length, 1, JSON.stringify(warnings));
  } finally {
    await other.page.close();
    await bareServer.close();
    bare.remove();
  }
});

test('without WebGL the picture fills the canvas at its device pixels and a tap on Play Easy plays Easy', async () => {
  const ownServer = await serve(served.folder);
  const other = await Game.open(browser, layout, out);
  try {
    await other.load(ownServer.url + '?trace&no-webgl');
    await other.await(scene('MainMenu'));
    await other.await(shown('play1_plus'));
    await other.await({ event: 'frame' });
    // Drawn as sharp as with WebGL: a canvas pixel to each of the device's
    // (to within the CSS pixel SDL rounds the canvas's width down to).
    const sharp = await other.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const css = c.getBoundingClientRect().width;
      return { pixels: c.width, css, ratio: devicePixelRatio };
    });
    assert.ok(sharp.ratio >= 2 && Math.abs(sharp.pixels - sharp.css * sharp.ratio) <= sharp.ratio,
      JSON.stringify(sharp));
    // Inside the drawn Play button, left of its text, in the canvas's own pixels.
    const { pixels: r } = await other.drawnAt('MainMenu', 'play1_plus');
    const colour = await other.page.evaluate((x, y) => Array.from(
      document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data),
    Math.round(r[0] + r[2] * 0.08), Math.round(r[1] + r[3] / 2));
    const [red, green, blue] = colour;
    assert.ok(green > red + 40 && green > blue + 20, `the Play button's green there: ${colour}`);
    await other.screenshot('main-menu-without-webgl');
    await tapOnce(other, 'MainMenu', 'play1_plus');
    await other.await(scene('Play1'));
    assert.deepEqual(await other.problemsNow(), []);
  } finally {
    await other.page.close();
    await ownServer.close();
  }
});

test('the page broke no rule of its Content-Security-Policy and asked no other origin', async () => {
  assert.deepEqual(await game.page.evaluate(() => window.msSeen.blocked), []);
  assert.deepEqual(await game.problemsNow(), []);
});
