// The read-out and the legend as sharp as the page's own text at any scale of the drawing
// area: the page sets them again over it on a layer of the screen's pixels, which the screen
// shows one for one, while the drawing area keeps its 720 × 680 pixels with both boxes in
// them, and saved pictures stay as they are, whatever the screen.
import { readFile } from 'node:fs/promises';

import { PNG } from 'pngjs';

import {
  canvasBytesOf, canvasPixels, differingPixels, expect, kHeight, kWidth, legendBox, readoutBox, test,
} from './fixtures.mjs';

// A comparison held, so that the legend shows beside the read-out.
const kLesson = '?magnetfeld=630&dispersion=239&gradient=aus&vergleich=gradient:ein';

// The window's layout on a desktop, scaled by a factor that is not whole, and a phone's
// compact arrangement, each at screens of 1.5 and 2 device pixels per CSS pixel.
const kScreens = [
  { name: 'desktop', viewport: { width: 1280, height: 800 } },
  { name: 'phone', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
].flatMap((screen) => [1.5, 2].map((deviceScaleFactor) => ({ ...screen, deviceScaleFactor })));

// Runs in the page: the layer's size against its box on the screen in device pixels, its
// pixels within the boxes given (in the drawing area's pixels), and how many of its pixels
// outside them are not clear.
function layerFacts(boxes) {
  const layer = document.getElementById('PaintBox1Text');
  const shown = layer.getBoundingClientRect();
  const ratio = window.devicePixelRatio;
  const scaleX = layer.width / 720;
  const scaleY = layer.height / 680;
  const onLayer = boxes.map(({ x, y, width, height }) => ({
    x: Math.round(x * scaleX),
    y: Math.round(y * scaleY),
    width: Math.round((x + width) * scaleX) - Math.round(x * scaleX),
    height: Math.round((y + height) * scaleY) - Math.round(y * scaleY),
  }));
  const { data } = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height);
  let paintedOutside = 0;
  let darkInside = 0;
  for (let y = 0; y < layer.height; ++y) {
    for (let x = 0; x < layer.width; ++x) {
      const at = (y * layer.width + x) * 4;
      // A box may reach a pixel beyond its rectangle where the screen's font is wider.
      const within = onLayer.some((box) => x >= box.x - 1 && x < box.x + box.width + 2 && y >= box.y - 1
        && y < box.y + box.height + 1);
      if (!within && data[at + 3] !== 0) {
        paintedOutside += 1;
      } else if (within && data[at + 3] === 255 && data[at] < 128 && data[at + 1] < 128 && data[at + 2] < 128) {
        darkInside += 1;
      }
    }
  }
  return {
    backing: [layer.width, layer.height],
    onScreen: [shown.left * ratio, shown.top * ratio, shown.width * ratio, shown.height * ratio],
    boxes: onLayer.map((box) => ({ ...box, pixels: [...layer.getContext('2d').getImageData(box.x, box.y, box.width, box.height).data] })),
    paintedOutside,
    darkInside,
  };
}

// "Bild speichern …" from the drawing area's menu, opened in its middle, which every
// arrangement shows.
async function savedPicture(page) {
  await page.locator('#PaintBox1').click({ button: 'right' });
  const download = page.waitForEvent('download');
  await page.getByRole('menuitem', { name: 'Bild speichern …' }).click();
  return readFile(await (await download).path());
}

for (const { name, deviceScaleFactor, ...options } of kScreens) {
  test(`the read-out and the legend at the screen's pixels: ${name} at ${deviceScaleFactor} device pixels per CSS pixel`, async ({ openInContext }) => {
    const page = await openInContext({ ...options, deviceScaleFactor, locale: 'de-DE', acceptDownloads: true }, kLesson);
    expect(await page.locator('#PaintBox1').evaluate((canvas) => [canvas.width, canvas.height])).toEqual([kWidth, kHeight]);
    const boxes = [await legendBox(page), await readoutBox(page)];
    expect(boxes[0]).not.toBeNull();
    const facts = await page.evaluate(layerFacts, boxes);
    // Its pixels are the screen's: as many as its box covers, from a pixel's edge.
    const [left, top, width, height] = facts.onScreen;
    expect(Math.abs(facts.backing[0] - width)).toBeLessThan(0.05);
    expect(Math.abs(facts.backing[1] - height)).toBeLessThan(0.05);
    expect(Math.abs(left - Math.round(left))).toBeLessThan(0.05);
    expect(Math.abs(top - Math.round(top))).toBeLessThan(0.05);
    // Each box is set there, in text, and nothing else.
    expect(facts.darkInside).toBeGreaterThan(100 * deviceScaleFactor);
    expect(facts.paintedOutside).toBe(0);
    // The screen shows each box's pixels one for one, unblended.
    const shot = PNG.sync.read(await page.screenshot());
    for (const box of facts.boxes) {
      let differing = 0;
      for (let y = 0; y < box.height; ++y) {
        for (let x = 0; x < box.width; ++x) {
          const at = ((Math.round(top) + box.y + y) * shot.width + Math.round(left) + box.x + x) * 4;
          const own = (y * box.width + x) * 4;
          if ([0, 1, 2].some((channel) => shot.data[at + channel] !== box.pixels[own + channel])) {
            differing += 1;
          }
        }
      }
      expect(differing, `pixels differing on the screen in the box at ${box.x}, ${box.y}`).toBe(0);
    }
    // The saved picture is the drawing area's pixels with both boxes in them, where the
    // drawing area sets the legend at the program's size; where it is shown so small that the
    // legend is set larger on it, the saved picture keeps the program's legend. Outside the
    // boxes, whose text the browser sets for each screen, it has those of a screen of one
    // device pixel per CSS pixel.
    const saved = canvasBytesOf(PNG.sync.read(await savedPicture(page)));
    const legendFont = Number(await page.locator('#PaintBox1').getAttribute('data-legend-font'));
    const legendEnlarged = legendFont > await page.evaluate(() => {
      const { edition } = window.umlenkmagnet;
      return edition.legendBox(',').fontPixels;
    });
    expect(saved.equals(await canvasPixels(page))).toBe(!legendEnlarged);
    const plain = await openInContext({ locale: 'de-DE' }, kLesson);
    const plainBoxes = [await legendBox(plain), await readoutBox(plain)];
    const differing = differingPixels(saved, { data: await canvasPixels(plain) }, [...boxes, ...plainBoxes]);
    expect(differing.slice(0, 5)).toEqual([]);
  });
}
