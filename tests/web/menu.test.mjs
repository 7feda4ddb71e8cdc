// The page's menu button: the core's menus and items, each item doing what the drawing
// area's menu does with it, the page's own items (printing, the full screen, "Info" and the
// help menu's dialogs from the core's lines), the keys, "Info" covering what acts on the
// simulation, touch targets, and the audit of the open menu and the dialogs.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import AxeBuilder from '@axe-core/playwright';
import { PNG } from 'pngjs';

import { expect, openMenu, test } from './fixtures.mjs';

// What the core says of the page's menus and help, as the build wrote it for the page.
function coreFacts() {
  return JSON.parse(readFileSync(join(process.env.UMLENKMAGNET_WEB_DIR, 'src', 'web', 'interface_texts.json'), 'utf8'));
}

const kLesson = '?magnetfeld=630&dispersion=239';
const kPhone = {
  viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, locale: 'de-DE',
};

async function chooseFromPageMenu(page, name) {
  await page.locator('#menuButton').click();
  await page.locator('#pageMenu').getByRole('menuitem', { name, exact: true }).click();
}

async function chooseFromDrawingAreaMenu(page, name) {
  await openMenu(page);
  await page.locator('#drawingAreaMenu').getByRole('menuitem', { name, exact: true }).click();
}

// The items both menus have, each with what it does, as seen from the page once chosen.
const kSharedItems = [
  {
    name: 'Bild speichern …',
    async outcome(page, choose) {
      const download = page.waitForEvent('download');
      await choose();
      return (await download).suggestedFilename();
    },
    expected: 'bild_magnetfeld630_dispersion239_gradient-ein_target650.png',
  },
  {
    name: 'Bahnen speichern …',
    async outcome(page, choose) {
      await choose();
      return page.getByRole('dialog', { name: 'Bahnen speichern' }).isVisible();
    },
    expected: true,
  },
  {
    name: 'Bild kopieren',
    async outcome(page, choose) {
      await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
      await choose();
      await expect.poll(() => page.evaluate(async () => (await navigator.clipboard.read())[0].types)).toContain('image/png');
      return page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const bitmap = await createImageBitmap(await item.getType('image/png'));
        return [bitmap.width, bitmap.height];
      });
    },
    expected: [720, 680],
  },
  {
    name: 'Zum Vergleich festhalten',
    async outcome(page, choose) {
      await choose();
      return page.locator('#Label7ComparisonHeading').isVisible();
    },
    expected: true,
  },
  {
    name: 'Vergleich löschen',
    query: `${kLesson}&vergleich=gradient:aus`,
    async outcome(page, choose) {
      await expect(page.locator('#Label7ComparisonHeading')).toBeVisible();
      await choose();
      return page.locator('#Label7ComparisonHeading').isVisible();
    },
    expected: false,
  },
  {
    name: 'Diagramm …',
    async outcome(page, choose) {
      await choose();
      return page.locator('#diagramPanel').isVisible();
    },
    expected: true,
  },
  {
    name: 'Elektronen speichern …',
    async outcome(page, choose) {
      await choose();
      return page.getByRole('dialog', { name: 'Elektronen speichern' }).isVisible();
    },
    expected: true,
  },
  {
    name: 'Die Physik dahinter',
    async outcome(page, choose) {
      await choose();
      return page.getByRole('dialog', { name: 'Die Physik dahinter' }).isVisible();
    },
    expected: true,
  },
];

for (const { name, query = kLesson, outcome, expected } of kSharedItems) {
  test(`"${name}" in the menu button's menu does what it does in the drawing area's`, async ({ page, openPage }) => {
    await openPage(query);
    const fromDrawingArea = await outcome(page, () => chooseFromDrawingAreaMenu(page, name));
    await openPage(query);
    const fromMenuButton = await outcome(page, () => chooseFromPageMenu(page, name));
    expect(fromDrawingArea).toEqual(expected);
    expect(fromMenuButton).toEqual(fromDrawingArea);
    await expect(page.locator('#pageMenu')).toBeHidden();
  });
}

