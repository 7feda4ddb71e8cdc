// Phones and tablets in Chromium's mobile emulation (a layout viewport that grows with
// content wider than the screen, touch, a coarse pointer), held upright and across: nothing
// is cut off or scrolls sideways, the drawing area and the three bars are on screen
// together, upright the drawing area takes the width or all the height the controls leave,
// every control is finger-sized, and turning the device fits the page anew; with the
// diagram open the same holds. Touch drags on a bar never scroll.
import { controlValues, expect, expectShowsControls, test } from './fixtures.mjs';

const kControls = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'RadioButton1Caption', 'RadioButton2Caption', 'Button1',
  'Button3', 'Button2', 'Button4'];
const kButtons = ['Button1', 'Button2', 'Button3', 'Button4'];
const kFinger = 24;
const kCompactButtonHeight = 44;

// Screens as they are held first; each is turned once.
const kScreens = [
  { width: 360, height: 640 },
  { width: 390, height: 844 },
  { width: 768, height: 1024 },
  { width: 1366, height: 1024 },
];

// Runs in the page: the arrangement, the viewport, and where the controls lie in the document.
function arrangementFacts(ids) {
  const root = document.documentElement;
  const place = (element) => {
    const box = element.getBoundingClientRect();
    return { x: box.x + window.scrollX, y: box.y + window.scrollY, width: box.width, height: box.height };
  };
  return {
    arrangement: root.dataset.arrangement,
    innerWidth: window.innerWidth,
    clientWidth: root.clientWidth,
    clientHeight: root.clientHeight,
    scrollWidth: root.scrollWidth,
    coarse: matchMedia('(pointer: coarse)').matches,
    canvas: place(document.getElementById('PaintBox1')),
    controls: Object.fromEntries(ids.map((id) => [id, place(document.getElementById(id))])),
  };
}

async function expectFits(page, viewport) {
  const facts = await page.evaluate(arrangementFacts, kControls);
  const upright = viewport.height > viewport.width;
  const what = `${viewport.width} × ${viewport.height} (${facts.arrangement})`;
  expect(facts.innerWidth, `${what}: the layout viewport keeps the screen's width`).toBe(viewport.width);
  expect(facts.scrollWidth, `${what}: no sideways scroll`).toBeLessThanOrEqual(facts.clientWidth);
  expect(facts.coarse).toBe(true);
  if (upright) {
    expect(facts.arrangement).toBe('upright');
    const lowest = Math.max(...Object.values(facts.controls).map((box) => box.y + box.height));
    expect(facts.canvas.width >= viewport.width - 16.5 || lowest >= facts.clientHeight - 16.5,
      `${what}: the drawing area takes the width, or the height that the controls leave`).toBe(true);
  }
  for (const [id, box] of Object.entries(facts.controls)) {
    expect(box.x, `${what}: ${id} inside the screen`).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width, `${what}: ${id} inside the screen`).toBeLessThanOrEqual(viewport.width + 0.5);
    expect(Math.min(box.width, box.height), `${what}: ${id} finger-sized`).toBeGreaterThanOrEqual(kFinger);
    if (facts.arrangement !== 'window' && kButtons.includes(id)) {
      expect(box.height, `${what}: ${id} high enough for a thumb`).toBeGreaterThanOrEqual(kCompactButtonHeight);
    }
  }
  for (const box of [facts.canvas, facts.controls.ScrollBar1, facts.controls.ScrollBar2, facts.controls.ScrollBar3]) {
    expect(box.y + box.height, `${what}: the drawing area and the bars on screen together`)
      .toBeLessThanOrEqual(facts.clientHeight + 0.5);
  }
  return facts;
}

