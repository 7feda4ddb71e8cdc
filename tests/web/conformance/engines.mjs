// One thin adapter per browser engine, each from Debian's packages, all with the same few
// calls that the conformance cases use:
//   open(address)          navigate and wait until the page shows its state
//   evaluate(fn, argument) run fn(argument) in the page, awaiting a promise it returns
//   press(id, keys)        focus the element with this id and press these keys in turn;
//                          with no id, press them where the focus is
//   click(x, y, button)    a mouse click at a point of the viewport ('left' or 'right')
//   move(x, y)             the mouse moved to a point of the viewport at once, in one step
//   screenshot()           the viewport as PNG bytes
//   resize(width, height, touch)
//                          the viewport's size, as near as the engine allows; with touch, a
//                          phone's or tablet's screen where the engine emulates one (Chromium)
//   problems()             page errors and console errors seen since the last open
//   withoutWorkers()       Chromium alone: pages opened from then on find no Web Worker
//   slowDown(rate)         Chromium alone: the page's CPU slowed down rate times (1: not at all)
//   close()
// Each engine is set to German in its own way, so that the page's number format is German.
// Each engine's function takes options; { fineClock: true } asks Firefox for its clock to the
// microsecond, which it otherwise rounds to whole milliseconds, for the benchmarks.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

// How long a page may take to show its state: Firefox took over 20 s on the shared two-core
// machine while the sanitizers' build ran beside the browser tests.
const kReadyTimeout = 60_000;

function isReady() {
  return document.documentElement.dataset.state === 'ready';
}

// ---- Chromium and Firefox: pages of Playwright and puppeteer ---------------------------

// Playwright's and puppeteer's pages take the same calls, apart from waiting for the page
// and setting the viewport's size, which each engine hands in.
function pageAdapter({ name, version, browser, page, waitUntilReady, resize }) {
  let seen = [];
  page.on('pageerror', (error) => seen.push(`page error: ${error.message}`));
  page.on('console', (message) => message.type() === 'error' && seen.push(`console error: ${message.text()}`));
  return {
    name,
    version,
    async open(address) {
      seen = [];
      await page.goto(address);
      await waitUntilReady();
    },
    evaluate: (fn, argument) => page.evaluate(fn, argument),
    async press(id, keys) {
      if (id) {
        await page.focus(`#${id}`);
      }
      for (const key of keys) {
        await page.keyboard.press(key);
      }
    },
    click: (x, y, button = 'left') => page.mouse.click(x, y, { button }),
    move: (x, y) => page.mouse.move(x, y),
    screenshot: async () => Buffer.from(await page.screenshot()),
    resize,
    problems: () => seen,
    close: () => browser.close(),
  };
}

// Chromium through Playwright.
async function chromium() {
  const { chromium: launcher } = await import('@playwright/test');
  const browser = await launcher.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const context = await browser.newContext({ locale: 'de-DE', viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  const adapter = pageAdapter({
    name: 'chromium',
    version: browser.version(),
    browser,
    page,
    waitUntilReady: () => page.waitForFunction(isReady, null, { timeout: kReadyTimeout }),
    // A phone's screen as Playwright's isMobile and hasTouch make it: a coarse pointer, touch
    // and a layout viewport that the page's viewport element sets.
    async resize(width, height, touch = false) {
      await session.send('Emulation.clearDeviceMetricsOverride');
      await page.setViewportSize({ width, height });
      await session.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: 5 });
      if (touch) {
        await session.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 0, mobile: true });
      }
    },
  });
  // Pages opened from now on find no Web Worker, as in a browser without them.
  adapter.withoutWorkers = () => page.addInitScript(() => {
    delete window.Worker;
  });
  adapter.slowDown = (rate) => session.send('Emulation.setCPUThrottlingRate', { rate });
  return adapter;
}

