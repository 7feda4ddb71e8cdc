// Each control as the window's handlers have it, by keyboard and by pointer, and what
// every change leaves on the canvas.
import { controlValues, expect, expectShowsControls, test } from './fixtures.mjs';

const kStart = { magnetfeld: 615, dispersion: 0, target: 650, gradient: 'ein' };

// Keys on each scroll bar from the start values, and the values they leave. The rows that
// every engine checks, Chromium included, stand in the conformance cases (conformance/cases.mjs).
const kKeys = [
  { bar: 'ScrollBar1', keys: ['ArrowRight'], expected: { magnetfeld: 616 } },
  { bar: 'ScrollBar1', keys: ['ArrowLeft', 'ArrowUp'], expected: { magnetfeld: 613 } },
  { bar: 'ScrollBar1', keys: ['PageUp'], expected: { magnetfeld: 605 } },
  { bar: 'ScrollBar1', keys: ['Home', 'ArrowLeft'], expected: { magnetfeld: 0 } },
  { bar: 'ScrollBar2', keys: ['End', 'ArrowLeft'], expected: { dispersion: 297 } },
  { bar: 'ScrollBar3', keys: ['ArrowUp'], expected: { target: 649 } },
  { bar: 'ScrollBar3', keys: ['ArrowDown', 'PageDown'], expected: { target: 652 } },
];

for (const { bar, keys, expected } of kKeys) {
  test(`${bar} by keyboard: ${keys.join(', ')}`, async ({ page, openPage }) => {
    await openPage();
    await page.locator(`#${bar}`).focus();
    for (const key of keys) {
      await page.keyboard.press(key);
    }
    expect(await controlValues(page)).toEqual({ ...kStart, ...expected });
    await expectShowsControls(page, true);
  });
}

test('a key at the end of a bar changes nothing and draws nothing', async ({ page, openPage }) => {
  await openPage();
  await page.locator('#ScrollBar3').focus();
  await page.keyboard.press('End');
  await page.keyboard.press('End');
  await page.locator('#Button3').click();
  await page.locator('#ScrollBar2').focus();
  await page.keyboard.press('Home');
  await expectShowsControls(page, false);
});

test('dragging ScrollBar2 reaches the positions between the steps of 3', async ({ page, openPage }) => {
  await openPage();
  await page.evaluate(() => {
    window.positionsSeen = [];
    document.getElementById('ScrollBar2').addEventListener('input', (event) => window.positionsSeen.push(Number(event.target.value)));
  });
  const box = await page.locator('#ScrollBar2').boundingBox();
  await page.mouse.move(box.x + 2, box.y + box.height / 2);
  await page.mouse.down();
  for (let x = 3; x <= 20; ++x) {
    await page.mouse.move(box.x + x, box.y + box.height / 2);
  }
  await page.mouse.up();
  const seen = await page.evaluate(() => window.positionsSeen);
  expect(seen.some((position) => position % 3 !== 0), `positions ${seen}`).toBe(true);
  await expectShowsControls(page, true);
  expect(await page.locator('#Label5').textContent()).toMatch(/^Geschwindigkeitsdispersion: \d+,\d %$/);
});

test('a click near the top of ScrollBar3 moves the target up', async ({ page, openPage }) => {
  await openPage();
  const box = await page.locator('#ScrollBar3').boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + 3);
  expect((await controlValues(page)).target).toBeLessThan(410);
  await expectShowsControls(page, true);
});

test('a tap on ScrollBar1 on a touch screen moves it', async ({ openInContext }) => {
  const page = await openInContext({ hasTouch: true, locale: 'de-DE', viewport: { width: 1024, height: 768 } });
  const box = await page.locator('#ScrollBar1').boundingBox();
  await page.touchscreen.tap(box.x + box.width * 0.9, box.y + box.height / 2);
  expect((await controlValues(page)).magnetfeld).toBeGreaterThan(1500);
  await expectShowsControls(page, true);
});

