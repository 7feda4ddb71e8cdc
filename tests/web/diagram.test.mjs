// The diagram in the page: opened from the address or the drawing area's menu, beside the
// simulation where there is room and over the drawing area where there is not, following
// the controls, saying the core's sentence and saving the program's table.
import { readFile } from 'node:fs/promises';

import AxeBuilder from '@axe-core/playwright';

import {
  expect, kCommaCsvName, kSpreadsheetCsvName, openMenu, programTable, query, replaceDiagramRequest, test,
} from './fixtures.mjs';

const kExample = { magnetfeld: 630, dispersion: 239, gradient: 'ein', target: 650 };

// What the sentence must say, worked out from the program's table: both widths at the
// current position and the largest along the axis, in the page's German number format.
function expectedSentence(settings, axis) {
  const rows = programTable(settings, axis).slice(1).map((row) => row.split(','));
  const position = axis === 'magnetfeld' ? settings.magnetfeld : settings.dispersion;
  // The sentence writes the value as the axis's labels do: the field scale as the table has
  // it, the dispersion with one decimal, where the table has as many as keep its rows apart.
  const words = (cell) => (axis === 'magnetfeld'
    ? `Feldskala ${cell.replace('.', ',')}`
    : `Geschwindigkeitsdispersion ${Number(cell).toFixed(1).replace('.', ',')} %`);
  const width = (cell) => (cell === '' ? 'kein Treffer' : `${cell} Pixel`);
  const widest = (column) => {
    let best = null;
    for (const row of rows) {
      if (row[column] !== '' && (best === null || Number(row[column]) > Number(best[column]))) {
        best = row;
      }
    }
    return best ? `${best[column]} Pixel bei ${words(best[1])}` : 'kein Treffer';
  };
  const row = rows.find((candidate) => Number(candidate[0]) === position);
  return `Fleckbreite bei ${words(row[1])}: mit Gradient ${width(row[3])}, ohne Gradient `
    + `${width(row[5])}. Größte Fleckbreite entlang der Achse: mit Gradient ${widest(3)}, ohne Gradient ${widest(5)}.`;
}

function whenIdle(page) {
  return page.evaluate(() => window.umlenkmagnet.diagram.whenIdle());
}

// The diagram's table as "Daten speichern …" saves it, comma-separated.
async function savedCommaTable(page) {
  await page.locator('#diagramCsvKind').selectOption({ label: kCommaCsvName });
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Daten speichern …' }).click();
  return (await readFile(await (await download).path())).toString('utf8');
}

async function boxOf(page, selector) {
  return page.locator(selector).evaluate((element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return { left, top, right, bottom };
  });
}

async function expectNoSidewaysScroll(page) {
  expect(await page.evaluate(() => document.scrollingElement.scrollWidth <= window.innerWidth)).toBe(true);
}

test('opens from the address beside the simulation and says the core\'s sentence', async ({ page, openPage }) => {
  await openPage(`${query(kExample)}&achse=dispersion`);
  await expect(page.locator('#diagramPanel')).toBeVisible();
  await whenIdle(page);
  await expect(page.locator('#diagramSentence')).toHaveText(expectedSentence(kExample, 'dispersion'));
  expect(await page.locator('#diagramSentence').textContent()).toContain('mit Gradient 6 Pixel, ohne Gradient 31 Pixel');
  await expect(page.locator('#diagramCanvas')).toHaveAttribute('aria-describedby', 'diagramSentence');
  const panel = await boxOf(page, '#diagramPanel');
  const layout = await boxOf(page, '#Form1');
  expect(panel.left).toBeGreaterThanOrEqual(layout.right - 1);
  expect(panel.right).toBeLessThanOrEqual(1280 + 1);
  await expectNoSidewaysScroll(page);
  await expect(page).toHaveURL(/achse=dispersion/);
  const audit = await new AxeBuilder({ page }).include('#diagramPanel').analyze();
  expect(audit.violations.filter((violation) => ['serious', 'critical'].includes(violation.impact))
    .map((violation) => violation.id)).toEqual([]);
});

