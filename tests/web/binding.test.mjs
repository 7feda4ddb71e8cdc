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

const kParseCases = [
  { setting: 'FieldScale', text: '630', result: { ok: true, value: 630 } },
  { setting: 'FieldScale', text: '+0', result: { ok: true, value: 0 } },
  { setting: 'Gradient', text: 'AUS', result: { ok: true, value: 0 } },
  { setting: 'TargetTop', text: '661', result: { ok: false, value: 0 } },
  { setting: 'Dispersion', text: '2.5', result: { ok: false, value: 0 } },
];

const kComparisonCases = [
  { text: 'gradient:aus', result: { ok: true, settings: { ...kStart, gradientOn: false } } },
  {
    text: 'magnetfeld:630,dispersion:239,target:600',
    result: {
      ok: true,
      settings: {
        ...kStart, fieldScalePosition: 630, dispersionPosition: 239, targetTop: 600,
      },
    },
  },
  { text: 'farbe:rot', result: { ok: false, settings: kStart } },
  { text: 'magnetfeld:630,magnetfeld:600', result: { ok: false, settings: kStart } },
];

test('values read from the address come back as objects, with a German reason where they are wrong', async ({ page, openPage }) => {
  await openPage();
  const parsed = await page.evaluate(({ settingCases, comparisonCases, start }) => {
    const { core } = window.umlenkmagnet;
    return {
      settings: settingCases.map(({ setting, text }) => core.parseSetting(core.Setting[setting], text)),
      comparisons: comparisonCases.map(({ text }) => core.parseComparison(text, start)),
    };
  }, { settingCases: kParseCases, comparisonCases: kComparisonCases, start: kStart });
  kParseCases.forEach(({ setting, text, result }, i) => {
    const { reason, ...rest } = parsed.settings[i];
    expect(rest, `${setting} from "${text}"`).toEqual(result);
    expect(reason.length > 0, `a reason for ${setting} from "${text}"`).toBe(!result.ok);
  });
  kComparisonCases.forEach(({ text, result }, i) => {
    const { reason, allowed, ...rest } = parsed.comparisons[i];
    expect(rest, `the comparison "${text}"`).toEqual(result);
    expect([reason.length > 0, allowed.length > 0], `why the comparison "${text}" is wrong`)
      .toEqual([!result.ok, !result.ok]);
  });
});

test('a run, holding and clearing hand back the changed rectangles and the settings shown and held', async ({ page, openPage }) => {
  await openPage();
  const steps = await page.evaluate((settings) => {
    const { edition } = window.umlenkmagnet;
    const step = (rectangles) => ({
      rectangles, shown: edition.shownSettings(), held: edition.comparisonSettings(),
    });
    return [
      step(edition.run(settings)),
      step(edition.holdShownTracks()),
      step(edition.showWithoutTracks(settings)),
      step(edition.clearComparison()),
    ];
  }, { ...kStart, fieldScalePosition: 630, dispersionPosition: 239 });
  const example = { ...kStart, fieldScalePosition: 630, dispersionPosition: 239 };
  expect(steps.map(({ shown, held }) => [shown, held])).toEqual([
    [example, undefined],
    [example, example],
    [undefined, example],
    [undefined, undefined],
  ]);
  for (const { rectangles } of steps) {
    expect(rectangles.length).toBeGreaterThan(0);
    for (const { left, top, right, bottom } of rectangles) {
      expect([left >= 0, top >= 0, right <= kWidth, bottom <= kHeight, left < right, top < bottom])
        .toEqual([true, true, true, true, true, true]);
    }
  }
});
