// The page on paper: Chromium's print to PDF on A4, upright and across, with a browser's
// usual margins asked for, from a phone's arrangement and from the window's. The worksheet
// stands on one page: its title, the line for name and date, every setting with its value,
// the read-out at the target, the legend and the notes as text, no word within the sheet's
// margins, what is printed covering at least 70 % of the sheet, and every block in the
// print style where the core places it, its lines in dark text within it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { PNG } from 'pngjs';

import { expect, test } from './fixtures.mjs';

// The margins of Firefox's print dialog, the widest among the browsers' usual ones.
const kMargin = '12.7mm';
const kMarginPoints = (12.7 / 25.4) * 72;
// The worksheet's own margins, which the core gives and the sheet keeps whatever the browser asks.
const kSheetMargin = 15;
const kLesson = '?magnetfeld=600&dispersion=239&gradient=aus&vergleich=magnetfeld:630,gradient:ein&achse=dispersion';
const kScreens = [
  { name: 'a desktop', options: { viewport: { width: 1280, height: 800 } } },
  { name: 'a phone held upright', options: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true } },
  { name: 'a tablet held across', options: { viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true } },
];

const kPointsPerMillimetre = 72 / 25.4;

// The share of the page's width and height that holds anything printed: the box around
// every pixel darker than white on a grey picture of the page at 20 dpi.
function printedShare(file) {
  const picture = PNG.sync.read(execFileSync('pdftoppm', ['-r', '20', '-gray', '-png', '-singlefile', file]));
  let [left, top, right, bottom] = [picture.width, picture.height, -1, -1];
  for (let y = 0; y < picture.height; y += 1) {
    for (let x = 0; x < picture.width; x += 1) {
      if (picture.data[4 * (y * picture.width + x)] < 0xf0) {
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
      }
    }
  }
  return right < 0 ? 0 : ((right - left + 1) / picture.width) * ((bottom - top + 1) / picture.height);
}

// The PDF's pages, its words with their boxes, in points, and the share of the page printed.
function printed(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'umlenkmagnet-print-'));
  try {
    const file = join(folder, 'page.pdf');
    writeFileSync(file, pdf);
    const share = printedShare(file);
    const layout = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' });
    const pages = [...layout.matchAll(/<page width="([\d.]+)" height="([\d.]+)">/g)]
      .map((match) => ({ width: Number(match[1]), height: Number(match[2]) }));
    const words = [...layout.matchAll(/<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)<\/word>/g)]
      .map((match) => ({ left: Number(match[1]), top: Number(match[2]), right: Number(match[3]), bottom: Number(match[4]), text: match[5] }));
    return {
      pages, words, share, text: words.map((word) => word.text).join(' '),
    };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// Runs in the page with the print style applied: each block of the sheet shown, where the
// core placed it in millimetres, whether it lies inside the sheet's margins, its text is
// black and each of its lines fits its width.
function worksheetBlocks(margin) {
  const millimetre = 96 / 25.4;
  const sheet = [...document.querySelectorAll('.worksheet-sheet')].find((shown) => shown.offsetWidth > 0);
  const corner = sheet.getBoundingClientRect();
  const [width, height] = [corner.width / millimetre, corner.height / millimetre];
  return [...sheet.querySelectorAll('.worksheet-block')].map((block) => {
    const box = block.getBoundingClientRect();
    const [left, top] = [(box.left - corner.left) / millimetre, (box.top - corner.top) / millimetre];
    const [right, bottom] = [left + box.width / millimetre, top + box.height / millimetre];
    return {
      name: block.className,
      inside: left >= margin - 0.01 && top >= margin - 0.01 && right <= width - margin + 0.01
        && bottom <= height - margin + 0.01,
      colour: getComputedStyle(block).color,
      overflowing: [...block.querySelectorAll('p')].filter((line) => line.scrollWidth > block.clientWidth + 0.5)
        .map((line) => line.textContent),
    };
  });
}

