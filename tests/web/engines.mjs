// The three browser engines the browser tests run in, chosen by
// MS_WEB_ENGINE (chromium, the default; firefox; webkit), each as the nearest
// it comes to a phone, behind one small interface of tabs: go to an address,
// run a function in the page, wait for one to hold, touch, take a picture.
// Chromium and Firefox ESR are driven by puppeteer-core (Firefox over
// WebDriver BiDi), WebKitGTK by WebKitWebDriver under a private Xvfb. Every
// engine is the system's own: nothing is downloaded.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { WebDriverSession } from './webdriver.mjs';

// Installed with the web build's other npm tools, under web/ (package-lock.json).
const puppeteer = createRequire(new URL('../../web/package.json', import.meta.url))('puppeteer-core');

export const engineName = process.env.MS_WEB_ENGINE || 'chromium';

// Firefox with no sound card never starts an audio context (resume() waits
// for ever), so whether the first tap lets sound start is seen in the others.
export const soundStarts = engineName !== 'firefox';

// A phone: 412 x 915 CSS pixels at a device pixel ratio of 2.625, by touch.
export const phone = {
  viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/120.0 Mobile Safari/537.36',
};

function onPath(names) {
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error(`none of ${names.join(', ')} on PATH; run scripts/install-deps.sh`);
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// A puppeteer page as a tab; what a tab does not have comes from the page
// itself (a test that needs Chromium's own protocol asks it there).
class PuppeteerTab {
  constructor(page) {
    this.page = page;
    this.touchscreen = page.touchscreen;
  }

  static async open(pages) {
    const page = await pages.newPage();
    await page.emulate(phone);
    const tab = new PuppeteerTab(page);
    return new Proxy(tab, {
      get(target, key) {
        if (key in target) return target[key];
        const value = page[key];
        return typeof value === 'function' ? value.bind(page) : value;
      },
    });
  }

  goto(url, options = { waitUntil: 'load' }) {
    return this.page.goto(url, options);
  }

  reload(options = { waitUntil: 'load' }) {
    return this.page.reload(options);
  }

  // Errors and warnings as the page writes them, across its reloads.
  listen(problem, warning) {
    this.page.on('pageerror', (error) => problem('page error: ' + error.message));
    this.page.on('console', (message) => {
      if (message.type() === 'error') problem('console error: ' + message.text());
      if (message.type() === 'warn' || message.type() === 'warning') warning(message.text());
    });
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  // The function's first truthy answer.
  async waitForFunction(fn, options, ...args) {
    const handle = await this.page.waitForFunction(fn, options, ...args);
    try {
      return await handle.jsonValue();
    } finally {
      await handle.dispose();
    }
  }

  onRequest(listener) {
    this.page.on('request', (request) => listener(request.url()));
  }

  screenshot(path) {
    return this.page.screenshot(typeof path === 'string' ? { path } : path);
  }

  bringToFront() {
    return this.page.bringToFront();
  }

  // Out of sight behind another tab, as a phone does with the one left.
  async hide() {
    this.cover = await this.page.browser().newPage();
    await this.cover.bringToFront();
  }

  async show() {
    await this.page.bringToFront();
    if (this.cover) await this.cover.close();
    this.cover = null;
  }

  close() {
    return this.page.close();
  }
}

async function launchPuppeteer(options, profile) {
  const browser = await puppeteer.launch({ headless: true, userDataDir: profile, ...options });
  return {
    browser,
    newTab: () => PuppeteerTab.open(browser),
    close: () => browser.close(),
  };
}

function launchChromium(profile) {
  const args = ['--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-gpu', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return launchPuppeteer({ executablePath: onPath(['chromium', 'chromium-browser']), args }, profile);
}

// Firefox draws WebGL (in software) only with a display to ask for GL: a
// private Xvfb, though the browser itself stays headless.
async function launchFirefox(profile) {
  const { xvfb, display } = await startXvfb();
  try {
    const browser = await launchPuppeteer({
      browser: 'firefox',
      executablePath: onPath(['firefox-esr', 'firefox']),
      env: { ...process.env, DISPLAY: display },
      extraPrefsFirefox: {
        'dom.w3c_touch_events.enabled': 1,      // touch events, as on a phone
        'webgl.force-enabled': true,            // WebGL in software, as Chromium's
        'media.autoplay.default': 0,            // the page holds sound back itself
        'browser.shell.checkDefaultBrowser': false,
      },
    }, profile);
    return {
      browser: browser.browser,
      newTab: () => browser.newTab(),
      async close() {
        try {
          await browser.close();
        } finally {
          xvfb.kill();
        }
      },
    };
  } catch (error) {
    xvfb.kill();
    throw error;
  }
}

// One WebDriver session has one current window: a tab's command switches to
// its own first, one command at a time.
class WebDriverTab {
  constructor(driver, handle) {
    this.driver = driver;
    this.handle = handle;
    const pointer = (actions) => this.act([{
      type: 'pointer', id: 'finger', parameters: { pointerType: driver.pointerType }, actions,
    }]);
    const at = (x, y) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' });
    this.touchscreen = {
      tap: (x, y) => pointer([at(x, y), { type: 'pointerDown', button: 0 },
        { type: 'pause', duration: 30 }, { type: 'pointerUp', button: 0 }]),
      touchStart: (x, y) => pointer([at(x, y), { type: 'pointerDown', button: 0 }]),
      touchEnd: () => pointer([{ type: 'pointerUp', button: 0 }]),
    };
  }

  send(method, path, body) {
    return this.driver.inWindow(this.handle, () => this.driver.session.send(method, path, body));
  }

  act(actions) {
    return this.send('POST', '/actions', { actions });
  }

  goto(url) {
    return this.send('POST', '/url', { url });
  }

  reload() {
    return this.send('POST', '/refresh', {});
  }

  async evaluate(fn, ...args) {
    const script = 'var done = arguments[arguments.length - 1];' +
      'var args = Array.prototype.slice.call(arguments, 0, -1);' +
      `Promise.resolve().then(function () { return (${fn}).apply(null, args); }).then(` +
      'function (v) { done({ value: v === undefined ? null : v }); },' +
      'function (e) { done({ error: String((e && e.stack) || e) }); });';
    const answer = await this.send('POST', '/execute/async', { script, args });
    if (answer && answer.error) throw new Error(answer.error);
    return answer ? answer.value : undefined;
  }

  async waitForFunction(fn, options = {}, ...args) {
    const timeout = options.timeout ?? 30000;
    const polling = typeof options.polling === 'number' ? options.polling : 100;
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waiting for ${fn} failed: timeout ${timeout} ms exceeded`);
      await pause(polling);
    }
  }

  onRequest() {
    // WebDriver classic sees no requests; the page's policy reports any to
    // another origin (it allows none).
  }

  async screenshot(path) {
    writeFileSync(path, Buffer.from(await this.send('GET', '/screenshot'), 'base64'));
  }

  bringToFront() {
    return this.send('GET', '/window');
  }

  // WebKitGTK hides a page whose window is minimised (a tab opened over it
  // hides nothing).
  hide() {
    return this.send('POST', '/window/minimize', {});
  }

  show() {
    return this.send('POST', '/window/rect', { width: phone.viewport.width, height: phone.viewport.height });
  }

  // The session ends with its last window: that one is emptied and kept for
  // the next tab instead.
  async close() {
    const handles = await this.send('GET', '/window/handles');
    if (handles.length <= 1) {
      await this.send('POST', '/url', { url: 'about:blank' });
      this.driver.spare = this.handle;
      return;
    }
    await this.send('DELETE', '/window');
    this.driver.current = null;
  }
}

function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer();
    probe.on('error', fail);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

// A private X server; its display number is the one it found free.
function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x2048x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((done, fail) => {
    xvfb.on('error', fail);
    xvfb.on('exit', (code) => fail(new Error(`Xvfb ended (${code})`)));
    xvfb.stdio[3].once('data', (data) => done({ xvfb, display: ':' + String(data).trim() }));
  });
}

async function waitForDriver(base, driver) {
  for (let i = 0; i < 100; ++i) {
    if (driver.exitCode !== null) throw new Error('WebKitWebDriver ended at once');
    try {
      const answer = await fetch(base + '/status');
      if (answer.ok) return;
    } catch {
      // not listening yet
    }
    await pause(100);
  }
  throw new Error('WebKitWebDriver does not answer');
}

const miniBrowser = () => onPath(['MiniBrowser', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser']);

// WebKitGTK's browser at `url` with a profile kept on disk, as a user's is,
// under a private Xvfb and with no driver (a driven WebKitGTK session is
// always a private one: no HTTP cache, nothing kept). Nothing can be asked of
// the page; the server hears what it does. Resolves to { close() }.
export async function openWebKitWithProfile(url) {
  const { xvfb, display } = await startXvfb();
  const profile = mkdtempSync(join(tmpdir(), 'ms-web-webkit-kept-'));
  const browser = spawn(miniBrowser(), [url], {
    env: { ...process.env, DISPLAY: display, GDK_BACKEND: 'x11', HOME: profile,
      XDG_CACHE_HOME: join(profile, 'cache'), XDG_DATA_HOME: join(profile, 'data'),
      XDG_CONFIG_HOME: join(profile, 'config') },
    stdio: ['ignore', 'ignore', 'ignore'],
  });
  return {
    async close() {
      browser.kill();
      xvfb.kill();
      await pause(200);
      rmSync(profile, { recursive: true, force: true, maxRetries: 50, retryDelay: 200 });
    },
  };
}

async function launchWebKit(profile) {
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const base = `http://127.0.0.1:${port}`;
  // Device scale 2; the window's narrowest is about 447 CSS pixels.
  const driverProcess = spawn(onPath(['WebKitWebDriver']), [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display, GDK_SCALE: '2', GDK_BACKEND: 'x11',
      XDG_CACHE_HOME: join(profile, 'cache'), XDG_DATA_HOME: join(profile, 'data'),
    },
    stdio: ['ignore', 'ignore', 'ignore'],
  });
  const stop = () => {
    driverProcess.kill();
    xvfb.kill();
  };
  try {
    await waitForDriver(base, driverProcess);
    const binary = miniBrowser();
    const session = await WebDriverSession.start(base, {
      'webkitgtk:browserOptions': { binary, args: ['--automation'] },
    });
    await session.send('POST', '/timeouts', { script: 120000, pageLoad: 60000 });
    const driver = {
      session,
      // Asked for as touch; WebKitGTK's driver (2.50) delivers it as a mouse
      // (pointerdown with pointerType mouse, then mousedown): the game's
      // taps in WebKit are clicks.
      pointerType: process.env.MS_WEBKIT_POINTER || 'touch',
      current: await session.send('GET', '/window'),
      queue: Promise.resolve(),
      fresh: true,    // the session's first window is the first tab's
      spare: null,    // a last window emptied by its tab's close, for the next
      inWindow(handle, command) {
        const run = this.queue.then(async () => {
          if (this.current !== handle) {
            await session.send('POST', '/window', { handle });
            this.current = handle;
          }
          return command();
        });
        this.queue = run.catch(() => {});
        return run;
      },
    };
    const sizeOf = (handle) => driver.inWindow(handle, () =>
      session.send('POST', '/window/rect', { width: phone.viewport.width, height: phone.viewport.height }));
    return {
      // A window of its own, in sight (WebKitGTK keeps a tab opened behind
      // the current one hidden).
      async newTab() {
        let handle = driver.spare ?? driver.current;
        if (driver.spare) {
          driver.spare = null;
        } else if (!driver.fresh || handle === null) {
          // New windows open from a window that is still there.
          const from = handle ?? (await session.send('GET', '/window/handles'))[0];
          const made = await driver.inWindow(from, () =>
            session.send('POST', '/window/new', { type: 'window' }));
          handle = made.handle;
        }
        driver.fresh = false;
        await sizeOf(handle);
        return new WebDriverTab(driver, handle);
      },
      async close() {
        try {
          await session.end();
        } finally {
          stop();
        }
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}

// A tab in a puppeteer browser or context of a test's own.
export const tabIn = (pages) => PuppeteerTab.open(pages);

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

// The chosen engine with a profile of its own, removed when it closes.
export async function launch(name = engineName) {
  const start = launchers[name];
  if (!start) throw new Error(`MS_WEB_ENGINE=${name}: not one of ${Object.keys(launchers).join(', ')}`);
  const profile = mkdtempSync(join(tmpdir(), `ms-web-${name}-`));
  const browser = await start(profile);
  return {
    name,
    browser: browser.browser,   // puppeteer's, for Chromium's or Firefox's own calls
    newTab: () => browser.newTab(),
    async close() {
      try {
        await browser.close();
      } finally {
        // WebKit's processes may still be writing their caches as they go:
        // a profile left behind is a warning, not a failed test.
        try {
          rmSync(profile, { recursive: true, force: true, maxRetries: 50, retryDelay: 200 });
        } catch (error) {
          console.warn(`the ${name} profile ${profile} stays: ${error.message}`);
        }
      }
    },
  };
}
