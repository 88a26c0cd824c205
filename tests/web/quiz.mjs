// Playing the quiz by touch, as the browser tests do: reading the question
// from the trace, tapping an answer exactly once.
import assert from 'node:assert/strict';
import { press, scene } from './phone.mjs';

export const slots = ['1', '2', '3'];

// The main menu open and drawn, its level buttons shown.
export async function awaitMainMenu(game) {
  await game.await(scene('MainMenu'));
  await game.await({ event: 'shown', objectPrefix: 'play' });
  await game.await({ event: 'frame' });
}

export function solve(prompt) {
  const m = /^\s*(-?\d+)\s*(\S)\s*(-?\d+)\s*=/.exec(prompt || '');
  if (!m) throw new Error(`the prompt is no sum: "${prompt}"`);
  const a = Number(m[1]);
  const b = Number(m[3]);
  const op = { '+': '+', '-': '-', '\u2212': '-', '*': '*', '\u00d7': '*', '/': '/', '\u00f7': '/' }[m[2]];
  return { '+': a + b, '-': a - b, '*': a * b, '/': Math.trunc(a / b) }[op];
}

// The question on screen once the frame after its slots showed is drawn
// (level 1's prompt object is "operations", the other quiz screens' "txtVypis").
export async function readQuestion(game, promptObject = 'operations') {
  await game.await({ event: 'frame' });
  await game.await({ event: 'frame' });
  const prompt = await game.textNow(promptObject);
  const answers = [];
  for (const slot of slots) answers.push(await game.textNow(slot));
  const rightSlot = answers.indexOf(String(solve(prompt)));
  assert.ok(rightSlot >= 0, `no slot holds the answer to "${prompt}": ${answers.join(', ')}`);
  return { prompt, answers, rightSlot };
}

// A tap must be exactly one press: a touch also arrives as a mouse click,
// which must not press a second time (here or on the next screen).
export async function tapOnce(game, sceneName, object) {
  const from = game.cursor;
  await game.tap(sceneName, object);
  const pressed = await game.await(press(object)).catch(async (error) => {
    const trace = await game.trace();
    const seen = trace.slice(from).filter((e) => e.event !== 'frame');
    const last = trace.slice(-1)[0];
    const state = await game.page.evaluate(() => [document.visibilityState, document.hasFocus()]);
    throw new Error(`${error.message}; seen since the tap: ${JSON.stringify(seen.slice(0, 12))}; ` +
      `last event ${JSON.stringify(last)}; page ${state}; ` +
      `problems ${JSON.stringify(game.problems)}; trace ${JSON.stringify(trace.filter((e) => e.event !== "frame").map((e) => [e.frame, e.event, e.name || e.object, e.text || e.action]))}`);
  });
  // A second press would come within the next frames (the game runs one an
  // animation frame).
  await game.page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(done)));
  }));
  const presses = (await game.trace()).slice(from).filter((e) => e.event === 'press');
  assert.equal(presses.length, 1, `one tap on ${object}, presses: ${JSON.stringify(presses)}`);
  return pressed;
}