test('the radio buttons switch the map and rerun, by pointer and by arrow keys', async ({ page, openPage }) => {
  await openPage();
  await page.getByLabel('aus').click();
  expect((await controlValues(page)).gradient).toBe('aus');
  await expectShowsControls(page, true);
  await page.keyboard.press('ArrowLeft');
  expect((await controlValues(page)).gradient).toBe('ein');
  await expectShowsControls(page, true);
});

test('"Start" draws the tracks; "Beispiel" sets the example and shows its read-out', async ({ page, openPage }) => {
  await openPage();
  await expectShowsControls(page, false);
  await page.getByRole('button', { name: 'Start' }).click();
  await expectShowsControls(page, true);
  await page.getByRole('button', { name: 'Beispiel' }).click();
  expect(await controlValues(page)).toEqual({ ...kStart, magnetfeld: 630, dispersion: 239 });
  await expect(page.locator('#Label5')).toHaveText('Geschwindigkeitsdispersion: 8,0 %');
  await expectShowsControls(page, true);
});

test('"Info" covers the simulation; "Zurück" and Escape return to it and draw the tracks', async ({ page, openPage }) => {
  await openPage();
  await page.getByRole('button', { name: 'Info' }).click();
  await expect(page.locator('#Panel3')).toBeVisible();
  await expect(page.locator('#Button5')).toBeFocused();
  expect(await page.locator('#simulation').evaluate((element) => element.inert)).toBe(true);
  await page.keyboard.press('Escape');
  await expect(page.locator('#Panel3')).toBeHidden();
  await expect(page.locator('#Button2')).toBeFocused();
  await expectShowsControls(page, true);

  await page.locator('#ScrollBar1').focus();
  await page.keyboard.press('End');
  await page.getByRole('button', { name: 'Info' }).click();
  await page.getByRole('button', { name: 'Zurück' }).click();
  await expect(page.locator('#Button2')).toBeFocused();
  expect((await controlValues(page)).magnetfeld).toBe(2000);
  await expectShowsControls(page, true);
});

test('Escape returns from the info panel after a click on its text', async ({ page, openPage }) => {
  await openPage();
  await page.getByRole('button', { name: 'Info' }).click();
  await page.locator('#Image3').click({ position: { x: 300, y: 200 } });
  await expect(page.locator('#Button5')).not.toBeFocused();
  await page.keyboard.press('Escape');
  await expect(page.locator('#Panel3')).toBeHidden();
  await expect(page.locator('#Button2')).toBeFocused();
  await expectShowsControls(page, true);
});

test('"Ende" returns to the start: stored values, no tracks, no read-out at the target, the bare address', async ({ page, openPage }) => {
  const address = await openPage('?magnetfeld=700&dispersion=30&gradient=aus&target=500');
  await expectShowsControls(page, true);
  await expect(page.locator('#Label7Heading')).toBeVisible();
  await page.getByRole('button', { name: 'Ende' }).click();
  expect(await controlValues(page)).toEqual(kStart);
  await expect(page.locator('#Label5')).toHaveText('monoenergetisch');
  await expect(page.locator('#Label7')).toHaveText('', { useInnerText: true });
  await expectShowsControls(page, false);
  expect(page.url()).toBe(address.split('?')[0]);
  await page.locator('#PaintBox1').click({ button: 'right' });
  await expect(page.getByRole('menuitem', { name: 'Bahnen speichern …' })).toBeDisabled();
});

