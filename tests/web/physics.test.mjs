// The physics' views in the page: the electrons' table against the program's --elektronen,
// its save in both kinds of CSV, the field probe at pixels whose field the rule gives, the
// motion's dots on the tracks and its steps, no animation frame while it stands still, a run
// that stops it, "Die Physik dahinter", and no view over a control.
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';

import {
  expect, kCommaCsvName, kSpreadsheetCsvName, openMenu, test,
} from './fixtures.mjs';

const kExample = '?magnetfeld=630&dispersion=239&gradient=ein&target=650';
const kExampleArguments = ['--magnetfeld', '630', '--dispersion', '239', '--gradient', 'ein', '--target', '650'];

// The program's electrons' table for the example, as CSV of the kind given.
function programElectrons(spreadsheet) {
  return execFileSync(process.env.UMLENKMAGNET_EXECUTABLE,
    [...kExampleArguments, ...(spreadsheet ? ['--semikolon'] : []), '--elektronen', '-'],
    { stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, LC_ALL: spreadsheet ? 'de_DE.UTF-8' : 'C.UTF-8' } })
    .toString('utf8');
}

async function chooseFromMenu(page, name) {
  await openMenu(page);
  const menu = page.locator('#drawingAreaMenu');
  await menu.getByRole('menuitem', { name, exact: true }).or(menu.getByRole('menuitemcheckbox', { name, exact: true })).click();
}

// A figure of the program's CSV as the table writes it: with as many decimals as the cell
// has, and a comma.
function asCell(value, cell) {
  const decimals = cell.includes(',') ? cell.length - cell.indexOf(',') - 1 : 0;
  return Number(value).toFixed(decimals).replace('.', ',');
}

// The drawing area's pixel under a point of the page, and the page's point of a pixel's centre.
async function pagePointOf(page, pixel) {
  const box = await page.locator('#PaintBox1').boundingBox();
  return {
    x: box.x + ((pixel.x + 0.5) * box.width) / 720,
    y: box.y + ((pixel.y + 0.5) * box.height) / 680,
  };
}

async function probeLines(page) {
  return (await page.locator('#probeLines').textContent()).split('\n');
}

// Whether the probe's lines leave the cross's centre, the point measured, uncovered.
async function linesLeaveThePoint(page) {
  return page.evaluate(() => {
    const cross = document.getElementById('probeCross').getBoundingClientRect();
    const lines = document.getElementById('probeLines').getBoundingClientRect();
    const x = cross.left + cross.width / 2;
    const y = cross.top + cross.height / 2;
    return !(x >= lines.left && x <= lines.right && y >= lines.top && y <= lines.bottom);
  });
}

test('the electrons\' table is a table of the program\'s figures and follows every run', async ({ page, openPage }) => {
  await openPage(kExample);
  await chooseFromMenu(page, 'Elektronen');
  const table = page.getByRole('table');
  await expect(table).toBeVisible();
  await expect(table.getByRole('columnheader')).toHaveCount(9);
  await expect(table.getByRole('rowheader')).toHaveCount(5);
  const rows = await table.locator('tbody tr').evaluateAll((elements) => elements.map(
    (row) => [...row.cells].map((cell) => cell.textContent),
  ));
  const program = programElectrons(false).trim().split('\n').slice(1).map((line) => line.split(','));
  expect(rows).toHaveLength(5);
  rows.forEach((cells, i) => {
    expect(cells.map((cell, column) => (column === 0 || column === 4 ? program[i][column] : asCell(program[i][column], cell))))
      .toEqual(cells);
  });
  expect(rows[0][3]).toBe('4,97');
  expect(rows[4][3]).toBe('7,03');
  await expect(page.locator('#electronsFooter li')).toHaveText(
    ['Feld in der Magnetmitte: 0,41 T', 'Fleckbreite: 3,0 mm', 'Target unter der Eintrittslinie: 141,0 mm'],
  );
  await expect(page.locator('#colourBarLightest')).toHaveText(/^0,\d\d T$/);

  // The field a step stronger bends the slowest electron elsewhere; the gradient off makes the
  // colour bar's ends one field.
  await page.locator('#ScrollBar1').press('ArrowRight');
  await expect(table.locator('tbody tr').first().locator('td').nth(6)).not.toHaveText(rows[0][6]);
  await page.locator('#RadioButton2').check();
  await expect(page.locator('#colourBarDarkest')).toHaveText(await page.locator('#colourBarLightest').textContent());
});

