// What the core hands the page through its binding: objects with named fields, strings and
// the settings as the core names them, for the cases the page relies on, the failures included.
import { expect, kHeight, kWidth, test } from './fixtures.mjs';

// Runs in the page: each setting by its name, with its range, start and example values.
function settingsInPage() {
  const { core } = window.umlenkmagnet;
  return core.allSettings().map((setting) => ({
    name: core.settingName(setting),
    start: core.startValue(setting),
    example: core.exampleValue(setting),
    range: setting === core.Setting.Gradient ? null : core.scrollRange(setting),
  }));
}

test('the settings come with their names, ranges and values at start and in the example', async ({ page, openPage }) => {
  await openPage();
  expect(await page.evaluate(settingsInPage)).toEqual([
    {
      name: 'magnetfeld', start: 615, example: 630, range: {
        min: 0, max: 2000, defaultValue: 615, smallChange: 1, largeChange: 10,
      },
    },
    {
      name: 'dispersion', start: 0, example: 239, range: {
        min: 0, max: 300, defaultValue: 0, smallChange: 3, largeChange: 3,
      },
    },
    { name: 'gradient', start: 1, example: 1, range: null },
    {
      name: 'target', start: 650, example: 650, range: {
        min: 400, max: 660, defaultValue: 650, smallChange: 1, largeChange: 1,
      },
    },
  ]);
});

const kStart = {
  fieldScalePosition: 615, dispersionPosition: 0, gradientOn: true, targetTop: 650,
};

// Named values as the address gives them, and what the core reads from them.
const kReadCases = [
  {
    pairs: [['magnetfeld', '630'], ['gradient', 'AUS']],
    result: {
      settings: { ...kStart, fieldScalePosition: 630, gradientOn: false }, settingsGiven: true, faults: [],
    },
  },
  {
    pairs: [['target', '661'], ['vergleich', 'magnetfeld:630,dispersion:239,target:600'], ['achse', 'Magnetfeld']],
    result: {
      settings: kStart,
      settingsGiven: false,
      comparison: {
        ...kStart, fieldScalePosition: 630, dispersionPosition: 239, targetTop: 600,
      },
      diagramAxis: 'magnetfeld',
      faults: ['target »661«: außerhalb des erlaubten Bereichs. Erlaubt: eine ganze Zahl von 400 bis 660.'],
    },
  },
  {
    pairs: [['dispersion', '8,0 %'], ['frei', 'Target,magnetfeld'], ['ziel', 'fleck:3'], ['frage', '<b>Welches Feld?</b>']],
    result: {
      settings: { ...kStart, dispersionPosition: 240 },
      settingsGiven: true,
      task: {
        start: { ...kStart, dispersionPosition: 240 },
        free: ['magnetfeld', 'target'],
        goal: { minimumHits: 5, widestSpot: 3 },
        question: '<b>Welches Feld?</b>',
      },
      faults: [],
    },
  },
  {
    pairs: [['ziel', 'treffer:4']],
    result: {
      settings: kStart,
      settingsGiven: false,
      faults: ['ziel »treffer:4«: ohne frei gibt es keine Aufgabe. Erlaubt: ziel nur zusammen mit frei.'],
    },
  },
  {
    pairs: [['vergleich', 'magnetfeld:630,magnetfeld:600']],
    result: {
      settings: kStart,
      settingsGiven: false,
      faults: ['vergleich »magnetfeld:630,magnetfeld:600«: magnetfeld ist mehrfach angegeben. '
        + 'Erlaubt: jede Einstellung höchstens einmal.'],
    },
  },
];

test('values read from the address come back as an object, with a German line for each fault', async ({ page, openPage }) => {
  await openPage();
  const read = await page.evaluate((cases) => cases.map(({ pairs }) => window.umlenkmagnet.core.readNamedValues(pairs)),
    kReadCases);
  kReadCases.forEach(({ pairs, result }, i) => {
    expect(read[i], JSON.stringify(pairs)).toEqual(result);
  });
});

test('a run, holding, clearing and a reset hand back the changed rectangles, the settings shown and held and the menu', async ({ page, openPage }) => {
  await openPage();
  const steps = await page.evaluate((settings) => {
    const { edition } = window.umlenkmagnet;
    const step = (rectangles) => ({
      rectangles, shown: edition.shownSettings(), held: edition.comparisonSettings(), menus: edition.menuStates(),
    });
    return [
      step(edition.run(settings)),
      step(edition.holdShownTracks()),
      step(edition.showWithoutTracks(settings)),
      step(edition.clearComparison()),
      step(edition.run(settings)),
      step(edition.holdShownTracks()),
      step(edition.reset()),
    ];
  }, { ...kStart, fieldScalePosition: 630, dispersionPosition: 239 });
  const example = { ...kStart, fieldScalePosition: 630, dispersionPosition: 239 };
  const menus = (saveTracks, holdComparison, clearComparison) => ({ saveTracks, holdComparison, clearComparison });
  expect(steps.map(({ shown, held, menus: states }) => [shown, held, states])).toEqual([
    [example, undefined, menus(true, true, false)],
    [example, example, menus(true, true, true)],
    [undefined, example, menus(false, false, true)],
    [undefined, undefined, menus(false, false, false)],
    [example, undefined, menus(true, true, false)],
    [example, example, menus(true, true, true)],
    [undefined, undefined, menus(false, false, false)],
  ]);
  for (const { rectangles } of steps) {
    expect(rectangles.length).toBeGreaterThan(0);
    for (const { left, top, right, bottom } of rectangles) {
      expect([left >= 0, top >= 0, right <= kWidth, bottom <= kHeight, left < right, top < bottom])
        .toEqual([true, true, true, true, true, true]);
    }
  }
});