test('the tab order is that of the window', async ({ page, openPage }) => {
  await openPage();
  const order = [];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  expect(order).toEqual(['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'RadioButton1', 'Button1', 'Button3', 'Button2', 'Button4']);
});

test('the drawing area\'s menu opens with Shift+F10 and closes with Escape', async ({ page, openPage }) => {
  await openPage();
  await page.locator('#Button1').focus();
  await page.keyboard.press('Shift+F10');
  await expect(page.getByRole('menu')).toBeVisible();
  await expect(page.getByRole('menuitem', { name: 'Bild kopieren' })).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(page.getByRole('menuitem', { name: 'Bild speichern …' })).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('menu')).toBeHidden();
  await expect(page.locator('#Button1')).toBeFocused();
});

test('a long press on the drawing area opens its menu', async ({ page, openPage }) => {
  await openPage();
  const box = await page.locator('#PaintBox1').boundingBox();
  const point = { clientX: box.x + 200, clientY: box.y + 200, pointerType: 'touch', isPrimary: true, bubbles: true };
  await page.locator('#PaintBox1').dispatchEvent('pointerdown', point);
  await expect(page.getByRole('menu')).toBeVisible();
  const menuBox = await page.getByRole('menu').boundingBox();
  expect(Math.abs(menuBox.x - point.clientX)).toBeLessThan(2);
  await page.locator('#PaintBox1').dispatchEvent('pointerup', point);
  await expect(page.getByRole('menu')).toBeVisible();
});

test('Ctrl+S saves the picture, as "Bild speichern …" does', async ({ page, openPage }) => {
  await openPage('?magnetfeld=630');
  const download = page.waitForEvent('download');
  await page.keyboard.press('Control+S');
  expect((await download).suggestedFilename()).toBe('bild_magnetfeld630_dispersion0_gradient-ein_target650.png');
});

test('"Bild kopieren" puts the canvas on the clipboard', async ({ page, openPage, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await openPage();
  await page.locator('#PaintBox1').click({ button: 'right' });
  await page.getByRole('menuitem', { name: 'Bild kopieren' }).click();
  // The copy finishes after the click, once the canvas is encoded.
  await expect.poll(() => page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    if (!item.types.includes('image/png')) {
      return null;
    }
    const bitmap = await createImageBitmap(await item.getType('image/png'));
    return [bitmap.width, bitmap.height];
  })).toEqual([720, 680]);
  await expect(page.locator('#notice')).toBeHidden();
});

test('where the browser refuses the clipboard, a German notice says so', async ({ page, openPage }) => {
  await page.addInitScript(() => {
    navigator.clipboard.write = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
  });
  await openPage();
  await page.locator('#PaintBox1').click({ button: 'right' });
  await page.getByRole('menuitem', { name: 'Bild kopieren' }).click();
  await expect(page.locator('#notice')).toHaveText(/lässt das Bild nicht in die Zwischenablage/);
  await expect(page.locator('#statusNotice')).toBeHidden();
});

// The controls, buttons and captions that a box on the page overlaps.
function controlsUnder(box) {
  return [...document.querySelectorAll('button, input, select, label')].filter((control) => {
    const other = control.getBoundingClientRect();
    return other.width > 0 && other.height > 0 && other.left < box.x + box.width && box.x < other.right
      && other.top < box.y + box.height && box.y < other.bottom;
  }).map((control) => control.id || control.textContent);
}

test('"Bild kopieren" confirms in a short notice that the live region says and that goes by itself',
  async ({ page, openPage, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openPage();
    const status = page.locator('#statusNotice');
    const liveRegion = page.locator('#trackSentence');
    await expect(status).toBeHidden();
    await page.locator('#PaintBox1').click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Bild kopieren' }).click();
    const confirmation = 'Das Bild ist in der Zwischenablage.';
    await expect(status).toHaveText(confirmation);
    await expect(status).toBeVisible();
    await expect(liveRegion).toHaveText(confirmation);
    await expect(page.locator('#notice')).toBeHidden();
    // It covers no control, and a click where it stands reaches the drawing area beneath.
    const box = await status.boundingBox();
    expect(await page.evaluate(controlsUnder, box)).toEqual([]);
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: 'right' });
    await expect(page.getByRole('menu')).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(status).toBeHidden({ timeout: 10_000 });
    await expect(liveRegion).not.toHaveText(confirmation);
  });