test('"Elektronen speichern …" saves the program\'s table in both kinds of CSV', async ({ page, openPage }) => {
  await openPage(kExample);
  for (const [kind, spreadsheet] of [[kCommaCsvName, false], [kSpreadsheetCsvName, true]]) {
    await chooseFromMenu(page, 'Elektronen speichern …');
    const choice = page.getByRole('dialog', { name: 'Elektronen speichern' });
    const download = page.waitForEvent('download');
    await choice.getByRole('button', { name: kind, exact: true }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe('elektronen_magnetfeld630_dispersion239_gradient-ein_target650.csv');
    expect((await readFile(await saved.path())).toString('utf8')).toBe(programElectrons(spreadsheet));
  }
  // The tracks' question keeps its own title.
  await chooseFromMenu(page, 'Bahnen speichern …');
  await expect(page.getByRole('dialog', { name: 'Bahnen speichern' })).toBeVisible();
});

// Pixels whose field the field strength rule gives at the example: the magnet's centre
// (grey 135), white beside the magnet and the entry arrow, with the gradient on and off.
const kProbeCases = [
  { pixel: { x: 507, y: 212 }, gradient: 'ein', lines: ['Grauwert 135', 'B = 2,837 (Modell) = 0,41 T', 'r = 106 px = 5,3 cm (Elektron 3)'] },
  { pixel: { x: 507, y: 212 }, gradient: 'aus', lines: ['gleichförmiges Feld', 'B = 4,098 (Modell) = 0,59 T', 'r = 73 px = 3,7 cm (Elektron 3)'] },
  { pixel: { x: 100, y: 100 }, gradient: 'ein', lines: ['kein Feld'] },
  { pixel: { x: 20, y: 360 }, gradient: 'ein', lines: [/^Pfeil: auch hier wirkt ein Feld$/, /^B = /, /^r = /] },
];

test('the probe says the field at the pixel under the mouse, beside it, and the arrow keys move it', async ({ page, openPage }) => {
  await openPage(kExample);
  await chooseFromMenu(page, 'Feldsonde');
  await expect(page.locator('#probeCross')).toBeFocused();
  for (const { pixel, gradient, lines } of kProbeCases) {
    await page.locator(gradient === 'ein' ? '#RadioButton1' : '#RadioButton2').check();
    const point = await pagePointOf(page, pixel);
    await page.mouse.move(point.x, point.y);
    const shown = await probeLines(page);
    expect(shown).toHaveLength(lines.length);
    lines.forEach((line, i) => (typeof line === 'string' ? expect(shown[i]).toBe(line) : expect(shown[i]).toMatch(line)));
    expect(await linesLeaveThePoint(page)).toBe(true);
  }
  // Moves of a pixel at a time, under the cross itself, carry it along.
  const start = await pagePointOf(page, { x: 300, y: 500 });
  const step = (await page.locator('#PaintBox1').boundingBox()).width / 720;
  await page.mouse.move(start.x, start.y);
  let last = await page.locator('#probeCross').boundingBox();
  for (let i = 1; i <= 5; i += 1) {
    await page.mouse.move(start.x + i * step, start.y);
    const cross = await page.locator('#probeCross').boundingBox();
    expect(cross.x - last.x).toBeCloseTo(step, 3);
    last = cross;
  }
  // Near each corner the lines go where there is room, never over the point.
  for (const pixel of [{ x: 715, y: 5 }, { x: 5, y: 675 }, { x: 715, y: 675 }]) {
    const point = await pagePointOf(page, pixel);
    await page.mouse.move(point.x, point.y);
    expect(await linesLeaveThePoint(page)).toBe(true);
  }
  // By keyboard: from the centre a pixel to the right is grey 135 or one lighter or darker, a
  // big step up ten pixels nearer the magnet's top corner.
  await page.locator('#RadioButton1').check();
  const centre = await pagePointOf(page, { x: 507, y: 212 });
  await page.mouse.move(centre.x, centre.y);
  await page.locator('#probeCross').focus();
  const before = await page.locator('#probeCross').boundingBox();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Shift+ArrowUp');
  const after = await page.locator('#probeCross').boundingBox();
  const pixelWidth = (await page.locator('#PaintBox1').boundingBox()).width / 720;
  expect(after.x - before.x).toBeCloseTo(pixelWidth, 3);
  expect(before.y - after.y).toBeCloseTo(10 * pixelWidth, 3);
  const expected = await page.evaluate(() => {
    const { core, edition } = window.umlenkmagnet;
    return core.probeLines(edition, 508, 202, { ...edition.shownSettings() }, ',');
  });
  expect(await probeLines(page)).toEqual(expected);
});

test('on a phone a tap and a drag place the probe, and a long press still opens the menu', async ({ openInContext }) => {
  const page = await openInContext({
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, locale: 'de-DE',
  }, kExample);
  await page.evaluate(() => window.umlenkmagnet.physics.probe());
  const point = await pagePointOf(page, { x: 507, y: 212 });
  await page.touchscreen.tap(point.x, point.y);
  expect((await probeLines(page))[0]).toBe('Grauwert 135');
  const white = await pagePointOf(page, { x: 100, y: 100 });
  await page.touchscreen.tap(white.x, white.y);
  expect(await probeLines(page)).toEqual(['kein Feld']);
  const box = await page.locator('#PaintBox1').boundingBox();
  await page.locator('#PaintBox1').dispatchEvent('pointerdown', {
    pointerType: 'touch', clientX: box.x + 5, clientY: box.y + 5, button: 0, isPrimary: true,
  });
  await page.waitForTimeout(800);
  await expect(page.locator('#drawingAreaMenu')).toBeVisible();
});

// Counts the animation frames the page asks for.
async function countFrames(page) {
  await page.evaluate(() => {
    const ask = window.requestAnimationFrame.bind(window);
    window.framesAsked = 0;
    window.requestAnimationFrame = (callback) => {
      window.framesAsked += 1;
      return ask(callback);
    };
  });
}

// The colour of the motion's layer inside a dot at a drawing-area pixel, beside its number:
// four pixels to the left of the pixel's centre, [r, g, b, a].
async function layerColourAt(page, pixel) {
  return page.evaluate(({ x, y }) => {
    const layer = document.getElementById('motionLayer');
    const scale = layer.width / 720;
    return [...layer.getContext('2d').getImageData(Math.floor((x - 3.5) * scale), Math.floor((y + 0.5) * scale), 1, 1).data];
  }, pixel);
}

const kDotColour = [139, 0, 139, 255];

test('the motion opens paused where less motion is preferred, steps by the core\'s time and asks for no frame while still', async ({ page, openPage }) => {
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await openPage(kExample);
  await countFrames(page);
  await chooseFromMenu(page, 'Bewegung');
  const bar = page.getByRole('toolbar', { name: 'Bewegung' });
  await expect(bar).toBeVisible();
  await expect(bar.getByRole('combobox')).toHaveValue('1');
  expect(await bar.getByRole('combobox').locator('option').allTextContents()).toEqual(['¼×', '½×', '1×']);
  const state = () => page.evaluate(() => window.umlenkmagnet.physics.motionState());
  expect(await state()).toEqual({ time: 0, playing: false, open: true });
  await expect(page.locator('#motionTime')).toHaveText('0,00 ns');
  const framesBefore = await page.evaluate(() => window.framesAsked);
  await page.waitForTimeout(500);
  expect(await page.evaluate(() => window.framesAsked)).toBe(framesBefore);
  // All five start together at the entry's pixel.
  expect(await layerColourAt(page, { x: 41, y: 360 })).toEqual(kDotColour);

  // One step of 0,02 ns: at nearly the speed of light about 6 mm, twelve pixels along the
  // entry line, (41, 360) + 11.95 for the middle electron, 11.93 for the slowest.
  await bar.getByRole('button', { name: 'Schritt vor' }).click();
  expect((await state()).time).toBeCloseTo(0.02, 12);
  await expect(page.locator('#motionTime')).toHaveText('0,02 ns');
  const dots = await page.evaluate(() => {
    const { core, edition } = window.umlenkmagnet;
    const motion = core.motionOf(edition);
    const pixels = [...motion.dotsAt(0.02)];
    motion.delete();
    return pixels;
  });
  expect(dots).toEqual([53, 360, 53, 360, 53, 360, 53, 360, 53, 360]);
  expect(await layerColourAt(page, { x: 53, y: 360 })).toEqual(kDotColour);
  expect(await layerColourAt(page, { x: 41, y: 360 })).not.toEqual(kDotColour);
  await bar.getByRole('button', { name: 'Schritt vor' }).click();
  await bar.getByRole('button', { name: 'Schritt zurück' }).click();
  expect((await state()).time).toBeCloseTo(0.02, 12);
  await bar.getByRole('button', { name: 'Schritt zurück' }).click();
  await bar.getByRole('button', { name: 'Schritt zurück' }).click();
  expect((await state()).time).toBe(0);
  expect(await page.evaluate(() => window.framesAsked)).toBe(framesBefore);
});

test('the motion plays when opened, its dots stay on the tracks, and a run stops it', async ({ page, openPage }) => {
  await openPage(kExample);
  await countFrames(page);
  await page.evaluate(() => window.umlenkmagnet.physics.motion());
  const state = () => page.evaluate(() => window.umlenkmagnet.physics.motionState());
  expect((await state()).playing).toBe(true);
  await expect.poll(async () => (await state()).time).toBeGreaterThan(0.1);
  await page.getByRole('button', { name: 'Pause' }).click();
  const { time } = await state();
  // At that time each dot lies on its own track, within the pixel that rounding moves it by.
  const onTracks = await page.evaluate((at) => {
    const { core, edition } = window.umlenkmagnet;
    const motion = core.motionOf(edition);
    const dots = [...motion.dotsAt(at)];
    motion.delete();
    return edition.tracks().every(({ points }, i) => {
      for (let k = 0; k < points.length; k += 2) {
        if (Math.abs(points[k] - dots[2 * i]) <= 1 && Math.abs(points[k + 1] - dots[2 * i + 1]) <= 1) {
          return true;
        }
      }
      return false;
    });
  }, time);
  expect(onTracks).toBe(true);
  const frames = await page.evaluate(() => window.framesAsked);
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => window.framesAsked)).toBe(frames);

  await page.getByRole('button', { name: 'Abspielen' }).click();
  expect((await state()).playing).toBe(true);
  await page.locator('#ScrollBar2').press('ArrowLeft');
  expect(await state()).toEqual({ time: 0, playing: false, open: true });
  const drawn = await page.evaluate(() => {
    const layer = document.getElementById('motionLayer');
    return layer.getContext('2d').getImageData(0, 0, layer.width, layer.height).data.some((value) => value !== 0);
  });
  expect(drawn).toBe(false);
});

