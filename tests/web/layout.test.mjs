// The page as people meet it: the accessibility audit, the layout on small and large
// screens and on dense ones, and the info picture as the asset has it.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import AxeBuilder from '@axe-core/playwright';
import { PNG } from 'pngjs';

import { expect, expectShowsControls, pageBytes, test } from './fixtures.mjs';

const kLayout = { width: 1009, height: 697 };
// The page's own texts, which the page's build fills in.
const kPageTexts = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../src/web/page_texts.json'), 'utf8'));

async function seriousViolations(page) {
  const results = await new AxeBuilder({ page }).analyze();
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

test('the audit finds no serious or critical problem on the page with a comparison and on the info panel', async ({ page, openPage }) => {
  await openPage('?magnetfeld=700&target=2000&vergleich=gradient:aus');
  await expect(page.locator('#notice')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  await page.getByRole('button', { name: 'Info' }).click();
  expect(await seriousViolations(page)).toEqual([]);
});

test('the page has one heading, its title, for screen readers alone, and its own description', async ({ page, openPage }) => {
  await openPage();
  const heading = page.getByRole('heading', { level: 1 });
  await expect(heading).toHaveCount(1);
  await expect(heading).toHaveText(await page.title());
  // One pixel of the layout, which the page scales as a whole: it takes no room on screen.
  expect(await heading.evaluate((element) => [element.offsetWidth, element.offsetHeight])).toEqual([1, 1]);
  const audit = await new AxeBuilder({ page }).withRules(['page-has-heading-one']).analyze();
  expect(audit.violations).toEqual([]);
  await expect(page.locator('meta[name="description"]')).toHaveAttribute('content', kPageTexts.pageDescription);
});

for (const viewport of [{ width: 1024, height: 768 }, { width: 1280, height: 800 }, { width: 1920, height: 1080 }]) {
  test(`the layout fits ${viewport.width} × ${viewport.height}, keeping its proportions`, async ({ openInContext }) => {
    const page = await openInContext({ viewport, locale: 'de-DE' });
    const box = await page.locator('#Form1').boundingBox();
    const scale = Math.min(viewport.width / kLayout.width, viewport.height / kLayout.height);
    expect(box.width).toBeCloseTo(kLayout.width * scale, 0);
    expect(box.height).toBeCloseTo(kLayout.height * scale, 0);
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(viewport.width + 0.5);
    expect(box.y + box.height).toBeLessThanOrEqual(viewport.height + 0.5);
    expect(Math.max(box.width / viewport.width, box.height / viewport.height)).toBeGreaterThan(0.999);
    await page.getByRole('button', { name: 'Start' }).click();
    await expectShowsControls(page, true);
  });
}

test('on a dense screen the canvas keeps its 720 × 680 pixels and is enlarged sharply', async ({ openInContext }) => {
  const page = await openInContext({ deviceScaleFactor: 2, locale: 'de-DE', viewport: { width: 1280, height: 800 } });
  const canvas = page.locator('#PaintBox1');
  expect(await canvas.evaluate((element) => [element.width, element.height])).toEqual([720, 680]);
  expect(await canvas.evaluate((element) => getComputedStyle(element).imageRendering)).toBe('pixelated');
  await page.getByRole('button', { name: 'Beispiel' }).click();
  await expectShowsControls(page, true);
});

test('the info picture shows the pixels of the asset', async ({ page, openPage }) => {
  await openPage();
  await page.getByRole('button', { name: 'Info' }).click();
  const shown = await pageBytes(page, async () => {
    const image = document.getElementById('Image3');
    await image.decode();
    const bitmap = await createImageBitmap(image, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  });
  const asset = PNG.sync.read(readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../assets/info.png')));
  let differing = 0;
  for (let i = 0; i < asset.width * asset.height; ++i) {
    if (shown[i * 4] !== asset.data[i * 4] || shown[i * 4 + 1] !== asset.data[i * 4 + 1] || shown[i * 4 + 2] !== asset.data[i * 4 + 2]) {
      ++differing;
    }
  }
  expect(shown.length).toBe(asset.width * asset.height * 4);
  expect(differing).toBe(0);
});
