// Settings in the address: good ones open the page with them and draw at once; each bad
// one, and a bad comparison, gets the core's German line in the notice, as the command line
// prints it, while its control keeps its stored value; the address follows the controls, at
// most every 250 ms and once after the last change.
import { readFileSync } from 'node:fs';
import { controlValues, expect, expectShowsControls, test } from './fixtures.mjs';

const kStart = { magnetfeld: 615, dispersion: 0, target: 650, gradient: 'ein' };

test('settings in the address open the page with them and draw at once', async ({ page, openPage }) => {
  await openPage('?magnetfeld=630&dispersion=239&gradient=aus&target=600');
  expect(await controlValues(page)).toEqual({ magnetfeld: 630, dispersion: 239, gradient: 'aus', target: 600 });
  await expect(page.locator('#Label5')).toHaveText('Geschwindigkeitsdispersion: 8,0 %');
  await expect(page.locator('#notice')).toBeHidden();
  await expectShowsControls(page, true);
});

// The table that the command line is tried with too (command_line_test): each case's values
// in the address, with dispersion 150 where a fault must leave the other values applied.
// The page takes what the table says and shows the core's line for each fault, as the
// command line prints it.
const kCases = JSON.parse(readFileSync(new URL('../named_values_cases.json', import.meta.url), 'utf8')).cases;

for (const {
  name, values, settings, settingsGiven, comparison, axis, task = null, faults,
} of kCases) {
  test(`the address is read as the command line reads it: ${name}`, async ({ page, openPage }) => {
    page.on('dialog', (dialog) => {
      throw new Error(`the page opened a dialog: ${dialog.message()}`);
    });
    const query = `?${values.map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join('&')}`;
    await openPage(query);
    if (faults.length > 0) {
      await expect(page.locator('#noticeLines li')).toHaveText(faults);
    } else {
      await expect(page.locator('#notice')).toBeHidden();
    }
    expect(await controlValues(page)).toEqual(settings);
    await expect(page.locator('#Label7ComparisonHeading')).toBeVisible({ visible: comparison !== null });
    expect(await page.evaluate(() => {
      const held = window.umlenkmagnet.edition.comparisonSettings();
      return held ? window.umlenkmagnet.core.comparisonText(held) : null;
    })).toBe(comparison);
    expect(await page.evaluate(() => window.umlenkmagnet.diagram.isOpen())).toBe(axis !== null);
    // The page's core hands on the task of the address it opened with, the question as plain
    // text; the page writes its address anew once it has drawn.
    const read = await page.evaluate((opened) => {
      const found = window.umlenkmagnet.core.readNamedValues([...new URLSearchParams(opened)]).task;
      return found ? {
        free: found.free, minimumHits: found.goal.minimumHits, widestSpot: found.goal.widestSpot ?? null, question: found.question,
      } : null;
    }, query);
    expect(read).toEqual(task);
    // The page opens that task: the model holds it, and the controls of the settings it fixes
    // are locked, the free ones not.
    const opened = await page.evaluate(() => {
      const { core, edition } = window.umlenkmagnet;
      const found = core.openTask(edition);
      const controls = {
        magnetfeld: ['ScrollBar1'], dispersion: ['ScrollBar2'], gradient: ['RadioButton1', 'RadioButton2'], target: ['ScrollBar3'],
      };
      const locked = Object.keys(controls).filter((name) => controls[name].every((id) => document.getElementById(id).disabled));
      return { free: found ? found.free : null, locked };
    });
    expect(opened.free).toEqual(task ? task.free : null);
    expect(opened.locked).toEqual(task ? ['magnetfeld', 'dispersion', 'gradient', 'target'].filter((name) => !task.free.includes(name)) : []);
    expect(await page.locator('#notice script, #notice img').count()).toBe(0);
    // The canvas check knows the live tracks alone.
    if (comparison === null) {
      await expectShowsControls(page, settingsGiven);
    }
    if (faults.length > 0) {
      await page.getByRole('button', { name: 'Schließen' }).first().click();
      await expect(page.locator('#notice')).toBeHidden();
    }
  });
}

// Names that the address may carry but the command line cannot, as its parser knows its options.
const kNames = 'magnetfeld, dispersion, gradient, target, vergleich, achse, frei, ziel und frage';
const kUnknownNames = [
  { name: 'unknown name', query: 'farbe=rot', line: `Unbekannter Name »farbe«. Erlaubt: ${kNames}.` },
  { name: 'markup as a name', query: '%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E=1', line: `Unbekannter Name »<img src=x onerror=alert(1)>«. Erlaubt: ${kNames}.` },
];

for (const { name, query, line } of kUnknownNames) {
  test(`an unknown name gets one German line and changes nothing else: ${name}`, async ({ page, openPage }) => {
    await openPage(`?${query}&dispersion=150`);
    await expect(page.locator('#noticeLines li')).toHaveText([line]);
    expect(await controlValues(page)).toEqual({ ...kStart, dispersion: 150 });
    expect(await page.locator('#notice script, #notice img').count()).toBe(0);
    await expectShowsControls(page, true);
  });
}

test('a long notice scrolls inside itself, keeps its close button in view and closes with Escape', async ({ page, openPage }) => {
  const names = Array.from({ length: 40 }, (_, index) => `falsch${index}=${'x'.repeat(30)}`);
  await openPage(`?${names.join('&')}&magnetfeld=630`);
  await expect(page.locator('#noticeLines li')).toHaveCount(40);
  const close = await page.getByRole('button', { name: 'Schließen' }).boundingBox();
  const viewport = page.viewportSize();
  expect(close.y + close.height).toBeLessThan(viewport.height);
  expect(close.x + close.width).toBeLessThan(viewport.width);
  expect(await page.locator('#noticeLines').evaluate((list) => list.scrollHeight > list.clientHeight)).toBe(true);
  await page.keyboard.press('Escape');
  await expect(page.locator('#notice')).toBeHidden();
  expect((await controlValues(page)).magnetfeld).toBe(630);
});