// The numbers follow the first preferred language, also where the browser's own language,
// which its number format takes by default, is another one (Firefox with an English
// interface and German preferred).
const kNumberFormats = [
  { locale: 'de-DE', separator: ',' },
  { locale: 'en-US', separator: '.' },
  { locale: 'en-US', languages: ['de-DE', 'en-US'], separator: ',' },
  { locale: 'de-DE', languages: ['en-US', 'de-DE'], separator: '.' },
];
for (const { locale, languages, separator } of kNumberFormats) {
  test(`the read-out under ${locale}, ${languages ? `${languages[0]} preferred` : 'as preferred'}`, async ({ openInContext }) => {
    const page = await openInContext({ locale, languages }, '?dispersion=239');
    await expect(page.locator('#Label5')).toHaveText(`Geschwindigkeitsdispersion: 8${separator}0 %`);
    await expect(page.locator('#Label8')).toHaveText(`0${separator}615`);
    await expectShowsControls(page, true, separator);
  });
}

// The value beside each caption and the slider's value text, as the window's tooltip writes
// the value, in the browser's number format.
const kValues = [
  { locale: 'de-DE', query: '', values: ['0,615', 'monoenergetisch', '650'] },
  { locale: 'de-DE', query: '?magnetfeld=630&dispersion=239&target=600', values: ['0,630', '8,0 %', '600'] },
  { locale: 'en-US', query: '?magnetfeld=630&dispersion=239&target=600', values: ['0.630', '8.0 %', '600'] },
  { locale: 'en-US', query: '?magnetfeld=2000&dispersion=300&target=400', values: ['2.000', '10.0 %', '400'] },
];

async function expectValues(page, values) {
  for (const [index, [bar, label]] of [['ScrollBar1', 'Label8'], ['ScrollBar2', 'Label9'], ['ScrollBar3', 'Label10']].entries()) {
    await expect(page.locator(`#${label}`)).toHaveText(values[index]);
    await expect(page.locator(`#${bar}`)).toHaveAttribute('aria-valuetext', values[index]);
  }
}

for (const { locale, query, values } of kValues) {
  test(`the scroll bars' values beside their captions under ${locale}: ${query || 'start'}`, async ({ openInContext }) => {
    const page = await openInContext({ locale }, query);
    await expectValues(page, values);
    // Each value stands inside the settings panel and overlaps no other control.
    const panel = await page.locator('#Panel1').boundingBox();
    const boxes = await page.locator('#Panel1 > :not(.visually-hidden), #Panel1 [role="radiogroup"] > *').evaluateAll(
      (elements) => elements.map((element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        const box = element.matches('.caption') ? range.getBoundingClientRect() : element.getBoundingClientRect();
        return { id: element.id, x: box.x, y: box.y, width: box.width, height: box.height };
      }));
    for (const value of boxes.filter((box) => ['Label8', 'Label9', 'Label10'].includes(box.id))) {
      expect(value.x).toBeGreaterThan(panel.x);
      expect(value.x + value.width).toBeLessThan(panel.x + panel.width);
      const overlapping = boxes.filter((other) => other.id !== value.id && other.x < value.x + value.width
        && value.x < other.x + other.width && other.y < value.y + value.height && value.y < other.y + other.height);
      expect(overlapping.map((other) => other.id), value.id).toEqual([]);
    }
    if (locale === 'en-US') {
      return;
    }
    // Dragging ScrollBar2, the value follows every position on the way.
    await page.evaluate(() => {
      window.valuesSeen = [];
      document.getElementById('ScrollBar2').addEventListener('input', (event) => window.valuesSeen.push([
        Number(event.target.value), event.target.getAttribute('aria-valuetext'), document.getElementById('Label9').textContent]));
    });
    const box = await page.locator('#ScrollBar2').boundingBox();
    await page.mouse.move(box.x + 2, box.y + box.height / 2);
    await page.mouse.down();
    for (let x = 10; x <= 100; x += 9) {
      await page.mouse.move(box.x + x, box.y + box.height / 2);
    }
    await page.mouse.up();
    const seen = await page.evaluate(() => window.valuesSeen);
    expect(seen.length).toBeGreaterThan(5);
    for (const [position, valueText, shown] of seen) {
      const expected = position === 0 ? 'monoenergetisch' : `${(position / 30).toFixed(1).replace('.', ',')} %`;
      expect([valueText, shown], `position ${position}`).toEqual([expected, expected]);
    }
  });
}