test('the menu button lists the core\'s menus and the items the page offers, in their order', async ({ page, openPage }) => {
  await openPage();
  const { menus } = coreFacts();
  await page.locator('#menuButton').click();
  const groups = page.locator('#pageMenu').getByRole('group');
  await expect(groups).toHaveCount(menus.length);
  for (const [index, menu] of menus.entries()) {
    const group = page.locator('#pageMenu').getByRole('group', { name: menu.title, exact: true });
    await expect(groups.nth(index)).toHaveAccessibleName(menu.title);
    await expect(group.locator('[role^="menuitem"]')).toHaveText(menu.items.map((item) => item.text + item.keysText));
  }
  // The page leaves to the window what only the window does.
  for (const windowOnly of ['Beenden', 'Größer', 'Kleiner', 'Originalgröße']) {
    await expect(page.locator('#pageMenu').getByRole('menuitem', { name: windowOnly })).toHaveCount(0);
  }
});

// The views that the menus switch on and off, each with what shows while it is on.
const kSwitchedViews = [
  { name: 'Elektronen', action: 'electrons', view: '#electronsPanel' },
  { name: 'Bewegung', action: 'motion', view: '#motionBar' },
  { name: 'Feldsonde', action: 'probe', view: '#probeCross' },
];

// Whether each menu's item of the action says that its view is on.
function checksOf(page, action) {
  return page.locator(`.menu [data-action="${action}"]`).evaluateAll((items) => items.map((item) => [
    item.closest('.menu').id, item.getAttribute('role'), item.getAttribute('aria-checked')]));
}

for (const { name, action, view } of kSwitchedViews) {
  test(`"${name}" is switched on and off from either menu, and both menus show whether it is on`, async ({ page, openPage }) => {
    await openPage(kLesson);
    const both = (checked) => [['drawingAreaMenu', 'menuitemcheckbox', checked], ['pageMenu', 'menuitemcheckbox', checked]];
    expect(await checksOf(page, action)).toEqual(both('false'));
    await page.locator('#menuButton').click();
    const item = page.locator('#pageMenu').getByRole('menuitemcheckbox', { name, exact: true });
    await expect(item).toHaveAttribute('aria-checked', 'false');
    await item.click();
    await expect(page.locator(view)).toBeVisible();
    expect(await checksOf(page, action)).toEqual(both('true'));
    // The keys open the drawing area's menu, which the panel beside a smaller layout may
    // leave no room to right-click where the fixture does.
    await page.keyboard.press('Shift+F10');
    await expect(page.locator('#drawingAreaMenu').getByRole('menuitemcheckbox', { name, checked: true })).toBeVisible();
    await page.locator('#drawingAreaMenu').getByRole('menuitemcheckbox', { name, exact: true }).click();
    await expect(page.locator(view)).toBeHidden();
    expect(await checksOf(page, action)).toEqual(both('false'));
    // The keyboard chooses it in the menu button's menu as it does the other items.
    await page.locator('#menuButton').focus();
    await page.keyboard.press('ArrowDown');
    await page.locator('#pageMenu').getByRole('menuitemcheckbox', { name, exact: true }).focus();
    await page.keyboard.press('Enter');
    await expect(page.locator(view)).toBeVisible();
    expect(await checksOf(page, action)).toEqual(both('true'));
  });
}

test('the electrons\' panel closed by its own button or by the diagram leaves both menus\' items unticked', async ({ page, openPage }) => {
  await openPage(kLesson);
  for (const close of [() => page.locator('#electronsClose').click(), () => chooseFromPageMenu(page, 'Diagramm …')]) {
    await page.locator('#menuButton').click();
    await page.locator('#pageMenu').getByRole('menuitemcheckbox', { name: 'Elektronen' }).click();
    expect(await checksOf(page, 'electrons')).toEqual([
      ['drawingAreaMenu', 'menuitemcheckbox', 'true'], ['pageMenu', 'menuitemcheckbox', 'true']]);
    await close();
    await expect(page.locator('#electronsPanel')).toBeHidden();
    expect(await checksOf(page, 'electrons')).toEqual([
      ['drawingAreaMenu', 'menuitemcheckbox', 'false'], ['pageMenu', 'menuitemcheckbox', 'false']]);
  }
});

