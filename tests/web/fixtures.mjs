// What the browser tests share: the page opened over file:// or http://, a check that no
// test leaves a page error or console error behind, the program's own outputs for the
// same settings, and the canvas's pixels.
import { execFileSync } from 'node:child_process';
import {
  existsSync, mkdtempSync, readFileSync, renameSync, rmSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { expect, test as base } from '@playwright/test';
import { PNG } from 'pngjs';

export { expect };

// The drawing area's size and where the read-out stands on it, as the window has them.
export const kWidth = 720;
export const kHeight = 680;
export const kReadoutLeft = 8;
export const kReadoutTop = 376;
export const kReadoutHeight = 16;

export const test = base.extend({
  origin: ['file', { option: true }],

  // Every test fails on a page error, a console error or a request that leaves this
  // machine, whatever else it checks.
  problems: [async ({ page }, use) => {
    const problems = [];
    watchForProblems(page, problems);
    await use(problems);
    expect(problems).toEqual([]);
  }, { auto: true }],

  // Opens the page with this query and waits until it shows its state; resolves to the address.
  openPage: async ({ page, origin }, use) => {
    await use((query = '') => openIn(page, origin, query));
  },

  // Opens the page with this query in a browser context of its own with these options;
  // `languages` stands for the preferred languages, where they differ from the locale's.
  openInContext: async ({ browser, origin, problems }, use) => {
    const contexts = [];
    await use(async ({ languages, ...options }, query = '') => {
      const context = await browser.newContext(options);
      contexts.push(context);
      if (languages) {
        await context.addInitScript((preferred) => {
          Object.defineProperty(Navigator.prototype, 'languages', { get: () => preferred });
        }, languages);
      }
      const page = await context.newPage();
      watchForProblems(page, problems);
      await openIn(page, origin, query);
      return page;
    });
    await Promise.all(contexts.map((context) => context.close()));
  },
});

// The name of a school's web server, which the browser finds on this computer (see the
// configuration), so that the page is served as pupils would open it.
export const kSchoolHost = 'schule.example';

export function watchForProblems(page, problems) {
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    if (!/^(file:|data:|blob:|http:\/\/127\.0\.0\.1:|http:\/\/schule\.example:)/.test(request.url())) {
      problems.push(`request to elsewhere: ${request.url()}`);
    }
  });
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console error: ${message.text()}`);
    }
  });
}

/// The page's address over file:// or http:// with this query.
export function pageAddress(origin, query = '') {
  return origin === 'file'
    ? pathToFileURL(join(process.env.UMLENKMAGNET_WEB_DIR, 'umlenkmagnet.html')).href + query
    : process.env.UMLENKMAGNET_HTTP_URL + query;
}

async function openIn(page, origin, query) {
  const address = pageAddress(origin, query);
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  return address;
}

/// The address's query for these settings.
export function query({ magnetfeld, dispersion, gradient, target }) {
  return `?magnetfeld=${magnetfeld}&dispersion=${dispersion}&gradient=${gradient}&target=${target}`;
}

function settingArguments(settings) {
  return ['--magnetfeld', String(settings.magnetfeld), '--dispersion', String(settings.dispersion),
    '--gradient', settings.gradient, '--target', String(settings.target)];
}

/// The program's picture (--bild, decoded) and tracks (--bahnen, bytes) for these settings,
/// made once for all tests.
export function programOutputs(settings) {
  const key = `${settings.magnetfeld}-${settings.dispersion}-${settings.gradient}-${settings.target}`;
  const folder = process.env.UMLENKMAGNET_OUTPUT_CACHE;
  const picture = join(folder, `${key}.png`);
  const tracks = join(folder, `${key}.csv`);
  if (!existsSync(picture) || !existsSync(tracks)) {
    const partial = `.${process.pid}.part`;
    execFileSync(process.env.UMLENKMAGNET_EXECUTABLE, [
      ...settingArguments(settings), '--bild', picture + partial + '.png', '--bahnen', tracks + partial + '.csv',
    ], { stdio: 'pipe' });
    renameSync(tracks + partial + '.csv', tracks);
    renameSync(picture + partial + '.png', picture);
  }
  return { picture: PNG.sync.read(readFileSync(picture)), tracks: readFileSync(tracks) };
}

/// The program's table (--diagramm-daten) for these settings along this axis.
export function programTable(settings, axis) {
  const folder = mkdtempSync(join(tmpdir(), 'diagramm-'));
  try {
    const table = join(folder, 'diagramm.csv');
    execFileSync(process.env.UMLENKMAGNET_EXECUTABLE, [...settingArguments(settings), '--achse', axis, '--diagramm-daten', table],
      { stdio: 'pipe' });
    return readFileSync(table, 'utf8').split('\n').slice(0, -1);
  } finally {
    rmSync(folder, { recursive: true });
  }
}

/// Runs in the page: once the diagram's curves are drawn, asks for them at a new dispersion
/// and, a frame later, while those are computed, at this one. Resolves once the curves for
/// the last request are drawn.
export function replaceDiagramRequest(dispersion) {
  const bar = document.getElementById('ScrollBar2');
  const { diagram } = window.umlenkmagnet;
  const set = (value) => {
    bar.value = String(value);
    bar.dispatchEvent(new Event('input', { bubbles: true }));
  };
  return diagram.whenIdle().then(() => new Promise((resolve) => {
    set(Math.floor(dispersion / 2));
    requestAnimationFrame(() => {
      set(dispersion);
      resolve(diagram.whenIdle());
    });
  }));
}

/// The program's tracks (--bahnen, bytes) for these settings with this comparison (--vergleich).
export function programComparisonTracks(settings, comparison) {
  return execFileSync(process.env.UMLENKMAGNET_EXECUTABLE,
    [...settingArguments(settings), '--vergleich', comparison, '--bahnen', '-'], { stdio: 'pipe' });
}

/// The pixels of the drawing area that the tracks in a CSV without layers pass through,
/// as offsets y * width + x.
export function trackPixels(csv) {
  const pixels = new Set();
  for (const row of csv.toString('ascii').trim().split('\n').slice(1)) {
    const [, , x, y] = row.split(',').map(Number);
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
      pixels.add(y * kWidth + x);
    }
  }
  return pixels;
}

/// A decoded PNG's pixels as a canvas holds them: RGBA, fully opaque.
export function canvasBytesOf(png) {
  const bytes = Buffer.from(png.data);
  for (let alpha = 3; alpha < bytes.length; alpha += 4) {
    bytes[alpha] = 255;
  }
  return bytes;
}

// Runs in the page: these bytes in base64, which every engine's driver hands back as a
// plain string.
function base64Of(bytes) {
  let binary = '';
  for (let at = 0; at < bytes.length; at += 0x8000) {
    binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
  }
  return btoa(binary);
}

/// Runs bytesOf(argument) in the page, where it gives bytes or a promise of them, and hands
/// the bytes back as a Buffer. `target` is a page or an engine's adapter: whatever has
/// evaluate(fn, argument). The drivers send a function to the page as its source text, which
/// cannot close over another function, so the two are joined into the text of one.
export async function pageBytes(target, bytesOf, argument) {
  const inBase64 = new Function('argument', `return Promise.resolve((${bytesOf})(argument)).then(${base64Of});`);
  return Buffer.from(await target.evaluate(inBase64, argument), 'base64');
}

/// Runs in the page: the canvas's pixels as RGBA bytes, row by row.
export function canvasRgba() {
  const canvas = document.getElementById('PaintBox1');
  return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
}

/// The canvas's pixels as RGBA bytes, row by row.
export function canvasPixels(page) {
  return pageBytes(page, canvasRgba);
}

async function paintedBox(page, attribute) {
  const box = await page.locator('#PaintBox1').getAttribute(attribute);
  if (box === null) {
    return null;
  }
  const [x, y, width, height] = box.split(',').map(Number);
  return { x, y, width, height };
}

/// The read-out's box as the page painted it: { x, y, width, height }.
export function readoutBox(page) {
  return paintedBox(page, 'data-readout-box');
}

/// The legend's box as the page painted it, or null without a comparison.
export function legendBox(page) {
  return paintedBox(page, 'data-legend-box');
}

/// Where the program's read-out has ink: its box from the left edge to its last dark pixel.
export function programReadoutBox(picture) {
  let right = kReadoutLeft;
  for (let y = kReadoutTop; y < kReadoutTop + kReadoutHeight; ++y) {
    for (let x = kReadoutLeft; x < kWidth; ++x) {
      const at = (y * picture.width + x) * 4;
      if (picture.data[at] < 128 && picture.data[at + 1] < 128 && picture.data[at + 2] < 128) {
        right = Math.max(right, x + 1);
      }
    }
  }
  return { x: kReadoutLeft, y: kReadoutTop, width: right - kReadoutLeft, height: kReadoutHeight };
}

export function inside(box, x, y) {
  return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

/// Pixels where the canvas and the decoded PNG picture, both RGBA, differ in colour outside
/// the given boxes.
export function differingPixels(canvas, picture, boxes) {
  const differences = [];
  for (let y = 0; y < kHeight; ++y) {
    for (let x = 0; x < kWidth; ++x) {
      if (boxes.some((box) => inside(box, x, y))) {
        continue;
      }
      const at = (y * kWidth + x) * 4;
      if (canvas[at] !== picture.data[at] || canvas[at + 1] !== picture.data[at + 1] || canvas[at + 2] !== picture.data[at + 2]) {
        differences.push({ x, y, page: [...canvas.subarray(at, at + 3)], program: [...picture.data.subarray(at, at + 3)] });
      }
    }
  }
  return differences;
}

/// Opens the drawing area's menu with a right click.
export async function openMenu(page) {
  await page.locator('#PaintBox1').click({ button: 'right', position: { x: 600, y: 600 } });
}

/// Opens the drawing area's menu with a right click and chooses an item; returns its download.
export async function downloadFromMenu(page, item) {
  await openMenu(page);
  const download = page.waitForEvent('download');
  await page.getByRole('menuitem', { name: item }).click();
  return download;
}

export const kCommaCsvName = 'CSV (Komma)';
export const kSpreadsheetCsvName = 'CSV für Tabellenkalkulation (Semikolon)';

/// Chooses "Bahnen speichern …" and then the kind of CSV by its name; returns its download
/// and the kinds in the order offered.
export async function saveTracksFromMenu(page, kind) {
  await openMenu(page);
  await page.getByRole('menuitem', { name: 'Bahnen speichern …' }).click();
  const choice = page.getByRole('dialog', { name: 'Bahnen speichern' });
  const offered = await choice.locator('#csvKindButtons button').allTextContents();
  const download = page.waitForEvent('download');
  await choice.getByRole('button', { name: kind, exact: true }).click();
  return { download: await download, offered };
}

/// The program's tracks in the spreadsheet's CSV (--semikolon --bahnen -) for these
/// settings, in a German locale, whose decimal separator is a comma.
export function programSpreadsheetTracks(settings) {
  return execFileSync(process.env.UMLENKMAGNET_EXECUTABLE, [...settingArguments(settings), '--semikolon', '--bahnen', '-'],
    { stdio: 'pipe', env: { ...process.env, LC_ALL: 'de_DE.UTF-8' } });
}

// Runs in the page: whether the canvas shows what the controls say. The tracks the core
// traces for the controls' values must be blue and be the only blue beyond the entry arrow;
// the target's fill must lie at ScrollBar3's place, less the track pixels on it; the map
// must be the one the radio buttons choose; Label5 must hold the read-out of ScrollBar2.
// Pixels under the read-out's box are left out. Returns the problems found.
export function canvasProblems({ tracksShown, decimalSeparator }) {
  const kWidth = 720;
  const kHeight = 680;
  const kArrowEnd = 40;
  const kTargetFill = [64, 128, 128];
  const kUniformGrey = 154;
  const { edition } = window.umlenkmagnet;
  const byId = (id) => document.getElementById(id);
  const [fieldScale, dispersion, targetTop] = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3'].map((id) => Number(byId(id).value));
  const gradientOn = byId('RadioButton1').checked;
  const canvas = byId('PaintBox1');
  const pixels = canvas.getContext('2d').getImageData(0, 0, kWidth, kHeight).data;
  const [boxX, boxY, boxWidth, boxHeight] = canvas.dataset.readoutBox.split(',').map(Number);
  const underReadout = (x, y) => x >= boxX && x < boxX + boxWidth && y >= boxY && y < boxY + boxHeight;
  const colourIs = (offset, [r, g, b]) => pixels[offset * 4] === r && pixels[offset * 4 + 1] === g && pixels[offset * 4 + 2] === b;
  const problems = [];

  const expected = new Set();
  if (tracksShown) {
    edition.trace({
      fieldScalePosition: fieldScale, dispersionPosition: dispersion, gradientOn, targetTop,
    });
    for (const { points } of edition.tracks()) {
      for (let i = 0; i < points.length; i += 2) {
        const x = points[i];
        const y = points[i + 1];
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight && !underReadout(x, y)) {
          expected.add(y * kWidth + x);
        }
      }
    }
  }
  for (const offset of expected) {
    if (!colourIs(offset, [0, 0, 255])) {
      problems.push(`track pixel (${offset % kWidth}, ${Math.floor(offset / kWidth)}) is not blue`);
    }
  }
  let fill = 0;
  let tracksOnFill = 0;
  const top = targetTop - 8;
  for (let offset = 0; offset < kWidth * kHeight; ++offset) {
    const x = offset % kWidth;
    const y = Math.floor(offset / kWidth);
    const onFill = x >= 319 && x < 414 && y > top && y < top + 11;
    if (colourIs(offset, [0, 0, 255]) && !expected.has(offset) && x > kArrowEnd && !underReadout(x, y)) {
      problems.push(`blue pixel (${x}, ${y}) belongs to no track`);
    }
    if (colourIs(offset, kTargetFill)) {
      if (onFill) {
        ++fill;
      } else {
        problems.push(`target colour at (${x}, ${y}), away from the target`);
      }
    }
    if (onFill && expected.has(offset)) {
      ++tracksOnFill;
    }
  }
  if (fill + tracksOnFill !== 95 * 10) {
    problems.push(`the target's fill has ${fill} pixels and ${tracksOnFill} track pixels on it`);
  }
  for (let x = 420; x <= 560; x += 10) {
    const offset = (x - 300) * kWidth + x;
    if (!expected.has(offset) && (pixels[offset * 4] === kUniformGrey) === gradientOn) {
      problems.push(`the map at (${x}, ${x - 300}) is not the one for gradient ${gradientOn ? 'ein' : 'aus'}`);
    }
  }
  const readout = edition.readout(decimalSeparator);
  if (byId('Label5').textContent !== readout) {
    problems.push(`Label5 says "${byId('Label5').textContent}" instead of "${readout}"`);
  }
  return problems.slice(0, 10);
}