// Firefox ESR through puppeteer-core and WebDriver BiDi.
async function firefox({ fineClock = false } = {}) {
  const { default: puppeteer } = await import('puppeteer-core');
  // Firefox's number format follows the system's locale only when told to.
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    env: { ...process.env, LANG: 'de_DE.UTF-8', LC_ALL: 'de_DE.UTF-8' },
    extraPrefsFirefox: {
      'intl.regional_prefs.use_os_locales': true,
      'intl.accept_languages': 'de-DE, de',
      ...(fineClock ? { 'privacy.reduceTimerPrecision': false } : {}),
    },
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  return pageAdapter({
    name: 'firefox',
    version: await browser.version(),
    browser,
    page,
    waitUntilReady: () => page.waitForFunction(isReady, { timeout: kReadyTimeout }),
    resize: (width, height) => page.setViewport({ width, height }),
  });
}

// ---- WebKit through WebKitWebDriver and selenium-webdriver ------------------------------

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The names of the keys the cases press, as WebDriver sends them.
async function webDriverKeys() {
  const { Key } = await import('selenium-webdriver');
  return {
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Home: Key.HOME, End: Key.END, Tab: Key.TAB,
    Escape: Key.ESCAPE, Enter: Key.ENTER, Space: Key.SPACE,
  };
}

async function webkit() {
  const { Builder, Origin } = await import('selenium-webdriver');
  const keys = await webDriverKeys();
  const port = await freePort();
  // The browser takes its language from the driver's environment.
  const server = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, LANG: 'de_DE.UTF-8', LC_ALL: 'de_DE.UTF-8' }, stdio: 'ignore',
  });
  const serverExit = new Promise((resolve) => server.once('exit', resolve));
  let driver;
  for (let attempt = 0; !driver; ++attempt) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation'],
        },
      }).build();
    } catch (error) {
      if (attempt >= 20) {
        server.kill();
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }
  // The classic protocol reports no page errors: the page collects its own once it is open.
  const collectErrors = () => {
    window.pageProblems = [];
    window.addEventListener('error', (event) => window.pageProblems.push(`page error: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) => window.pageProblems.push(`page error: ${event.reason}`));
  };
  const evaluate = (fn, argument) => driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    Promise.resolve().then(() => (${fn})(arguments[0]))
      .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
  argument === undefined ? null : argument).then((result) => {
    if (result && result.error) {
      throw new Error(result.error);
    }
    return result ? result.value : undefined;
  });
  const capabilities = await driver.getCapabilities();
  const adapter = {
    name: 'webkit',
    version: capabilities.get('browserVersion'),
    async open(address) {
      await driver.get(address);
      await driver.wait(async () => (await driver.executeScript(`return (${isReady})()`)) === true, kReadyTimeout);
      await driver.executeScript(`(${collectErrors})()`);
    },
    evaluate,
    async move(x, y) {
      await driver.actions().move({
        x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT, duration: 0,
      }).perform();
    },
    async press(id, pressed) {
      if (id) {
        await driver.executeScript('document.getElementById(arguments[0]).focus()', id);
      }
      for (const key of pressed) {
        await driver.actions().sendKeys(keys[key] ?? key).perform();
      }
    },
    async click(x, y, button = 'left') {
      const moved = driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
      await (button === 'right' ? moved.contextClick() : moved.click()).perform();
    },
    screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
    // The window is made larger by its frame, which the viewport does not get. The page
    // learns its new size a moment after the window has it, so the frame is measured once
    // two looks agree. The window has a smallest width, wider than a phone's.
    async resize(width, height) {
      const window = driver.manage().window();
      await window.setRect({ width, height });
      let frame = null;
      await driver.wait(async () => {
        const [rect, viewport] = await Promise.all([window.getRect(),
          driver.executeScript('return [innerWidth, innerHeight]')]);
        const measured = { width: rect.width - viewport[0], height: rect.height - viewport[1] };
        const settled = frame !== null && measured.width === frame.width && measured.height === frame.height
          && measured.width >= 0 && measured.height >= 0;
        frame = measured;
        return settled;
      }, kReadyTimeout);
      await window.setRect({ width: width + frame.width, height: height + frame.height });
    },
    problems: async () => evaluate(() => window.pageProblems || []),
    async close() {
      try {
        await driver.quit();
      } finally {
        server.kill();
        await serverExit;
      }
    },
  };
  await adapter.resize(1280, 800);
  return adapter;
}

export const kEngines = { chromium, firefox, webkit };