test('the live region says where the tracks end once the controls are still, not at every step', async ({ page, openPage }) => {
  await openPage();
  const sentence = page.locator('#trackSentence');
  await expect(sentence).toHaveAttribute('aria-live', 'polite');
  // The example's own sentence is said first, so that a slow step of the test cannot let it
  // count among the sentences of the ten steps.
  await page.getByRole('button', { name: 'Beispiel' }).click();
  await expect(sentence).not.toHaveText('');
  await page.evaluate(() => {
    window.sentencesSaid = [];
    // A record for each change, since changes made in one task reach the observer together.
    new MutationObserver((records) => {
      for (const record of records) {
        window.sentencesSaid.push(record.type === 'characterData' ? record.target.textContent
          : [...record.addedNodes].map((node) => node.textContent).join(''));
      }
    }).observe(document.getElementById('trackSentence'), { childList: true, characterData: true, subtree: true });
  });
  // Ten steps in one go, as a held key gives them: presses sent one by one from the test can
  // come further apart than the pause the live region waits for on a busy machine.
  await page.locator('#ScrollBar1').focus();
  await page.evaluate(() => {
    const bar = document.getElementById('ScrollBar1');
    for (let i = 0; i < 10; ++i) {
      bar.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true, cancelable: true }));
    }
  });
  await expect.poll(() => page.evaluate(() => window.sentencesSaid))
    .toEqual(['Alle 5 Teilchen treffen das Target zwischen x = 368 und x = 373, Fleckbreite 6 Pixel.']);
  await page.getByRole('button', { name: 'Ende' }).click();
  await expect(sentence).toHaveText('');
});

// Each setting of the core's table has one control in the page, and that control changes it
// alone: a scroll bar with the setting's range for each setting that has one, and the radio
// buttons for the gradient.
test('every setting of the core has one control in the page that changes it alone', async ({ page, openPage }) => {
  await openPage();
  const settings = await page.evaluate(() => {
    const { core } = window.umlenkmagnet;
    return core.allSettings().map((setting) => ({
      name: core.settingName(setting),
      range: setting === core.Setting.Gradient ? null : core.scrollRange(setting),
    }));
  });
  const bars = await page.locator('.scroll-bar').evaluateAll((elements) => elements.map((element) => ({
    id: element.id, min: Number(element.min), max: Number(element.max),
  })));
  const ranged = settings.filter((setting) => setting.range !== null);
  expect(bars).toHaveLength(ranged.length);
  for (const { name, range } of ranged) {
    const matching = bars.filter((bar) => bar.min === range.min && bar.max === range.max);
    expect(matching, `the scroll bars for ${name}`).toHaveLength(1);
    const before = await controlValues(page);
    await page.locator(`#${matching[0].id}`).focus();
    await page.keyboard.press(before[name] === range.max ? 'Home' : 'End');
    const after = await controlValues(page);
    expect(after).toEqual({ ...before, [name]: before[name] === range.max ? range.min : range.max });
  }
  expect(settings.filter((setting) => setting.range === null).map((setting) => setting.name)).toEqual(['gradient']);
  const before = await controlValues(page);
  await page.locator('#RadioButton2').click();
  expect(await controlValues(page)).toEqual({ ...before, gradient: 'aus' });
});