/// Expects the canvas and the read-out to show the controls' current settings, with or
/// without tracks.
export async function expectShowsControls(page, tracksShown, decimalSeparator = ',') {
  expect(await page.evaluate(canvasProblems, { tracksShown, decimalSeparator })).toEqual([]);
}

/// The values of the three scroll bars and whether "ein" is checked.
export async function controlValues(page) {
  return page.evaluate(() => ({
    magnetfeld: Number(document.getElementById('ScrollBar1').value),
    dispersion: Number(document.getElementById('ScrollBar2').value),
    target: Number(document.getElementById('ScrollBar3').value),
    gradient: document.getElementById('RadioButton1').checked ? 'ein' : 'aus',
  }));
}

/// Runs in the page: once the open diagram's curves are drawn, whether its worker computed its
/// share, the diagram's sentence, and what the page's policy refused.
export async function diagramAndRefusals() {
  await window.umlenkmagnet.diagram.whenIdle();
  return {
    inWorker: window.umlenkmagnet.diagram.inWorker(),
    sentence: document.getElementById('diagramSentence').textContent,
    violations: window.umlenkmagnet.violations,
  };
}

/// Runs in the page: puts an inline script into it and resolves, once the page's policy has
/// reported refusing it, to what the script set (nothing, refused) and what the page recorded.
export async function putScriptIntoPage() {
  const reported = new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', () => setTimeout(resolve), { once: true });
  });
  const script = document.createElement('script');
  script.textContent = 'window.injected = "put in";';
  document.body.append(script);
  await reported;
  return { injected: window.injected === undefined ? 'undefined' : String(window.injected), violations: window.umlenkmagnet.violations };
}

/// Runs "Beispiel" with the diagram open; resolves once its curves are drawn to what
/// diagramAndRefusals says.
export async function runExampleWithDiagram(page) {
  await page.locator('#Button4').click();
  await expect(page.locator('#ScrollBar1')).toHaveValue('630');
  return page.evaluate(diagramAndRefusals);
}