test('a ticked item shows its tick, an unticked one none', async ({ page, openPage }) => {
  await openPage(kLesson);
  await page.locator('#menuButton').click();
  await page.locator('#pageMenu').getByRole('menuitemcheckbox', { name: 'Feldsonde' }).click();
  await page.locator('#menuButton').click();
  const tick = (name) => page.locator('#pageMenu').getByRole('menuitemcheckbox', { name })
    .evaluate((item) => getComputedStyle(item, '::before').borderRightColor);
  expect(await tick('Feldsonde')).not.toBe('rgba(0, 0, 0, 0)');
  expect(await tick('Bewegung')).toBe('rgba(0, 0, 0, 0)');
});

test('the menu button works by keyboard: the arrows open it and move round, Escape and Tab close it', async ({ page, openPage }) => {
  await openPage();
  const button = page.locator('#menuButton');
  const menu = page.locator('#pageMenu');
  await expect(button).toHaveAttribute('aria-haspopup', 'menu');
  await expect(button).toHaveAttribute('aria-expanded', 'false');
  await button.focus();
  await page.keyboard.press('ArrowDown');
  await expect(button).toHaveAttribute('aria-expanded', 'true');
  await expect(menu.getByRole('menuitem', { name: 'Bild speichern …' })).toBeFocused();
  // "Bahnen speichern …" is out of reach before the first run: the arrows pass it.
  await page.keyboard.press('ArrowDown');
  await expect(menu.getByRole('menuitem', { name: 'Teilen …' })).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(menu.getByRole('menuitem', { name: 'Drucken …' })).toBeFocused();
  await page.keyboard.press('End');
  await expect(menu.getByRole('menuitem', { name: 'Über Umlenkmagnet' })).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(menu.getByRole('menuitem', { name: 'Bild speichern …' })).toBeFocused();
  await page.keyboard.press('ArrowUp');
  await expect(menu.getByRole('menuitem', { name: 'Über Umlenkmagnet' })).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(menu).toBeHidden();
  await expect(button).toBeFocused();
  await expect(button).toHaveAttribute('aria-expanded', 'false');
  await page.keyboard.press('ArrowUp');
  await expect(menu.getByRole('menuitem', { name: 'Über Umlenkmagnet' })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(menu).toBeHidden();
  await page.keyboard.press('Enter');
  await expect(menu).toBeVisible();
  await page.keyboard.press('Home');
  await expect(menu.getByRole('menuitem', { name: 'Bild speichern …' })).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(menu).toBeHidden();
  await expect(button).toBeFocused();
});

test('a click beside the open menu closes it, and one menu opens at a time', async ({ page, openPage }) => {
  await openPage();
  await page.locator('#menuButton').click();
  await expect(page.locator('#pageMenu')).toBeVisible();
  await openMenu(page);
  await expect(page.locator('#pageMenu')).toBeHidden();
  await expect(page.locator('#drawingAreaMenu')).toBeVisible();
  await page.locator('#menuButton').click();
  await expect(page.locator('#drawingAreaMenu')).toBeHidden();
  await expect(page.locator('#pageMenu')).toBeVisible();
  await page.locator('#Panel1').click({ position: { x: 5, y: 5 } });
  await expect(page.locator('#pageMenu')).toBeHidden();
});

test('"Drucken …" and Ctrl+P print, "Info" and F1 show the info panel, Ctrl+D opens the diagram', async ({ page, openPage }) => {
  await page.addInitScript(() => {
    window.printed = 0;
    window.print = () => {
      window.printed += 1;
    };
  });
  await openPage(kLesson);
  await chooseFromPageMenu(page, 'Drucken …');
  expect(await page.evaluate(() => window.printed)).toBe(1);
  await page.keyboard.press('Control+P');
  expect(await page.evaluate(() => window.printed)).toBe(2);
  await chooseFromPageMenu(page, 'Info');
  await expect(page.locator('#Panel3')).toBeVisible();
  await expect(page.locator('#Button5')).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(page.locator('#Panel3')).toBeHidden();
  await page.keyboard.press('F1');
  await expect(page.locator('#Panel3')).toBeVisible();
  // Over "Info", the keys of what acts on the simulation do nothing, as its controls do.
  await page.keyboard.press('Control+D');
  await page.keyboard.press('Control+P');
  await expect(page.locator('#diagramPanel')).toBeHidden();
  expect(await page.evaluate(() => window.printed)).toBe(2);
  await page.locator('#Button5').click();
  await page.keyboard.press('Control+D');
  await expect(page.locator('#diagramPanel')).toBeVisible();
});

test('"Vollbild" shows the page full screen and back, where the browser can', async ({ page, openPage }) => {
  await openPage();
  expect(await page.evaluate(() => document.fullscreenEnabled)).toBe(true);
  await chooseFromPageMenu(page, 'Vollbild');
  await expect.poll(() => page.evaluate(() => document.fullscreenElement === document.documentElement)).toBe(true);
  await chooseFromPageMenu(page, 'Vollbild');
  await expect.poll(() => page.evaluate(() => document.fullscreenElement)).toBe(null);
});

test('where the browser cannot show a page full screen, "Vollbild" is left out', async ({ page, openPage }) => {
  await page.addInitScript(() => {
    Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
  });
  await openPage();
  await page.locator('#menuButton').click();
  await expect(page.locator('#pageMenu').getByRole('menuitem', { name: 'Vollbild' })).toHaveCount(0);
  await expect(page.locator('#pageMenu').getByRole('menuitem', { name: 'Diagramm …' })).toBeVisible();
});

test('while "Info" shows, the items that act on the simulation are out of reach, the others in reach', async ({ page, openPage }) => {
  await openPage(kLesson);
  const items = coreFacts().menus.flatMap((menu) => menu.items).filter((item) => item.action !== 'fullScreen');
  await page.locator('#Button2').click();
  await page.locator('#menuButton').click();
  for (const item of items) {
    const element = page.locator(`#pageMenu [data-action="${item.action}"]`);
    await (item.actsOnSimulation ? expect(element).toBeDisabled() : expect(element).toBeEnabled());
  }
  await page.locator('#pageMenu').getByRole('menuitem', { name: 'Tastenkürzel' }).click();
  await expect(page.getByRole('dialog', { name: 'Tastenkürzel' })).toBeVisible();
  // Escape closes the dialog alone; "Info" stays until the next.
  await page.keyboard.press('Escape');
  await expect(page.getByRole('dialog', { name: 'Tastenkürzel' })).toBeHidden();
  await expect(page.locator('#menuButton')).toBeFocused();
  await expect(page.locator('#Panel3')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.locator('#Panel3')).toBeHidden();
  // Back from "Info", the core's states alone decide: no comparison is held to clear.
  await page.locator('#menuButton').click();
  for (const item of items) {
    await expect(page.locator(`#pageMenu [data-action="${item.action}"]`)).toBeEnabled({ enabled: item.action !== 'clearComparison' });
  }
});

// The help menu's dialogs, each with the core's lines as the dialog shows them.
const kHelpDialogs = [
  {
    item: 'Tastenkürzel',
    shown: (dialog) => dialog.locator('dt, dd').allInnerTexts(),
    expected: ({ shortcuts }) => shortcuts.flatMap((line) => [line.keys, line.meaning]),
  },
  {
    item: 'Über Umlenkmagnet',
    shown: (dialog) => dialog.locator('p').allInnerTexts(),
    expected: ({ about }) => about,
  },
  {
    item: 'Anleitung',
    shown: async (dialog) => [await dialog.locator('h3').innerText(), await dialog.locator('ol > li').allInnerTexts(),
      await dialog.locator('ol ~ p').allInnerTexts()],
    expected: ({ guide }) => [guide.heading, guide.steps.slice(0, guide.stepCount), guide.steps.slice(guide.stepCount)],
  },
];

for (const { item, shown, expected } of kHelpDialogs) {
  test(`"${item}" shows the core's lines in a dialog that "Schließen" and Escape close`, async ({ page, openPage }) => {
    await openPage();
    await chooseFromPageMenu(page, item);
    const dialog = page.getByRole('dialog', { name: item });
    await expect(dialog).toBeVisible();
    expect(await shown(dialog)).toEqual(expected(coreFacts()));
    await expect(dialog.getByRole('button', { name: 'Schließen' })).toBeFocused();
    expect(await new AxeBuilder({ page }).include(`#${await dialog.getAttribute('id')}`).analyze()
      .then((results) => results.violations.map((violation) => violation.id))).toEqual([]);
    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await expect(page.locator('#menuButton')).toBeFocused();
    await chooseFromPageMenu(page, item);
    await dialog.getByRole('button', { name: 'Schließen' }).click();
    await expect(dialog).toBeHidden();
    await expect(page.locator('#menuButton')).toBeFocused();
  });
}

test('on a phone the help dialogs\' text is 14 px at least and reflows without scrolling sideways', async ({ openInContext }) => {
  for (const viewport of [{ width: 360, height: 640 }, { width: 844, height: 390 }]) {
    const page = await openInContext({ ...kPhone, viewport });
    for (const { item } of kHelpDialogs) {
      await page.locator('#menuButton').tap();
      await page.locator('#pageMenu').getByRole('menuitem', { name: item }).tap();
      const dialog = page.getByRole('dialog', { name: item });
      const facts = await dialog.evaluate((element) => {
        const box = element.getBoundingClientRect();
        const root = document.documentElement;
        return {
          smallest: Math.min(...[...element.querySelectorAll('p, li, dt, dd, button')]
            .map((text) => parseFloat(getComputedStyle(text).fontSize))),
          sideways: element.scrollWidth - element.clientWidth,
          inside: box.left >= 0 && box.top >= 0 && box.right <= root.clientWidth && box.bottom <= root.clientHeight,
        };
      });
      const what = `${item} at ${viewport.width} × ${viewport.height}`;
      expect(facts.smallest, what).toBeGreaterThanOrEqual(14);
      expect(facts.sideways, what).toBe(0);
      expect(facts.inside, what).toBe(true);
      await dialog.getByRole('button', { name: 'Schließen' }).tap();
      await expect(dialog).toBeHidden();
    }
  }
});

// The boxes of the elements shown that a selector finds and that are smaller than a finger.
function smallerThanAFinger(selector) {
  return [...document.querySelectorAll(selector)].filter((element) => element.getClientRects().length > 0)
    .map((element) => [element.textContent, element.getBoundingClientRect()])
    .filter(([, box]) => box.width < 44 || box.height < 44)
    .map(([text, box]) => `${text}: ${box.width} × ${box.height}`);
}

test('where touch is on, the menu button, every item of both menus and the dialogs\' buttons take 44 × 44 pixels', async ({ openInContext }) => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 1024, height: 768 }]) {
    const what = `${viewport.width} × ${viewport.height}`;
    const page = await openInContext({ ...kPhone, viewport });
    await page.locator('#menuButton').tap();
    expect(await page.evaluate(smallerThanAFinger, '#menuButton, #pageMenu [role^="menuitem"]'), what).toEqual([]);
    await page.keyboard.press('Escape');
    await page.locator('#PaintBox1').dispatchEvent('pointerdown', { pointerType: 'touch', isPrimary: true, bubbles: true });
    await expect(page.locator('#drawingAreaMenu')).toBeVisible();
    expect(await page.evaluate(smallerThanAFinger, '#drawingAreaMenu [role^="menuitem"]'), what).toEqual([]);
    await page.keyboard.press('Escape');
    for (const item of [...kHelpDialogs.map(({ item: name }) => name), 'Die Physik dahinter', 'Teilen …', 'Aufgabe stellen …',
      'Code prüfen …']) {
      await page.locator('#menuButton').tap();
      await page.locator('#pageMenu').getByRole('menuitem', { name: item }).tap();
      expect(await page.evaluate(smallerThanAFinger, 'dialog[open] button'), `${what}: ${item}`).toEqual([]);
      await page.keyboard.press('Escape');
    }
  }
});

