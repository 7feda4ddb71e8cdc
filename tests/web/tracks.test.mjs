// The page draws what the program draws: for a table of settings the canvas equals the
// program's --bild picture outside the read-out's box, pixel for pixel, and "Bahnen
// speichern …" saves the same bytes as --bahnen, so every track point of the core in
// WebAssembly equals the native one.
import { readFile } from 'node:fs/promises';

import { PNG } from 'pngjs';

import {
  canvasBytesOf, canvasPixels, differingPixels, downloadFromMenu, expect, kCommaCsvName, kSpreadsheetCsvName,
  programOutputs, programReadoutBox, programSpreadsheetTracks, query, readoutBox, saveTracksFromMenu, test,
} from './fixtures.mjs';

const kSettings = [
  { name: 'start settings', magnetfeld: 615, dispersion: 0, gradient: 'ein', target: 650 },
  { name: 'example', magnetfeld: 630, dispersion: 239, gradient: 'ein', target: 650 },
  { name: 'example without gradient', magnetfeld: 630, dispersion: 239, gradient: 'aus', target: 650 },
  { name: 'field scale 0', magnetfeld: 0, dispersion: 150, gradient: 'ein', target: 650 },
  { name: 'target top 400', magnetfeld: 615, dispersion: 0, gradient: 'ein', target: 400 },
  { name: 'dispersion 1', magnetfeld: 615, dispersion: 1, gradient: 'ein', target: 650 },
  { name: 'all at their maximum', magnetfeld: 2000, dispersion: 300, gradient: 'ein', target: 660 },
  { name: 'strongest uniform field, target at the top', magnetfeld: 2000, dispersion: 0, gradient: 'aus', target: 400 },
  { name: 'weakest field, widest spread', magnetfeld: 1, dispersion: 300, gradient: 'aus', target: 660 },
];

for (const settings of kSettings) {
  test(`tracks as the program draws them: ${settings.name}`, async ({ page, openPage }) => {
    await openPage(query(settings));
    const program = programOutputs(settings);

    const canvas = await canvasPixels(page);
    const boxes = [await readoutBox(page), programReadoutBox(program.picture)];
    const differences = differingPixels(canvas, program.picture, boxes);
    expect(differences.slice(0, 5), `${differences.length} pixels differ`).toEqual([]);

    const comma = await saveTracksFromMenu(page, kCommaCsvName);
    // Under de-DE the decimal separator is a comma, so the spreadsheet's kind comes first.
    expect(comma.offered).toEqual([kSpreadsheetCsvName, kCommaCsvName]);
    const csv = await readFile(await comma.download.path());
    expect(csv.equals(program.tracks), 'the saved tracks equal --bahnen byte for byte').toBe(true);
    const spreadsheet = await readFile(await (await saveTracksFromMenu(page, kSpreadsheetCsvName)).download.path());
    expect(spreadsheet.equals(programSpreadsheetTracks(settings)),
      'the spreadsheet\'s tracks equal --semikolon --bahnen in a German locale byte for byte').toBe(true);

    const png = PNG.sync.read(await readFile(await (await downloadFromMenu(page, 'Bild speichern …')).path()));
    expect(png.width).toBe(720);
    expect(canvasBytesOf(png).equals(canvas), 'the saved picture has the canvas\'s pixels').toBe(true);
  });
}