test('"Die Physik dahinter" shows the core\'s sections, readable and reflowing on a phone', async ({ openInContext }) => {
  const page = await openInContext({
    viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, locale: 'de-DE',
  }, kExample);
  await page.evaluate(() => window.umlenkmagnet.physics.physics());
  const dialog = page.getByRole('dialog', { name: 'Die Physik dahinter' });
  await expect(dialog).toBeVisible();
  await expect(dialog.getByRole('heading', { level: 3 })).toHaveText([
    'Die Lorentzkraft', 'Der Radius der Bahn', 'Warum das ansteigende Feld bündelt',
    'Warum die Kurven im Diagramm zackig sind', 'Vom Modell zum echten Magneten',
  ]);
  await expect(dialog).toContainText('Magnetmitte (Grauwert 135) 0,41 T');
  await expect(dialog).toContainText('0,59 T');
  const sizes = await dialog.locator('p').evaluateAll((paragraphs) => paragraphs.map(
    (paragraph) => parseFloat(getComputedStyle(paragraph).fontSize),
  ));
  expect(Math.min(...sizes)).toBeGreaterThanOrEqual(14);
  const fits = await dialog.evaluate((element) => element.scrollWidth <= element.clientWidth
    && element.getBoundingClientRect().right <= document.documentElement.clientWidth);
  expect(fits).toBe(true);
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
});

