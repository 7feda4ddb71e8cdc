// The comparison layer: "Zum Vergleich festhalten" keeps the tracks shown, in orange beneath
// the later runs' blue ones, through reruns and Info/Zurück, until "Vergleich löschen" or
// "Ende". The read-out "Am Target", the live region, the address and the saved tracks carry it.
import { readFile } from 'node:fs/promises';

import { PNG } from 'pngjs';

import {
  canvasBytesOf, canvasPixels, differingPixels, downloadFromMenu, expect, inside, kWidth, legendBox, openMenu,
  kCommaCsvName, programComparisonTracks, programOutputs, programReadoutBox, query, readoutBox, saveTracksFromMenu, test,
  trackPixels,
} from './fixtures.mjs';

const kStart = { magnetfeld: 615, dispersion: 0, gradient: 'ein', target: 650 };
const kExample = { magnetfeld: 630, dispersion: 239, gradient: 'ein', target: 650 };
const kExampleUniform = { ...kExample, gradient: 'aus' };
const kBlue = [0, 0, 255];
const kOrange = [230, 159, 0];
// How many pixels of each layer are looked at.
const kSamples = 12;

function colourAt(canvas, offset) {
  return [...canvas.subarray(offset * 4, offset * 4 + 3)];
}

// Where only the held tracks run the canvas must be orange, and blue where the live ones
// run; a few pixels of each, spread along the tracks, away from the painted boxes.
async function expectLayers(page, live, held) {
  const canvas = await canvasPixels(page);
  const boxes = [await readoutBox(page), await legendBox(page)].filter(Boolean);
  const livePixels = trackPixels(programOutputs(live).tracks);
  const heldOnly = [...trackPixels(programOutputs(held).tracks)].filter((offset) => !livePixels.has(offset));
  const spread = (offsets) => {
    const free = offsets.filter((offset) => !boxes.some((box) => inside(box, offset % kWidth, Math.floor(offset / kWidth))));
    return free.filter((_, index) => index % Math.ceil(free.length / kSamples) === 0);
  };
  for (const [offsets, colour] of [[heldOnly, kOrange], [[...livePixels], kBlue]]) {
    const samples = spread(offsets);
    expect(samples.length).toBeGreaterThan(kSamples / 2);
    expect(samples.map((offset) => colourAt(canvas, offset))).toEqual(samples.map(() => colour));
  }
}

// Each line of the legend begins with a sample line in its tracks' colour, and its text is
// grey on white, as dark at its darkest as the core's text colour, #1a1a1a.
async function expectLegend(page) {
  const canvas = await canvasPixels(page);
  const box = await legendBox(page);
  const sampleMiddle = (line) => (box.y + line * 16 + 7) * kWidth + box.x + 9;
  expect([colourAt(canvas, sampleMiddle(0)), colourAt(canvas, sampleMiddle(1))]).toEqual([kBlue, kOrange]);
  let darkest = 255;
  const coloured = [];
  for (let y = box.y; y < box.y + box.height; ++y) {
    for (let x = box.x + 23; x < box.x + box.width; ++x) {
      const [red, green, blue] = colourAt(canvas, y * kWidth + x);
      if (Math.max(red, green, blue) - Math.min(red, green, blue) > 2) {
        coloured.push([x, y]);
      }
      darkest = Math.min(darkest, green);
    }
  }
  expect(coloured.slice(0, 5)).toEqual([]);
  expect(darkest).toBeLessThanOrEqual(0x1a + 2);
}

async function expectMenuItems(page, enabled) {
  await openMenu(page);
  for (const [item, isEnabled] of Object.entries(enabled)) {
    await expect(page.getByRole('menuitem', { name: item })).toBeEnabled({ enabled: isEnabled });
  }
  await page.keyboard.press('Escape');
}

async function chooseFromMenu(page, item) {
  await openMenu(page);
  await page.getByRole('menuitem', { name: item }).click();
}

function expectSpotLines(page, live, held) {
  return Promise.all([
    expect(page.locator('#Label7Lines')).toHaveJSProperty('textContent', live),
    expect(page.locator('#Label7ComparisonLines')).toHaveJSProperty('textContent', held),
  ]);
}

