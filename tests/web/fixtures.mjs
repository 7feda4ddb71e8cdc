// What the browser tests share: the page opened over file:// or http://, a check that no
// test leaves a page error or console error behind, the program's own outputs for the
// same settings, and the canvas's pixels.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, renameSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { expect, test as base } from '@playwright/test';

import { decodePng } from './png.mjs';

export { expect };

// The drawing area's size and where the read-out stands on it, as the window has them.
export const kWidth = 720;
export const kHeight = 680;
export const kReadoutLeft = 8;
export const kReadoutTop = 376;
export const kReadoutHeight = 16;

export const test = base.extend({
  origin: ['file', { option: true }],

  // Every test fails on a page error or a console error, whatever else it checks.
  problems: [async ({ page }, use) => {
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        problems.push(`console error: ${message.text()}`);
      }
    });
    await use(problems);
    expect(problems).toEqual([]);
  }, { auto: true }],

  // Opens the page with this query and waits until it shows its state.
  openPage: async ({ page, origin }, use) => {
    await use(async (query = '') => {
      const address = origin === 'file'
        ? pathToFileURL(join(process.env.UMLENKMAGNET_WEB_DIR, 'umlenkmagnet.html')).href + query
        : process.env.UMLENKMAGNET_HTTP_URL + query;
      await page.goto(address);
      await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
      return address;
    });
  },
});

/// The address's query for these settings.
export function query({ magnetfeld, dispersion, gradient, target }) {
  return `?magnetfeld=${magnetfeld}&dispersion=${dispersion}&gradient=${gradient}&target=${target}`;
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
      '--magnetfeld', String(settings.magnetfeld), '--dispersion', String(settings.dispersion),
      '--gradient', settings.gradient, '--target', String(settings.target),
      '--bild', picture + partial + '.png', '--bahnen', tracks + partial + '.csv',
    ], { stdio: 'pipe' });
    renameSync(tracks + partial + '.csv', tracks);
    renameSync(picture + partial + '.png', picture);
  }
  return { picture: decodePng(readFileSync(picture)), tracks: readFileSync(tracks) };
}

/// The canvas's pixels as RGBA bytes, row by row.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return btoa(binary);
  });
  return Buffer.from(base64, 'base64');
}

/// The read-out's box as the page painted it: { x, y, width, height }.
export async function readoutBox(page) {
  const [x, y, width, height] = (await page.locator('#PaintBox1').getAttribute('data-readout-box'))
    .split(',').map(Number);
  return { x, y, width, height };
}

/// Where the program's read-out has ink: its box from the left edge to its last dark pixel.
export function programReadoutBox(picture) {
  let right = kReadoutLeft;
  for (let y = kReadoutTop; y < kReadoutTop + kReadoutHeight; ++y) {
    for (let x = kReadoutLeft; x < kWidth; ++x) {
      const at = (y * picture.width + x) * 3;
      if (picture.rgb[at] < 128 && picture.rgb[at + 1] < 128 && picture.rgb[at + 2] < 128) {
        right = Math.max(right, x + 1);
      }
    }
  }
  return { x: kReadoutLeft, y: kReadoutTop, width: right - kReadoutLeft, height: kReadoutHeight };
}

function inside(box, x, y) {
  return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

/// Pixels where the canvas (RGBA) and the picture (RGB) differ outside the given boxes.
export function differingPixels(canvas, picture, boxes) {
  const differences = [];
  for (let y = 0; y < kHeight; ++y) {
    for (let x = 0; x < kWidth; ++x) {
      if (boxes.some((box) => inside(box, x, y))) {
        continue;
      }
      const c = (y * kWidth + x) * 4;
      const p = (y * kWidth + x) * 3;
      if (canvas[c] !== picture.rgb[p] || canvas[c + 1] !== picture.rgb[p + 1] || canvas[c + 2] !== picture.rgb[p + 2]) {
        differences.push({ x, y, page: [...canvas.subarray(c, c + 3)], program: [...picture.rgb.subarray(p, p + 3)] });
      }
    }
  }
  return differences;
}

/// Opens the drawing area's menu with a right click and chooses an item; returns its download.
export async function downloadFromMenu(page, item) {
  await page.locator('#PaintBox1').click({ button: 'right', position: { x: 600, y: 600 } });
  const download = page.waitForEvent('download');
  await page.getByRole('menuitem', { name: item }).click();
  return download;
}