test('opens from the menu, follows the axis and the sliders, and closes', async ({ page, openPage }) => {
  await openPage(query(kExample));
  await expect(page.locator('#diagramPanel')).toBeHidden();
  await openMenu(page);
  await page.getByRole('menuitem', { name: 'Diagramm …' }).click();
  await expect(page.locator('#diagramPanel')).toBeVisible();
  await page.locator('#diagramAxis').selectOption('magnetfeld');
  await expect(page).toHaveURL(/achse=magnetfeld/);
  // A burst of field changes and a gradient switch: the diagram ends with the last settings.
  await page.evaluate(() => {
    const bar = document.getElementById('ScrollBar1');
    for (let value = 600; value <= 640; value += 4) {
      bar.value = String(value);
      bar.dispatchEvent(new Event('input', { bubbles: true }));
    }
    document.getElementById('RadioButton2').click();
  });
  await whenIdle(page);
  const last = { ...kExample, magnetfeld: 640, gradient: 'aus' };
  await expect(page.locator('#diagramSentence')).toHaveText(expectedSentence(last, 'magnetfeld'));
  await page.locator('#ScrollBar3').evaluate((bar) => {
    bar.value = '600';
    bar.dispatchEvent(new Event('input', { bubbles: true }));
  });
  await whenIdle(page);
  await expect(page.locator('#diagramSentence')).toHaveText(expectedSentence({ ...last, target: 600 }, 'magnetfeld'));
  await page.getByRole('button', { name: 'Schließen' }).click();
  await expect(page.locator('#diagramPanel')).toBeHidden();
  await expect(page).not.toHaveURL(/achse=/);
});

test('saves the table the program writes', async ({ page, openPage }) => {
  await openPage(`${query(kExample)}&achse=dispersion`);
  await whenIdle(page);
  const tables = {};
  for (const [kind, label] of [['komma', kCommaCsvName], ['semikolon', kSpreadsheetCsvName]]) {
    await page.locator('#diagramCsvKind').selectOption({ label });
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Daten speichern …' }).click();
    tables[kind] = (await readFile(await (await download).path())).toString('utf8');
  }
  expect(tables.komma).toBe(`${programTable(kExample, 'dispersion').join('\n')}\n`);
  expect(tables.semikolon).toContain('\n239;7,97;5;6;5;31\n');
});

// The curves come from a worker with a core of its own; where no worker starts, or its core
// fails, the page computes them in slices on its own thread: the same curves either way, the
// program's, also where a newer request replaced the one being computed.
for (const { name, prepare, workers } of [
  { name: 'in a worker', prepare: () => {}, workers: 1 },
  {
    name: 'in slices where no worker starts',
    prepare: () => {
      delete window.Worker;
    },
    workers: 0,
  },
  {
    name: 'in slices once the worker fails',
    prepare: () => {
      window.Worker = class extends window.Worker {
        constructor() {
          super(URL.createObjectURL(new Blob(['throw new Error("no core here");'])));
        }
      };
    },
    workers: 0,
  },
]) {
  test(`computes the program's curves ${name}`, async ({ page, openPage }) => {
    await page.addInitScript(prepare);
    await openPage(`${query({ ...kExample, dispersion: 100 })}&achse=magnetfeld`);
    await page.evaluate(replaceDiagramRequest, kExample.dispersion);
    await expect(page.locator('#diagramSentence')).toHaveText(expectedSentence(kExample, 'magnetfeld'));
    expect(await savedCommaTable(page)).toBe(`${programTable(kExample, 'magnetfeld').join('\n')}\n`);
    await expect.poll(() => page.workers().length).toBe(workers);
  });
}

// Settings that change and change back before the curves in between come keep the curves
// shown: the answer for the settings in between must not show as theirs.
test('keeps its curves where the settings change and change back at once', async ({ page, openPage }) => {
  await openPage(`${query(kExample)}&achse=dispersion`);
  await whenIdle(page);
  await page.evaluate(() => {
    const bar = document.getElementById('ScrollBar1');
    for (const value of [Number(bar.value) - 200, Number(bar.value)]) {
      bar.value = String(value);
      bar.dispatchEvent(new Event('input', { bubbles: true }));
    }
  });
  // Time enough for the curves in between to be computed and answered many times over.
  await page.waitForTimeout(1500);
  await whenIdle(page);
  expect(await savedCommaTable(page)).toBe(`${programTable(kExample, 'dispersion').join('\n')}\n`);
});