// Every control of the simulation shows at its centre itself, not a view laid over it.
async function controlsUncovered(page) {
  return page.evaluate(() => [...document.querySelectorAll('#Panel1 input, #Panel2 button')].filter((control) => {
    const box = control.getBoundingClientRect();
    const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return !(found && (found === control || control.contains(found) || found.contains(control)));
  }).map((control) => control.id));
}

for (const { name, viewport, touch } of [
  { name: 'a projector', viewport: { width: 1024, height: 768 }, touch: false },
  { name: 'a large screen', viewport: { width: 1920, height: 1080 }, touch: false },
  { name: 'a tablet held across', viewport: { width: 1180, height: 820 }, touch: true },
  { name: 'a phone', viewport: { width: 390, height: 844 }, touch: true },
]) {
  test(`on ${name} the electrons' panel, the probe and the motion cover no control`, async ({ openInContext }) => {
    const page = await openInContext({
      viewport, isMobile: touch, hasTouch: touch, locale: 'de-DE',
    }, kExample);
    await page.evaluate(() => {
      const { physics } = window.umlenkmagnet;
      physics.electrons();
      physics.probe();
      physics.motion();
    });
    await expect(page.locator('#electronsPanel')).toBeVisible();
    const panel = await page.locator('#electronsPanel').boundingBox();
    if (await page.evaluate(() => document.documentElement.dataset.electrons !== 'over')) {
      for (const control of ['#Panel1', '#Panel2']) {
        const box = await page.locator(control).boundingBox();
        const apart = panel.x >= box.x + box.width || box.x >= panel.x + panel.width
          || panel.y >= box.y + box.height || box.y >= panel.y + panel.height;
        expect(apart).toBe(true);
      }
    }
    if (touch) {
      expect(await page.evaluate(() => Math.min(...[...document.querySelectorAll('#motionBar button, #electronsPanel button')]
        .map((button) => button.getBoundingClientRect().height)))).toBeGreaterThanOrEqual(44);
    }
    expect(await controlsUncovered(page)).toEqual([]);
  });
}