test.describe('phones and tablets', () => {
  for (const screen of kScreens) {
    test(`${screen.width} × ${screen.height}, then turned: the page fits, with finger-sized controls`, async ({ openInContext }) => {
      const page = await openInContext({ viewport: screen, isMobile: true, hasTouch: true, locale: 'de-DE' },
        '?magnetfeld=630&dispersion=239');
      await expectFits(page, screen);
      await expectShowsControls(page, true);
      await expect(page.locator('#Label7Lines')).toHaveText(/Fleckbreite: 6 px/);
      const turned = { width: screen.height, height: screen.width };
      await page.setViewportSize(turned);
      // The page fits itself anew on the resize event, which may come after the new width; the
      // width it last fitted to says when it has.
      await expect.poll(() => page.evaluate(() => [document.documentElement.clientWidth, window.innerWidth,
        document.documentElement.style.getPropertyValue('--fit-width')]))
        .toEqual([turned.width, turned.width, `${turned.width}px`]);
      await expectFits(page, turned);
      await page.locator('#ScrollBar1').tap();
      await expectShowsControls(page, true);
    });
  }

  // The diagram takes the drawing area's room with its way back, upright as on a phone held
  // across; on a tablet held across it stands beneath the controls beside the drawing area,
  // and where the drawing area's room is too low for it, it follows below the controls. The
  // page's rules hold for its controls too.
  const kDiagramScreens = [
    { viewport: { width: 390, height: 844 }, place: 'over', back: 'Zurück' },
    { viewport: { width: 360, height: 640 }, place: 'under', back: 'Schließen' },
    { viewport: { width: 844, height: 390 }, place: 'over', back: 'Zurück' },
    { viewport: { width: 1024, height: 768 }, place: 'alongside', back: 'Schließen' },
  ];
  for (const { viewport, place, back } of kDiagramScreens) {
    test(`${viewport.width} × ${viewport.height} with the diagram open: it fits, ${place} the simulation, finger-sized`,
      async ({ openInContext }) => {
        const page = await openInContext({ viewport, isMobile: true, hasTouch: true, locale: 'de-DE' },
          '?magnetfeld=630&dispersion=239&achse=dispersion');
        await page.evaluate(() => window.umlenkmagnet.diagram.whenIdle());
        await expect(page.locator('#diagramPanel')).toHaveAttribute('data-place', place);
        const facts = await expectFits(page, viewport);
        const diagram = await page.evaluate(() => {
          const box = (element) => {
            const shown = element.getBoundingClientRect();
            return { x: shown.x + window.scrollX, y: shown.y + window.scrollY, width: shown.width, height: shown.height };
          };
          const panel = document.getElementById('diagramPanel');
          return {
            panel: box(panel),
            canvas: box(document.getElementById('diagramCanvas')),
            controls: [...panel.querySelectorAll('button, select')].map((element) => ({
              id: element.id, button: element.tagName === 'BUTTON', ...box(element),
            })),
            scrollWidth: document.documentElement.scrollWidth,
            clientWidth: document.documentElement.clientWidth,
          };
        });
        const what = `${viewport.width} × ${viewport.height} with the diagram`;
        expect(diagram.scrollWidth, `${what}: no sideways scroll`).toBeLessThanOrEqual(diagram.clientWidth);
        for (const box of diagram.controls) {
          expect(box.x, `${what}: ${box.id} inside the screen`).toBeGreaterThanOrEqual(0);
          expect(box.x + box.width, `${what}: ${box.id} inside the screen`).toBeLessThanOrEqual(viewport.width + 0.5);
          expect(Math.min(box.width, box.height), `${what}: ${box.id} finger-sized`).toBeGreaterThanOrEqual(kFinger);
          if (box.button) {
            expect(box.height, `${what}: ${box.id} high enough for a thumb`).toBeGreaterThanOrEqual(kCompactButtonHeight);
          }
        }
        expect(diagram.canvas.width, `${what}: the drawing shown`).toBeGreaterThan(viewport.width / 3);
        const lowest = Math.max(...Object.values(facts.controls).map((box) => box.y + box.height));
        if (place === 'under') {
          expect(diagram.panel.y, `${what}: below the controls`).toBeGreaterThanOrEqual(lowest);
          expect(diagram.panel.x).toBe(8);
          expect(diagram.panel.width, `${what}: as wide as the controls' panels`).toBeCloseTo(viewport.width - 16, 0);
        } else if (place === 'alongside') {
          expect(diagram.panel.y, `${what}: beneath the controls`).toBeGreaterThanOrEqual(lowest);
          expect(diagram.panel.x, `${what}: beside the drawing area`).toBeGreaterThanOrEqual(facts.canvas.x + facts.canvas.width);
          expect(diagram.panel.y + diagram.panel.height, `${what}: in view`).toBeLessThanOrEqual(viewport.height);
        } else {
          // The drawing area's room: the drawing area and what its proportions leave of the room beside or above it.
          const right = (box) => box.x + box.width;
          const bottom = (box) => box.y + box.height;
          expect(diagram.panel.x, `${what}: over the drawing area`).toBeLessThanOrEqual(facts.canvas.x + 0.5);
          expect(diagram.panel.y, `${what}: over the drawing area`).toBeLessThanOrEqual(facts.canvas.y + 0.5);
          expect(right(diagram.panel), `${what}: over the drawing area`).toBeGreaterThanOrEqual(right(facts.canvas) - 0.5);
          expect(bottom(diagram.panel), `${what}: over the drawing area`).toBeGreaterThanOrEqual(bottom(facts.canvas) - 0.5);
          const controlsTop = Math.min(...Object.values(facts.controls).map((box) => box.y));
          const controlsLeft = Math.min(...Object.values(facts.controls).map((box) => box.x));
          expect(bottom(diagram.panel) <= controlsTop + 0.5 || right(diagram.panel) <= controlsLeft + 0.5,
            `${what}: clear of the controls`).toBe(true);
          expect(bottom(diagram.canvas), `${what}: the drawing within the panel`).toBeLessThanOrEqual(bottom(diagram.panel) + 0.5);
        }
        await page.locator('#diagramClose').scrollIntoViewIfNeeded();
        await expect(page.locator('#diagramClose')).toHaveText(back);
        await page.locator('#diagramClose').tap();
        await expect(page.locator('#diagramPanel')).toBeHidden();
        // The address follows within 250 ms of its last write, which the opening made.
        await expect(page).not.toHaveURL(/achse=/);
        await expectShowsControls(page, true);
      });
  }

  test('upright, the info panel covers the screen at its full width with "Zurück" in sight, and its text scrolls',
    async ({ openInContext }) => {
      const viewport = { width: 390, height: 844 };
      const page = await openInContext({ viewport, isMobile: true, hasTouch: true, locale: 'de-DE' });
      await page.locator('#Button2').tap();
      const panel = await page.locator('#Panel3').boundingBox();
      expect(panel).toEqual({ x: 0, y: 0, width: viewport.width, height: viewport.height });
      const backInSight = async () => {
        const back = await page.locator('#Button5').boundingBox();
        expect(back.y + back.height).toBeLessThanOrEqual(viewport.height);
        expect(back.height).toBeGreaterThanOrEqual(kCompactButtonHeight);
        expect(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).id,
          { x: back.x + back.width / 2, y: back.y + back.height / 2 })).toBe('Button5');
      };
      await backInSight();
      // The explanation takes the width and scrolls down to its last sketch, which comes
      // into sight above "Zurück".
      const explanation = page.locator('#Image3');
      expect((await explanation.boundingBox()).width).toBeLessThanOrEqual(viewport.width);
      await explanation.evaluate((element) => element.scrollTo(0, element.scrollHeight));
      expect(await explanation.evaluate((element) => element.scrollTop)).toBeGreaterThan(0);
      const lastSketch = await page.locator('#Image3 figure').last().boundingBox();
      expect(lastSketch.y + lastSketch.height).toBeLessThanOrEqual((await page.locator('#Button5').boundingBox()).y);
      await backInSight();
      await page.locator('#Button5').tap();
      await expect(page.locator('#Panel3')).toBeHidden();
      await expectShowsControls(page, true);
    });

  test('a touch drag along the target\'s bar moves it and never scrolls; the drawing area lets the browser zoom', async ({ openInContext }) => {
    const page = await openInContext({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, locale: 'de-DE' });
    const session = await page.context().newCDPSession(page);
    const bar = await page.locator('#ScrollBar3').boundingBox();
    const x = bar.x + bar.width / 2;
    const touch = (type, y) => session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', bar.y + bar.height - 4);
    for (let step = 1; step <= 10; ++step) {
      await touch('touchMove', bar.y + bar.height - 4 - step * (bar.height / 12));
    }
    await touch('touchEnd');
    expect((await controlValues(page)).target).toBeLessThan(500);
    expect(await page.evaluate(() => window.scrollY)).toBe(0);
    await expectShowsControls(page, true);

    // The browser may zoom over the drawing area, which leaves panning and zooming to it.
    expect(await page.locator('#PaintBox1').evaluate((element) => getComputedStyle(element).touchAction)).toBe('manipulation');
  });
});
