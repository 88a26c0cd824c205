// The game in one tab of the chosen engine (engines.mjs) as a phone, read
// through its trace (window.msTrace, filled by the page with ?trace) and what
// the tests' eyes in the page saw (window.msSeen, seen.js).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { engineName, launch, phone, soundStarts, tabIn } from './engines.mjs';
import { canvasBox, canvasSize, placed, shownSince } from './tall.mjs';

export { canvasSize, engineName, launch, phone, soundStarts };

// A match is an object whose every field the trace event must have; a field
// named "<name>Prefix" asks only for the start of <name>.
function fits(event, match) {
  return Object.keys(match).every((key) => (key.endsWith('Prefix')
    ? String(event[key.slice(0, -6)] || '').startsWith(match[key])
    : event[key] === match[key]));
}
export const scene = (name) => ({ event: 'scene', name });
export const shown = (object) => ({ event: 'shown', object });
export const hidden = (object) => ({ event: 'hidden', object });
export const text = (object, value) => value === undefined
  ? { event: 'text', object } : { event: 'text', object, text: value };
export const sound = (object, action) => ({ event: 'sound', object, action });
export const press = (object) => ({ event: 'press', object });

// The game in one tab: trace cursor, taps at layout places, screenshots.
export class Game {
  constructor(tab, layout, shots) {
    this.page = tab;
    this.layout = layout;
    this.shots = join(shots, engineName);
    this.cursor = 0;
    this.screensTapped = 0;  // a new page: its screens are new
    this.problems = [];   // errors the page wrote or threw, from every page it loaded
    this.warnings = [];
    mkdirSync(this.shots, { recursive: true });
    // Heard as they come where the driver can (puppeteer), else read from
    // the tests' eyes in the page (seen.js) before each load.
    this.heard = typeof tab.listen === 'function';
    if (this.heard) tab.listen((line) => this.problems.push(line), (line) => this.warnings.push(line));
  }

  // A tab of the launched engine, or of a puppeteer browser context.
  static async open(browser, layout, shots) {
    const tab = browser.newTab ? await browser.newTab() : await tabIn(browser);
    return new Game(tab, layout, shots);
  }

  // What the tests' eyes saw in the page so far, taken out of it.
  async harvest() {
    if (this.heard) return;
    const seen = await this.page.evaluate(() => {
      const s = window.msSeen;
      return s ? { problems: s.problems.splice(0), warnings: s.warnings.splice(0) } : null;
    }).catch(() => null);
    if (seen) {
      this.problems.push(...seen.problems);
      this.warnings.push(...seen.warnings);
    }
  }

  // Every error and warning the page wrote until now.
  async problemsNow() {
    await this.harvest();
    return this.problems;
  }

  async warningsNow() {
    await this.harvest();
    return this.warnings;
  }

  async load(url) {
    await this.harvest();
    this.cursor = 0;
    this.screensTapped = 0;  // a new page: its screens are new
    await this.page.goto(url);
  }

  async reload() {
    await this.harvest();
    this.cursor = 0;
    this.screensTapped = 0;  // a new page: its screens are new
    await this.page.reload();
  }

  // The first event from the cursor on that fits; the cursor moves past it.
  async await(match, timeout = 20000) {
    // The same test as fits(), in the page (its policy allows no eval).
    const found = await this.page.waitForFunction((m, from) => {
      const trace = window.msTrace || [];
      const fitsHere = (event) => Object.keys(m).every((key) => (key.endsWith('Prefix')
        ? String(event[key.slice(0, -6)] || '').startsWith(m[key])
        : event[key] === m[key]));
      for (let i = from; i < trace.length; ++i) {
        if (fitsHere(trace[i])) return { index: i, event: trace[i] };
      }
      return null;
    }, { timeout, polling: 50 }, match, this.cursor)
      .catch((error) => {
        throw new Error(`no ${JSON.stringify(match)} in the trace after event ${this.cursor}: ` +
          error.message);
      });
    this.cursor = found.index + 1;
    return found.event;
  }

