// The core in WebAssembly traces the stored reference tracks point for point, as the
// native core does in its own tests: the tracks of tests/reference_tracks.txt.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { expect, test } from './fixtures.mjs';

const kReferenceFile = join(dirname(fileURLToPath(import.meta.url)), '..', 'reference_tracks.txt');
const kFirstMove = 'a'.charCodeAt(0);

// Reads the text form that make_reference_tracks writes (its format is described in
// tools/reference_tracks/reference_tracks.h): each run's settings by their address names,
// and each track as its end, its start and its moves, flattened to x, y, x, y, ….
function readReferenceRuns(text) {
  const runs = [];
  for (const line of text.split('\n')) {
    const words = line.split(' ');
    if (words[0] === 'run') {
      runs.push({ settings: Object.fromEntries(words.slice(1).map((word) => word.split('='))), tracks: [] });
    } else if (words[0] === 'track') {
      const [, end, startX, startY, steps, moves] = words;
      let x = Number(startX);
      let y = Number(startY);
      const points = [x, y];
      for (const [, repeats, letter] of moves.matchAll(/(\d*)([a-i])/g)) {
        const move = letter.charCodeAt(0) - kFirstMove;
        for (let i = 0; i < Number(repeats || 1); ++i) {
          x += Math.floor(move / 3) - 1;
          y += (move % 3) - 1;
          points.push(x, y);
        }
      }
      expect(points.length / 2 - 1, 'steps of a stored track').toBe(Number(steps));
      runs.at(-1).tracks.push({ hitsTarget: end === 'target', points });
    }
  }
  return runs;
}

// Runs in the page: the tracks the core traces for these settings.
function traceInPage({ magnetfeld, dispersion, gradient, target }) {
  const { edition } = window.umlenkmagnet;
  edition.trace({
    fieldScalePosition: Number(magnetfeld),
    dispersionPosition: Number(dispersion),
    gradientOn: gradient === 'ein',
    targetTop: Number(target),
  });
  return edition.tracks().map(({ hitsTarget, points }) => ({ hitsTarget, points: Array.from(points) }));
}

test('the core in WebAssembly traces the reference tracks point for point', async ({ page, openPage }) => {
  const runs = readReferenceRuns(readFileSync(kReferenceFile, 'utf8'));
  expect(runs.length).toBeGreaterThanOrEqual(6);
  await openPage();
  for (const { settings, tracks } of runs) {
    const traced = await page.evaluate(traceInPage, settings);
    const name = new URLSearchParams(settings).toString();
    tracks.forEach((track, i) => {
      const mine = traced[i];
      expect(mine.hitsTarget, `where track ${i + 1} of ${name} ends`).toBe(track.hitsTarget);
      expect(mine.points.length, `points of track ${i + 1} of ${name}`).toBe(track.points.length);
      const first = track.points.findIndex((value, k) => value !== mine.points[k]);
      expect(first, `first differing coordinate of track ${i + 1} of ${name}`).toBe(-1);
    });
  }
});
