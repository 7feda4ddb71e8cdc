// The page as people meet it: the accessibility audit, the layout on small and large
// screens and on dense ones, and the info panel laid out as the window's picture.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import AxeBuilder from '@axe-core/playwright';

import { expect, expectShowsControls, test } from './fixtures.mjs';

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

// Runs in the page: the explanation's box in the info panel and its parts' boxes in it, in
// the layout's pixels, and whether anything of it is cut off.
function infoLayout() {
  const info = document.getElementById('Image3');
  const place = (element) => {
    const box = element.getBoundingClientRect();
    const outer = info.getBoundingClientRect();
    const scale = outer.width / info.offsetWidth;
    return {
      left: (box.left - outer.left) / scale,
      top: (box.top - outer.top) / scale,
      right: (box.right - outer.left) / scale,
      bottom: (box.bottom - outer.top) / scale,
    };
  };
  return {
    box: [info.offsetLeft, info.offsetTop, info.offsetWidth, info.offsetHeight],
    cutOff: info.scrollHeight > info.clientHeight || info.scrollWidth > info.clientWidth,
    title: place(document.getElementById('infoTitle')),
    text: place(document.getElementById('infoText')),
    lastParagraph: place(info.querySelector('#infoText p:last-child')),
    pairs: [...info.querySelectorAll('.info-sketches')].map((pair) => ({
      heading: place(pair.querySelector('h3')),
      sketches: [...pair.querySelectorAll('svg')].map(place),
    })),
  };
}

test('the info panel sets its explanation as the window\'s picture lays it out, at the picture\'s place', async ({ page, openPage }) => {
  await openPage();
  await page.getByRole('button', { name: 'Info' }).click();
  const facts = await page.evaluate(infoLayout);
  // Where the layout puts the window's picture, 940 × 615, with nothing cut off.
  expect(facts.box.slice(2)).toEqual([940, 615]);
  expect(facts.cutOff).toBe(false);
  // The title across the top, the text beneath it in a column about 450 pixels wide on the
  // left, ending above the picture's foot.
  expect(facts.title.bottom).toBeLessThanOrEqual(facts.text.top);
  expect(facts.text.right - facts.text.left).toBeCloseTo(450, 0);
  expect(facts.lastParagraph.bottom).toBeLessThanOrEqual(615);
  // On the right the two pairs one above the other, each under its heading: the top view on
  // the left, the side view on the right, within the picture.
  expect(facts.pairs).toHaveLength(2);
  expect(facts.pairs[0].heading.top).toBeCloseTo(facts.text.top, 0);
  expect(facts.pairs[1].heading.top).toBeGreaterThan(facts.pairs[0].sketches[0].bottom);
  for (const { heading, sketches: [topView, sideView] } of facts.pairs) {
    expect(heading.left).toBeGreaterThan(facts.text.right + 20);
    expect(topView.top).toBeGreaterThanOrEqual(heading.bottom);
    expect(topView.right).toBeLessThan(sideView.left);
    expect(sideView.right).toBeLessThanOrEqual(940);
    expect(Math.max(topView.bottom, sideView.bottom)).toBeLessThanOrEqual(615);
  }
});