test('on a phone the text of a long dialog scrolls under the strip of "Schließen", never showing beside it', async ({ openInContext }) => {
  for (const [viewport, item] of [[{ width: 390, height: 844 }, 'Anleitung'], [{ width: 844, height: 390 }, 'Tastenkürzel']]) {
    const what = `${item} at ${viewport.width} × ${viewport.height}`;
    const page = await openInContext({ ...kPhone, viewport });
    await page.locator('#menuButton').tap();
    await page.locator('#pageMenu').getByRole('menuitem', { name: item }).tap();
    const dialog = page.locator('dialog[open]');
    // Half way down, the dialog's text passes behind the button's row.
    const strip = await dialog.evaluate((element) => {
      element.scrollTop = (element.scrollHeight - element.clientHeight) / 2;
      const box = element.getBoundingClientRect();
      const close = element.querySelector('.close').getBoundingClientRect();
      return {
        scrolls: element.scrollHeight > element.clientHeight,
        clip: { x: box.left + 4, y: close.top, width: close.left - box.left - 12, height: close.height },
      };
    });
    expect(strip.scrolls, what).toBe(true);
    const png = PNG.sync.read(await page.screenshot({ clip: strip.clip }));
    const colours = new Set();
    for (let at = 0; at < png.data.length; at += 4) {
      colours.add(png.data.readUIntBE(at, 3));
    }
    expect([...colours].map((colour) => colour.toString(16)), what).toEqual(['f0f0f0']);
  }
});