test('on a phone the motion\'s bar stands beneath the legend of a held comparison and above the entry line', async ({ openInContext }) => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    const what = `${viewport.width} × ${viewport.height}`;
    const page = await openInContext({
      viewport, isMobile: true, hasTouch: true, locale: 'de-DE',
    }, `${kExample}&vergleich=gradient:aus`);
    await page.evaluate(() => window.umlenkmagnet.physics.motion());
    await expect(page.locator('#motionBar')).toBeVisible();
    const facts = await page.evaluate(() => {
      const canvas = document.getElementById('PaintBox1');
      const area = canvas.getBoundingClientRect();
      const scale = area.height / canvas.height;
      const [, legendY, , legendHeight] = canvas.dataset.legendBox.split(',').map(Number);
      const bar = document.getElementById('motionBar').getBoundingClientRect();
      return {
        legendBottom: area.top + (legendY + legendHeight) * scale, entryLine: area.top + 360 * scale, top: bar.top, bottom: bar.bottom,
      };
    });
    expect(facts.top, what).toBeGreaterThanOrEqual(facts.legendBottom);
    expect(facts.bottom, what).toBeLessThanOrEqual(facts.entryLine);
    // Clearing the comparison takes the legend away, and the bar up into its corner.
    await page.locator('#menuButton').tap();
    await page.locator('#pageMenu').getByRole('menuitem', { name: 'Vergleich löschen' }).tap();
    await expect.poll(() => page.locator('#motionBar').evaluate((bar) => bar.getBoundingClientRect().top), what)
      .toBeLessThan(facts.legendBottom);
  }
});