test('the notice closes by itself on the next run the user starts', async ({ page, openPage }) => {
  await openPage('?magnetfeld=abc');
  await expect(page.locator('#notice')).toBeVisible();
  await page.getByRole('button', { name: 'Beispiel' }).click();
  await expect(page.locator('#notice')).toBeHidden();
  await expectShowsControls(page, true);
});

test('only a bad parameter: the start state, without tracks', async ({ page, openPage }) => {
  await openPage('?target=abc');
  await expect(page.locator('#noticeLines li')).toHaveCount(1);
  expect(await controlValues(page)).toEqual(kStart);
  await expectShowsControls(page, false);
});

test('the address follows the controls at most every 250 ms, and once after the last change', async ({ page, openPage }) => {
  await page.addInitScript(() => {
    window.addressWrites = [];
    const replaceState = history.replaceState.bind(history);
    history.replaceState = (state, title, url) => {
      window.addressWrites.push({ at: performance.now(), url: String(url) });
      replaceState(state, title, url);
    };
  });
  await openPage();
  await page.locator('#ScrollBar1').focus();
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press('ArrowRight');
  }
  await page.keyboard.press('PageDown');
  await expect.poll(() => new URL(page.url()).search).toBe('?magnetfeld=665&dispersion=0&gradient=ein&target=650');
  await page.waitForTimeout(400);
  const writes = await page.evaluate(() => window.addressWrites);
  expect(writes.length).toBeGreaterThan(1);
  for (let i = 1; i < writes.length; ++i) {
    expect(writes[i].at - writes[i - 1].at).toBeGreaterThanOrEqual(249);
  }
  expect(writes.at(-1).url).toContain('?magnetfeld=665&');

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  expect((await controlValues(page)).magnetfeld).toBe(665);
  await expectShowsControls(page, true);
});

// Runs in the page: what the notice covers of the simulation's controls, its panels and
// read-outs, the legend and the motion's bar, whether it lies in the viewport, and whether its
// close button is on top where a click finds it.
function noticeCovers() {
  const box = (element) => element.getBoundingClientRect();
  const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const notice = box(document.getElementById('notice'));
  const drawingArea = document.getElementById('PaintBox1');
  const area = box(drawingArea);
  const scale = area.width / drawingArea.width;
  const [x, y, width, height] = drawingArea.dataset.legendBox.split(',').map(Number);
  const legend = {
    left: area.left + x * scale, top: area.top + y * scale, right: area.left + (x + width) * scale, bottom: area.top + (y + height) * scale,
  };
  const parts = [...document.querySelectorAll('#Panel1, #Panel2, #motionBar, #Panel1 *, #Panel2 *, #motionBar *')]
    .filter((element) => element.getClientRects().length > 0 && !element.classList.contains('visually-hidden'));
  const close = box(document.getElementById('noticeClose'));
  const root = document.documentElement;
  return {
    arrangement: root.dataset.arrangement,
    motionBarShown: !document.getElementById('motionBar').hidden,
    legendShown: width > 0 && height > 0,
    covered: [...parts.filter((element) => meet(box(element), notice)).map((element) => element.id || element.tagName),
      ...(meet(legend, notice) ? ['legend'] : [])],
    inView: notice.left >= 0 && notice.top >= 0 && notice.right <= root.clientWidth && notice.bottom <= root.clientHeight,
    closeOnTop: document.elementFromPoint(close.left + close.width / 2, close.top + close.height / 2)?.id,
    fontSize: Number.parseFloat(getComputedStyle(document.getElementById('noticeLines')).fontSize),
  };
}

test('in every arrangement the notice stands beside the simulation, covering none of its controls, the legend or the motion\'s bar',
  async ({ openInContext }) => {
    for (const { viewport, touch = false, arrangement } of [
      { viewport: { width: 1280, height: 800 }, arrangement: 'window' },
      { viewport: { width: 1000, height: 700 }, arrangement: 'window' },
      { viewport: { width: 844, height: 390 }, arrangement: 'across' },
      { viewport: { width: 844, height: 390 }, touch: true, arrangement: 'across' },
      { viewport: { width: 390, height: 844 }, touch: true, arrangement: 'upright' },
      { viewport: { width: 360, height: 640 }, touch: true, arrangement: 'upright' },
    ]) {
      const page = await openInContext({
        viewport, isMobile: touch, hasTouch: touch, locale: 'de-DE',
      }, '?magnetfeld=600&magnetfeld=610&vergleich=gradient:aus');
      const what = `${viewport.width} × ${viewport.height}${touch ? ' with touch' : ''}`;
      await expect(page.locator('#noticeLines li').first(), what).toHaveText(/^magnetfeld ist mehrfach angegeben/);
      await page.evaluate(() => document.querySelector('#drawingAreaMenu [data-action="motion"]').click());
      await expect(page.locator('#motionBar'), what).toBeVisible();
      expect(await page.evaluate(noticeCovers), what).toEqual({
        arrangement, motionBarShown: true, legendShown: true, covered: [], inView: true, closeOnTop: 'noticeClose', fontSize: 13,
      });
      await page.locator('#noticeClose')[touch ? 'tap' : 'click']();
      await expect(page.locator('#notice'), what).toBeHidden();
      await page.close();
    }
  });
