// The page on paper: Chromium's print to PDF on A4, upright and across, within a browser's
// usual margins, from a phone's arrangement and from the window's. Every setting's value and
// the read-out at the target stand in the PDF as text, on one page, and nothing that is
// printed reaches beyond the page's printable area; an open diagram is printed whole.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { expect, test } from './fixtures.mjs';

// The margins of Firefox's print dialog, the widest among the browsers' usual ones.
const kMargin = '12.7mm';
const kMarginPoints = (12.7 / 25.4) * 72;
const kLesson = '?magnetfeld=600&dispersion=239&gradient=aus&vergleich=magnetfeld:630,gradient:ein&achse=dispersion';
const kScreens = [
  { name: 'a desktop', options: { viewport: { width: 1280, height: 800 } } },
  { name: 'a phone held upright', options: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true } },
  { name: 'a tablet held across', options: { viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true } },
];

// The PDF's pages and its words with their boxes, in points.
function printed(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'umlenkmagnet-print-'));
  try {
    const file = join(folder, 'page.pdf');
    writeFileSync(file, pdf);
    const layout = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' });
    const pages = [...layout.matchAll(/<page width="([\d.]+)" height="([\d.]+)">/g)]
      .map((match) => ({ width: Number(match[1]), height: Number(match[2]) }));
    const words = [...layout.matchAll(/<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)<\/word>/g)]
      .map((match) => ({ left: Number(match[1]), top: Number(match[2]), right: Number(match[3]), bottom: Number(match[4]), text: match[5] }));
    return { pages, words, text: words.map((word) => word.text).join(' ') };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// Runs in the page with the print style applied to a viewport of the printable area: the
// parts that lie beyond it.
function beyondPrintableArea(ids) {
  const root = document.documentElement;
  return ids.filter((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.left < -0.5 || box.top < -0.5 || box.right > root.clientWidth + 0.5 || box.bottom > root.clientHeight + 0.5;
  });
}

for (const { name, options } of kScreens) {
  test(`printed from ${name} on A4, upright and across, with the diagram and without it`, async ({ openInContext }) => {
    const page = await openInContext({ ...options, locale: 'de-DE' }, kLesson);
    await page.evaluate(() => window.umlenkmagnet.diagram.whenIdle());
    const values = await page.evaluate(() => ['Label8', 'Label9', 'Label10', 'Label7Lines', 'Label7ComparisonLines']
      .flatMap((id) => document.getElementById(id).textContent.split('\n')));
    expect(values).toContain('0,600');
    expect(values).toContain('Fleckbreite: 6 px');
    for (const diagram of [true, false]) {
      if (!diagram) {
        await page.locator('#diagramClose').click();
      }
      for (const landscape of [false, true]) {
        const what = `${landscape ? 'across' : 'upright'}, ${diagram ? 'with' : 'without'} the diagram`;
        const { pages, words, text } = printed(await page.pdf({
          format: 'A4', landscape, margin: { top: kMargin, right: kMargin, bottom: kMargin, left: kMargin },
        }));
        expect(pages.length, `${what}: one page`).toBe(1);
        for (const value of values) {
          expect(text, `${what}: "${value}" printed`).toContain(value);
        }
        for (const word of words) {
          expect(word.left, `${what}: "${word.text}" on the page`).toBeGreaterThanOrEqual(kMarginPoints - 0.5);
          expect(word.right, `${what}: "${word.text}" on the page`).toBeLessThanOrEqual(pages[0].width - kMarginPoints + 0.5);
          expect(word.bottom, `${what}: "${word.text}" on the page`).toBeLessThanOrEqual(pages[0].height - kMarginPoints + 0.5);
        }
        // The drawing area and the diagram are pictures, which the PDF's text does not show:
        // laid out for print on the printable area, they lie within it.
        const printable = landscape ? { width: 1026, height: 697 } : { width: 697, height: 1026 };
        await page.setViewportSize(printable);
        await page.emulateMedia({ media: 'print' });
        expect(await page.evaluate(beyondPrintableArea, ['PaintBox1', 'Panel1', 'diagramCanvas']), what).toEqual([]);
        expect(await page.locator('#Label1').evaluate((label) => getComputedStyle(label).color), `${what}: dark text`)
          .toBe('rgb(0, 0, 0)');
        await page.emulateMedia({ media: null });
        await page.setViewportSize(options.viewport);
      }
    }
  });
}
