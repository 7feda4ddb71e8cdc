// Settings in the address: good ones open the page with them and draw at once; each bad
// one, and a bad comparison, gets one German line in the notice while its control keeps its
// stored value; the address follows the controls, at most every 250 ms and once after the
// last change.
import { controlValues, expect, expectShowsControls, test } from './fixtures.mjs';

const kStart = { magnetfeld: 615, dispersion: 0, target: 650, gradient: 'ein' };

test('settings in the address open the page with them and draw at once', async ({ page, openPage }) => {
  await openPage('?magnetfeld=630&dispersion=239&gradient=aus&target=600');
  expect(await controlValues(page)).toEqual({ magnetfeld: 630, dispersion: 239, gradient: 'aus', target: 600 });
  await expect(page.locator('#Label5')).toHaveText('Geschwindigkeitsdispersion: 8,0 %');
  await expect(page.locator('#notice')).toBeHidden();
  await expectShowsControls(page, true);
});

// Written by hand: the words in any case, numbers with a plus sign.
const kTolerant = [
  { query: '?gradient=EIN&target=+500', values: { ...kStart, target: 500 } },
  { query: '?gradient=Aus&magnetfeld=%2B630', values: { ...kStart, gradient: 'aus', magnetfeld: 630 } },
  { query: '?dispersion=+239&vergleich=gradient:AUS', values: { ...kStart, dispersion: 239 }, comparison: true },
];

for (const { query, values, comparison = false } of kTolerant) {
  test(`an address written by hand is taken: ${query}`, async ({ page, openPage }) => {
    await openPage(query);
    await expect(page.locator('#notice')).toBeHidden();
    expect(await controlValues(page)).toEqual(values);
    await expect(page.locator('#Label7ComparisonHeading')).toBeVisible({ visible: comparison });
    // The canvas check knows the live tracks alone.
    if (!comparison) {
      await expectShowsControls(page, true);
    }
  });
}

const kComparisonForm = 'Paare name:wert, durch Kommas getrennt, mit den Namen magnetfeld, dispersion, gradient und target';

// Each bad address also asks for dispersion 150, which must still apply; a bad comparison holds no layer.
const kBad = [
  { name: 'out of range', query: 'magnetfeld=2001', line: '»magnetfeld=2001«: außerhalb des erlaubten Bereichs; erlaubt ist eine ganze Zahl von 0 bis 2000.' },
  { name: 'below the range', query: 'target=399', line: '»target=399«: außerhalb des erlaubten Bereichs; erlaubt ist eine ganze Zahl von 400 bis 660.' },
  { name: 'not a whole number', query: 'magnetfeld=6.5', line: '»magnetfeld=6.5«: keine ganze Zahl; erlaubt ist eine ganze Zahl von 0 bis 2000.' },
  { name: 'huge number', query: 'magnetfeld=99999999999999999999999', line: '»magnetfeld=99999999999999999999999«: außerhalb des erlaubten Bereichs; erlaubt ist eine ganze Zahl von 0 bis 2000.' },
  { name: 'empty', query: 'magnetfeld=', line: '»magnetfeld=«: Wert fehlt; erlaubt ist eine ganze Zahl von 0 bis 2000.' },
  { name: 'unknown gradient word', query: 'gradient=vielleicht', line: '»gradient=vielleicht«: unbekannter Wert; erlaubt ist »ein« oder »aus«.' },
  { name: 'gradient word with a sign', query: 'gradient=+ein', line: '»gradient=+ein«: unbekannter Wert; erlaubt ist »ein« oder »aus«.' },
  { name: 'plus sign quoted as typed', query: 'target=+5000', line: '»target=+5000«: außerhalb des erlaubten Bereichs; erlaubt ist eine ganze Zahl von 400 bis 660.' },
  { name: 'two signs', query: 'magnetfeld=+-5', line: '»magnetfeld=+-5«: keine ganze Zahl; erlaubt ist eine ganze Zahl von 0 bis 2000.' },
  { name: 'repeated', query: 'magnetfeld=1&magnetfeld=2', line: '»magnetfeld« steht mehrmals in der Adresse; erlaubt ist eine ganze Zahl von 0 bis 2000, einmal.' },
  { name: 'unknown name', query: 'farbe=rot', line: 'Unbekannter Parameter »farbe«; erlaubt sind magnetfeld, dispersion, gradient, target, vergleich, achse.' },
  { name: 'comparison with an unknown setting', query: 'vergleich=farbe:rot', line: `»vergleich=farbe:rot«: unbekannte Einstellung »farbe«; erlaubt: ${kComparisonForm}.` },
  { name: 'comparison out of range', query: 'vergleich=gradient:aus,target:700', line: '»vergleich=gradient:aus,target:700«: target »700«: außerhalb des erlaubten Bereichs; erlaubt: target nimmt eine ganze Zahl von 400 bis 660.' },
  { name: 'comparison repeated', query: 'vergleich=gradient:aus&vergleich=gradient:ein', line: `»vergleich« steht mehrmals in der Adresse; erlaubt: ${kComparisonForm}, einmal.` },
  { name: 'script as a value', query: 'magnetfeld=%3Cscript%3Ealert(1)%3C%2Fscript%3E', line: '»magnetfeld=<script>alert(1)</script>«: keine ganze Zahl; erlaubt ist eine ganze Zahl von 0 bis 2000.' },
  { name: 'markup as a name', query: '%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E=1', line: 'Unbekannter Parameter »<img src=x onerror=alert(1)>«; erlaubt sind magnetfeld, dispersion, gradient, target, vergleich, achse.' },
  { name: 'overlong value', query: `magnetfeld=${'7'.repeat(300)}`, line: `»magnetfeld=${'7'.repeat(40)}…«: außerhalb des erlaubten Bereichs; erlaubt ist eine ganze Zahl von 0 bis 2000.` },
];

for (const { name, query, line } of kBad) {
  test(`a bad parameter gets one German line and changes nothing else: ${name}`, async ({ page, openPage }) => {
    page.on('dialog', (dialog) => {
      throw new Error(`the page opened a dialog: ${dialog.message()}`);
    });
    await openPage(`?${query}&dispersion=150`);
    await expect(page.locator('#noticeLines li')).toHaveText([line]);
    expect(await controlValues(page)).toEqual({ ...kStart, dispersion: 150 });
    await expect(page.locator('#Label7ComparisonHeading')).toBeHidden();
    expect(await page.locator('#notice script, #notice img').count()).toBe(0);
    await expectShowsControls(page, true);
    await page.getByRole('button', { name: 'Schließen' }).click();
    await expect(page.locator('#notice')).toBeHidden();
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