  // Every match, in any order, from the cursor on; the cursor moves past the last.
  async awaitAll(list, timeout = 20000) {
    const start = this.cursor;
    let end = start;
    const events = [];
    for (const match of list) {
      this.cursor = start;
      events.push(await this.await(match, timeout));
      end = Math.max(end, this.cursor);
    }
    this.cursor = end;
    return events;
  }

  async trace() {
    return this.page.evaluate(() => window.msTrace);
  }

  // Whether anything from `from` on fits.
  async seenSince(from, match) {
    const trace = await this.trace();
    return trace.slice(from).some((e) => fits(e, match));
  }

  // The last text the game set on `object`.
  async textNow(object) {
    const trace = await this.trace();
    for (let i = trace.length - 1; i >= 0; --i) {
      if (trace[i].event === 'text' && trace[i].object === object) return trace[i].text;
    }
    return undefined;
  }

  // Whether `object` shows now: its last shown or hidden event since the
  // scene last opened says so.
  async showsNow(object) {
    const trace = await this.trace();
    for (let i = trace.length - 1; i >= 0; --i) {
      const e = trace[i];
      if (e.event === 'scene') return false;
      if (e.object === object && (e.event === 'shown' || e.event === 'hidden')) {
        return e.event === 'shown';
      }
    }
    return false;
  }

  // The layout on screen: "Scene+object" when the layout tool printed one for
  // the scene with that object showing and it shows now (the main menu with
  // Continue has Play higher up), else the scene's own.
  async layoutOf(sceneName) {
    for (const name of Object.keys(this.layout)) {
      const [scene, object] = name.split('+');
      if (scene === sceneName && object && await this.showsNow(object)) return this.layout[name];
    }
    return this.layout[sceneName];
  }

  // Where a scene's object is drawn: its rect [x, y, w, h] in the canvas's
  // device pixels, and its middle in CSS pixels (tall.mjs places it).
  async drawnAt(sceneName, object) {
    const layout = await this.layoutOf(sceneName);
    if (!layout || !layout[object]) throw new Error(`no ${object} in ${sceneName}`);
    const box = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, left: r.left, top: r.top, cssW: r.width };
    });
    const fit = canvasBox(box.w, box.h);
    const rect = placed(layout, object, fit.height, shownSince(await this.trace()));
    const pixels = [fit.offX + rect[0] * fit.scale, fit.offY + rect[1] * fit.scale,
      rect[2] * fit.scale, rect[3] * fit.scale];
    const css = box.cssW / box.w;
    return {
      pixels,
      x: box.left + (pixels[0] + pixels[2] / 2) * css,
      y: box.top + (pixels[1] + pixels[3] / 2) * css,
    };
  }

  // The middle of a scene's object in CSS pixels.
  async placeOf(sceneName, object) {
    const { x, y } = await this.drawnAt(sceneName, object);
    return { x, y };
  }

  // A finger's tap (touch start and end) on the object.
  // A new screen takes no press for its first 250 ms: a tap waits that out
  // the first time it finds a screen it has not tapped yet.
  async settle() {
    const trace = await this.trace();
    const screens = trace.filter((e) => e.event === 'scene').length;
    if (screens === this.screensTapped) return;
    this.screensTapped = screens;
    await new Promise((resolve) => setTimeout(resolve, 300));
  }

  async tap(sceneName, object) {
    await this.settle();
    const at = await this.placeOf(sceneName, object);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // Two quick taps on one place, `gapMs` apart: a child's double tap.
  async doubleTap(sceneName, object, gapMs) {
    await this.settle();
    const at = await this.placeOf(sceneName, object);
    await this.page.touchscreen.tap(at.x, at.y);
    await new Promise((resolve) => setTimeout(resolve, gapMs));
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async screenshot(name) {
    await this.page.screenshot(join(this.shots, name + '.png'));
  }
}