// A page whose diagram stays closed leaves its worker unstarted: the worker's core would take
// as much memory as the page's own.
test('starts its worker only once the diagram opens', async ({ page, openPage }) => {
  await openPage(query(kExample));
  await page.locator('#Button1').click();
  await page.waitForTimeout(500);
  expect(page.workers()).toHaveLength(0);
  await chooseFromMenu(page, 'Diagramm …');
  await expect.poll(() => page.workers().length).toBe(1);
});

// How many pixels of the diagram's canvas have the comparison's orange.
function orangePixels(page) {
  return page.locator('#diagramCanvas').evaluate((canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      count += data[i] === 230 && data[i + 1] === 159 && data[i + 2] === 0 ? 1 : 0;
    }
    return count;
  });
}

// Chooses an item of the drawing area's menu while the diagram shows beside the simulation,
// which shrinks the drawing area: the right click goes near its top left corner.
async function chooseFromMenu(page, item) {
  await page.locator('#PaintBox1').click({ button: 'right', position: { x: 40, y: 40 } });
  await page.getByRole('menuitem', { name: item }).click();
}

// The lesson: "Beispiel" held, then the gradient switched off. The diagram takes the
// comparison from the model when it is held or cleared, shows it in the tracks' orange,
// says the held setting, and names its files after what it shows.
test('shows the held comparison in orange and names its files after what it shows', async ({ page, openPage }) => {
  await openPage(`${query(kExample)}&achse=dispersion`);
  await whenIdle(page);
  expect(await orangePixels(page)).toBe(0);
  const held = ' Vergleich: Fleckbreite bei Geschwindigkeitsdispersion 8,0 % mit Gradient 6 Pixel.';
  await chooseFromMenu(page, 'Zum Vergleich festhalten');
  await whenIdle(page);
  await expect(page.locator('#diagramSentence')).toHaveText(`${expectedSentence(kExample, 'dispersion')}${held}`);
  const uniform = { ...kExample, gradient: 'aus' };
  await page.locator('#RadioButton2').click();
  await whenIdle(page);
  await expect(page.locator('#diagramSentence')).toHaveText(`${expectedSentence(uniform, 'dispersion')}${held}`);
  expect(await orangePixels(page)).toBeGreaterThan(200);
  const names = [];
  for (const button of ['#diagramSavePicture', '#diagramSaveData']) {
    const download = page.waitForEvent('download');
    await page.locator(button).click();
    names.push((await download).suggestedFilename());
  }
  expect(names).toEqual(['diagramm_dispersion_magnetfeld630_target650_vergleich-gradient-ein.png',
    'diagramm_dispersion_magnetfeld630_target650.csv']);
  await chooseFromMenu(page, 'Vergleich löschen');
  await whenIdle(page);
  await expect(page.locator('#diagramSentence')).toHaveText(expectedSentence(uniform, 'dispersion'));
  expect(await orangePixels(page)).toBe(0);
});

test('lies over the drawing area where the screen has no room, with a way back', async ({ openInContext }) => {
  const page = await openInContext({ viewport: { width: 900, height: 500 }, locale: 'de-DE' },
    `${query(kExample)}&achse=dispersion`);
  await expect(page.locator('#diagramPanel')).toHaveAttribute('data-place', 'over');
  const panel = await boxOf(page, '#diagramPanel');
  const area = await boxOf(page, '#PaintBox1');
  expect(panel.left).toBeGreaterThanOrEqual(area.left - 1);
  expect(panel.right).toBeLessThanOrEqual(area.right + 1);
  await expectNoSidewaysScroll(page);
  await page.getByRole('button', { name: 'Zurück' }).first().click();
  await expect(page.locator('#diagramPanel')).toBeHidden();
});

test('a wrong axis in the address gets a notice and opens no diagram', async ({ page, openPage }) => {
  await openPage('?achse=target');
  await expect(page.locator('#noticeLines')).toHaveText('achse »target«: unbekannter Wert. Erlaubt: »magnetfeld« oder »dispersion«.');
  await expect(page.locator('#diagramPanel')).toBeHidden();
});