test('the audit finds nothing in the open menu, over the page and over "Info"', async ({ page, openPage }) => {
  await openPage(kLesson);
  await page.locator('#menuButton').click();
  const violations = async () => (await new AxeBuilder({ page }).include('#menuBar').analyze()).violations
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  expect(await violations()).toEqual([]);
  await page.keyboard.press('Escape');
  await page.locator('#Button2').click();
  await page.locator('#menuButton').click();
  expect(await violations()).toEqual([]);
});

// Held across, the page may reach below the screen, here with a comparison's lines beside the
// drawing area, and with a browser's toolbars.
for (const viewport of [{ width: 844, height: 390 }, { width: 844, height: 340 }]) {
  test(`held across on a phone at ${viewport.width} × ${viewport.height}, both menus lie inside the screen wherever they open`, async ({ openInContext }) => {
  const page = await openInContext({ ...kPhone, viewport }, `${kLesson}&vergleich=gradient:aus`);
  const area = await page.locator('#PaintBox1').boundingBox();
  const inside = (box) => box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5
    && box.y + box.height <= viewport.height + 0.5;
  for (const [x, y] of [[0.5, 0.5], [0.5, 0.95], [0.95, 0.95], [0.05, 0.98], [0.95, 0.05]]) {
    await page.locator('#PaintBox1').dispatchEvent('pointerdown', {
      clientX: area.x + area.width * x, clientY: area.y + area.height * y, pointerType: 'touch', isPrimary: true, bubbles: true,
    });
    const menu = page.locator('#drawingAreaMenu');
    await expect(menu).toBeVisible();
    expect(inside(await menu.boundingBox()), `the drawing area's menu opened at ${x}, ${y}`).toBe(true);
    await page.keyboard.press('Escape');
  }
  await page.locator('#menuButton').tap();
  const menu = page.locator('#pageMenu');
  expect(inside(await menu.boundingBox())).toBe(true);
  // Taller than the screen, the menu scrolls within itself to its last item.
  const last = menu.getByRole('menuitem', { name: 'Über Umlenkmagnet' });
  await last.scrollIntoViewIfNeeded();
  expect(inside(await last.boundingBox())).toBe(true);
  expect(inside(await menu.boundingBox())).toBe(true);
  });
}