// The texts that the sheet must show, from the page's own controls: the title, the name
// and date line's words, each setting's caption and value, the read-out at the target, the
// legend's words and the notes' heading.
function expectedTexts(decimalSeparator) {
  const text = (id) => document.getElementById(id).textContent.trim();
  const checked = document.getElementById('RadioButton1').checked ? 'RadioButton1Caption' : 'RadioButton2Caption';
  const { edition } = window.umlenkmagnet;
  return [
    document.querySelector('h1').textContent, 'Name:', 'Datum:', 'Notizen', 'Am Target',
    `${text('Label1')}: ${text('Label8')}`, `${text('Label2')}: ${text('Label9')}`,
    `${text('Label3')}: ${text(checked)}`, `${text('Label4')}: ${text('Label10')}`,
    ...['Label7Lines', 'Label7ComparisonLines'].flatMap((id) => text(id).split('\n')),
    ...edition.legendBox(decimalSeparator).lines.flatMap((line) => line.split(' ')),
  ].filter((line) => line.length > 0);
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
        const {
          pages, words, share, text,
        } = printed(await page.pdf({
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
          const sheetMargin = kSheetMargin * kPointsPerMillimetre - 0.5;
          const inside = word.left >= sheetMargin && word.top >= sheetMargin
            && word.right <= pages[0].width - sheetMargin && word.bottom <= pages[0].height - sheetMargin;
          expect(inside, `${what}: "${word.text}" inside the sheet's margins`).toBe(true);
        }
        // Under de-DE the page writes a decimal comma.
        for (const line of await page.evaluate(expectedTexts, ',')) {
          expect(text, `${what}: "${line}" printed`).toContain(line.split(/\s+/).join(' '));
        }
        expect(share, `${what}: the printed share of the sheet`).toBeGreaterThanOrEqual(0.7);
        // The sheet that was printed, laid out for print once more on a viewport of the paper.
        await page.setViewportSize(landscape ? { width: 1123, height: 794 } : { width: 794, height: 1123 });
        await page.emulateMedia({ media: 'print' });
        const blocks = await page.evaluate(worksheetBlocks, kSheetMargin);
        expect(blocks.map((block) => block.name.replace('worksheet-block worksheet-', '')), what).toEqual(
          ['title', 'nameAndDate', 'picture', 'settings', 'atTarget', 'legend', ...(diagram ? ['diagram'] : []), 'notes'],
        );
        for (const block of blocks) {
          expect(block, `${what}: ${block.name}`).toEqual({
            name: block.name, inside: true, colour: 'rgb(0, 0, 0)', overflowing: [],
          });
        }
        await page.emulateMedia({ media: null });
        await page.setViewportSize(options.viewport);
      }
    }
  });
}

// Runs in the page with the print style applied: the lines of the electrons' table on the
// sheet shown that are wider than their cells or reach out of the table.
function electronsCellsOverflowing() {
  const sheet = [...document.querySelectorAll('.worksheet-sheet')].find((shown) => shown.offsetWidth > 0);
  const table = sheet.querySelector('.worksheet-electrons');
  const outline = table.getBoundingClientRect();
  return [...table.querySelectorAll('.worksheet-cell')].filter((line) => {
    const box = line.getBoundingClientRect();
    return box.left < outline.left - 0.5 || box.right > outline.right + 0.5 || box.bottom > outline.bottom + 0.5
      || line.scrollWidth > line.clientWidth + 0.5;
  }).map((line) => line.textContent);
}

test('printed with the electrons\' panel open, the sheet carries its table, on one page upright and across', async ({ openInContext }) => {
  const page = await openInContext({ viewport: { width: 1280, height: 800 }, locale: 'de-DE' }, kLesson);
  await page.locator('#diagramClose').click();
  await page.evaluate(() => window.umlenkmagnet.physics.electrons());
  await expect(page.locator('#electronsPanel')).toBeVisible();
  // The panel's own headings and figures, each word apart, as a cell may break between its
  // words; the lines under the table whole.
  const words = (await page.locator('#electronsTable th, #electronsTable td').allTextContents())
    .flatMap((cell) => cell.split(' '));
  const footer = await page.locator('#electronsFooter li').allTextContents();
  expect(words.length).toBeGreaterThanOrEqual(6 * 9);
  expect(words).toContain('4,97');
  expect(footer.length).toBeGreaterThanOrEqual(2);
  for (const landscape of [false, true]) {
    const what = landscape ? 'across' : 'upright';
    const { pages, text, share } = printed(await page.pdf({
      format: 'A4', landscape, margin: { top: kMargin, right: kMargin, bottom: kMargin, left: kMargin },
    }));
    expect(pages.length, `${what}: one page`).toBe(1);
    expect(share, `${what}: the printed share of the sheet`).toBeGreaterThanOrEqual(0.7);
    for (const word of ['Elektronen', ...words, ...footer]) {
      expect(text, `${what}: "${word}" printed`).toContain(word);
    }
    await page.setViewportSize(landscape ? { width: 1123, height: 794 } : { width: 794, height: 1123 });
    await page.emulateMedia({ media: 'print' });
    const blocks = await page.evaluate(worksheetBlocks, kSheetMargin);
    expect(blocks.map((block) => block.name.replace('worksheet-block worksheet-', '')), what).toEqual(
      ['title', 'nameAndDate', 'picture', 'settings', 'atTarget', 'legend', 'electrons', 'notes'],
    );
    for (const block of blocks) {
      expect(block, `${what}: ${block.name}`).toEqual({
        name: block.name, inside: true, colour: 'rgb(0, 0, 0)', overflowing: [],
      });
    }
    expect(await page.evaluate(electronsCellsOverflowing), what).toEqual([]);
    await page.emulateMedia({ media: null });
    await page.setViewportSize({ width: 1280, height: 800 });
  }
});
