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

// Screens of every arrangement, with a mouse and under a finger: a PC's window, a low one
// and a phone's held across, and phones held upright, the narrowest 360 pixels wide.
const kCaptionScreens = [
  { viewport: { width: 1280, height: 800 }, arrangement: 'window' },
  { viewport: { width: 1000, height: 700 }, arrangement: 'window' },
  { viewport: { width: 844, height: 390 }, arrangement: 'across' },
  { viewport: { width: 844, height: 390 }, touch: true, arrangement: 'across' },
  { viewport: { width: 1024, height: 768 }, touch: true, arrangement: 'across' },
  { viewport: { width: 480, height: 860 }, arrangement: 'upright' },
  { viewport: { width: 390, height: 844 }, touch: true, arrangement: 'upright' },
  { viewport: { width: 360, height: 640 }, touch: true, arrangement: 'upright' },
];

// Runs in the page: the arrangement, the captions' and values' boxes and font sizes, and the
// bars' boxes.
function captionFacts() {
  const facts = { arrangement: document.documentElement.dataset.arrangement };
  for (const id of ['Label1', 'Label8', 'Label2', 'Label9', 'ScrollBar1', 'ScrollBar2', 'ScrollBar3']) {
    const element = document.getElementById(id);
    const box = element.getBoundingClientRect();
    facts[id] = {
      text: element.textContent,
      left: box.left,
      top: box.top,
      right: box.right,
      bottom: box.bottom,
      fontSize: Number.parseFloat(getComputedStyle(element).fontSize),
    };
  }
  return facts;
}

const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

test('in every arrangement the bars\' captions and their widest values stand apart, in no smaller text, and stay as a value changes',
  async ({ openInContext }) => {
    for (const { viewport, touch = false, arrangement } of kCaptionScreens) {
      const page = await openInContext({
        viewport, isMobile: touch, hasTouch: touch, locale: 'de-DE',
      }, '?dispersion=0&magnetfeld=2000');
      const facts = await page.evaluate(captionFacts);
      const what = `${viewport.width} × ${viewport.height}${touch ? ' with touch' : ''}`;
      expect(facts.arrangement, what).toBe(arrangement);
      expect(facts.Label9.text, what).toBe('monoenergetisch');
      for (const [caption, value] of [['Label1', 'Label8'], ['Label2', 'Label9']]) {
        expect(meet(facts[caption], facts[value]), `${what}: ${caption} and ${value} apart`).toBe(false);
        for (const bar of ['ScrollBar1', 'ScrollBar2', 'ScrollBar3']) {
          expect(meet(facts[value], facts[bar]), `${what}: ${value} off ${bar}`).toBe(false);
        }
      }
      if (arrangement !== 'window') {
        for (const id of ['Label1', 'Label8', 'Label2', 'Label9']) {
          expect(facts[id].fontSize, `${what}: ${id} in the page's 13 pixels`).toBe(13);
        }
      }
      // A shorter value moves nothing: the bars stay under a finger that drags them.
      await page.locator('#ScrollBar2').press('End');
      await expect(page.locator('#Label9')).toHaveText(/^[0-9]+,[0-9] %$/);
      const changed = await page.evaluate(captionFacts);
      for (const id of ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'Label2']) {
        expect(changed[id], `${what}: ${id} stays`).toEqual(facts[id]);
      }
      await page.close();
    }
  });