test('the held example stays beneath the tracks without gradient through a rerun and Info/Zurück, until cleared',
  async ({ page, openPage }) => {
    const address = await openPage(query(kExample));
    await expectMenuItems(page, { 'Zum Vergleich festhalten': true, 'Vergleich löschen': false });
    await chooseFromMenu(page, 'Zum Vergleich festhalten');
    await page.getByLabel('aus').click();

    await expect(page.locator('#Label7ComparisonHeading')).toBeVisible();
    await expectSpotLines(page, '5 von 5 Teilchen\nx = 354 bis 384\nFleckbreite: 31 px',
      '5 von 5 Teilchen\nx = 368 bis 373\nFleckbreite: 6 px');
    await expect(page.locator('#trackSentence')).toHaveText('Alle 5 Teilchen treffen das Target zwischen x = 354 und '
      + 'x = 384, Fleckbreite 31 Pixel. Im Vergleich: alle 5 Teilchen treffen das Target zwischen x = 368 und x = 373, '
      + 'Fleckbreite 6 Pixel.');
    await expect.poll(() => new URL(page.url()).search).toBe(
      '?magnetfeld=630&dispersion=239&gradient=aus&target=650&vergleich=magnetfeld:630,dispersion:239,gradient:ein,target:650');
    await expectLayers(page, kExampleUniform, kExample);
    await expectLegend(page);
    const pictureDownload = await downloadFromMenu(page, 'Bild speichern …');
    expect(pictureDownload.suggestedFilename()).toBe(
      'bild_magnetfeld630_dispersion239_gradient-aus_target650_vergleich-gradient-ein.png');
    const png = PNG.sync.read(await readFile(await pictureDownload.path()));
    expect(canvasBytesOf(png).equals(await canvasPixels(page)), 'the saved picture has the layer').toBe(true);

    await page.getByRole('button', { name: 'Info' }).click();
    await page.getByRole('button', { name: 'Zurück' }).click();
    await expectLayers(page, kExampleUniform, kExample);

    await expectMenuItems(page, { 'Zum Vergleich festhalten': true, 'Vergleich löschen': true });
    await chooseFromMenu(page, 'Vergleich löschen');
    await expect(page.locator('#Label7ComparisonHeading')).toBeHidden();
    await expectSpotLines(page, '5 von 5 Teilchen\nx = 354 bis 384\nFleckbreite: 31 px', '');
    await expect.poll(() => page.url()).toBe(address.replace('gradient=ein', 'gradient=aus'));
    const program = programOutputs(kExampleUniform).picture;
    const differences = differingPixels(await canvasPixels(page), program,
      [await readoutBox(page), programReadoutBox(program)]);
    expect(differences.slice(0, 5), `${differences.length} pixels differ from --bild without comparison`).toEqual([]);
    expect(await legendBox(page)).toBeNull();
    await expectMenuItems(page, { 'Vergleich löschen': false });
  });

test('holding waits for the first tracks, and "Ende" drops the layer with the rest', async ({ page, openPage }) => {
  const address = await openPage();
  await expectMenuItems(page, { 'Zum Vergleich festhalten': false, 'Vergleich löschen': false });
  await page.getByRole('button', { name: 'Start' }).click();
  await expectMenuItems(page, { 'Zum Vergleich festhalten': true, 'Vergleich löschen': false });
  await chooseFromMenu(page, 'Zum Vergleich festhalten');
  await expect(page.locator('#Label7ComparisonLines')).toHaveJSProperty('textContent',
    '5 von 5 Teilchen\nx = 369\nFleckbreite: 1 px');

  await page.getByRole('button', { name: 'Ende' }).click();
  await expectMenuItems(page, { 'Zum Vergleich festhalten': false, 'Vergleich löschen': false });
  await expectSpotLines(page, '', '');
  await expect(page.locator('#Label7ComparisonHeading')).toBeHidden();
  expect(page.url()).toBe(address);
  const canvas = await canvasPixels(page);
  const orange = [...trackPixels(programOutputs(kStart).tracks)].filter((offset) => colourAt(canvas, offset)[0] === kOrange[0]);
  expect(orange).toEqual([]);
});

const kAddresses = [
  {
    name: 'gradient off held beneath the start settings',
    live: kStart,
    comparison: 'gradient:aus',
    held: { ...kStart, gradient: 'aus' },
    heldLines: '5 von 5 Teilchen\nx = 365\nFleckbreite: 1 px',
    tracksName: 'bahnen_magnetfeld615_dispersion0_gradient-ein_target650_vergleich-gradient-aus.csv',
  },
  {
    name: 'the example with gradient and a higher target held beneath it without',
    live: kExampleUniform,
    comparison: 'gradient:ein,target:600',
    held: { ...kExample, target: 600 },
    heldLines: '5 von 5 Teilchen\nx = 369 bis 373\nFleckbreite: 5 px',
    // The held target's corners, in the drawing area.
    outline: [[318, 592], [414, 592], [318, 603], [414, 603]],
    tracksName: 'bahnen_magnetfeld630_dispersion239_gradient-aus_target650_vergleich-gradient-ein-target600.csv',
  },
];

for (const { name, live, comparison, held, heldLines, outline = [], tracksName } of kAddresses) {
  test(`the address holds a comparison, and the saved tracks equal the program's: ${name}`, async ({ page, openPage }) => {
    const liveQuery = live === kStart ? '?' : `${query(live)}&`;
    await openPage(`${liveQuery}vergleich=${comparison}`);
    await expect(page.locator('#notice')).toBeHidden();
    await expect(page.locator('#Label7ComparisonLines')).toHaveJSProperty('textContent', heldLines);
    await expectLayers(page, live, held);
    const canvas = await canvasPixels(page);
    expect(outline.map(([x, y]) => colourAt(canvas, y * kWidth + x))).toEqual(outline.map(() => kOrange));

    const { download } = await saveTracksFromMenu(page, kCommaCsvName);
    expect(download.suggestedFilename()).toBe(tracksName);
    const csv = await readFile(await download.path());
    expect(csv.equals(programComparisonTracks(live, comparison)), 'the saved tracks equal --vergleich --bahnen')
      .toBe(true);
    await expect.poll(() => new URL(page.url()).searchParams.get('vergleich')).toBe(
      `magnetfeld:${held.magnetfeld},dispersion:${held.dispersion},gradient:${held.gradient},target:${held.target}`);
  });
}
