// The page as the window's layout and the core's texts make it: each control of the window
// stands where the window's layout file puts it, with its caption, and the page shows the
// texts of the core's table where the window shows them.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { expect, test } from './fixtures.mjs';

const kWindowLayout = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../src/window/tform1.ui'), 'utf8');

// The controls the page shows in the window's arrangement, each by the element that gives
// its box, and what of the window's rectangle it keeps: all of it, or its top left corner
// where it takes the width of its text, or its top right corner where its text stands at
// its right edge.
const kControls = [
  { name: 'PaintBox1', keeps: 'rectangle' },
  { name: 'Label5', keeps: 'topLeft', caption: true },
  { name: 'Panel1', keeps: 'rectangle' },
  { name: 'Label1', keeps: 'topLeft', caption: true },
  { name: 'ScrollBar1', keeps: 'rectangle' },
  { name: 'Label2', keeps: 'topLeft', caption: true },
  { name: 'ScrollBar2', keeps: 'rectangle' },
  { name: 'Label3', keeps: 'topLeft', caption: true },
  { name: 'RadioButton1', element: 'RadioButton1Caption', keeps: 'rectangle', caption: true },
  { name: 'RadioButton2', element: 'RadioButton2Caption', keeps: 'rectangle', caption: true },
  { name: 'Label4', keeps: 'topLeft', caption: true },
  { name: 'ScrollBar3', keeps: 'rectangle' },
  { name: 'Label8', keeps: 'topRight' },
  { name: 'Label9', keeps: 'topRight' },
  { name: 'Label10', keeps: 'topRight' },
  { name: 'Label7', keeps: 'rectangle' },
  { name: 'Panel2', keeps: 'rectangle' },
  { name: 'Button1', keeps: 'rectangle', caption: true },
  { name: 'Button2', keeps: 'rectangle', caption: true },
  { name: 'Button4', keeps: 'rectangle', caption: true },
  { name: 'Button3', keeps: 'rectangle', caption: true },
  { name: 'Panel3', keeps: 'rectangle' },
  { name: 'Image3', keeps: 'rectangle' },
  { name: 'Button5', keeps: 'rectangle', caption: true },
];

// Runs in the page: each control's rectangle in the window's layout, in the form's
// coordinates, and its caption, read from the layout file.
function windowControls(layoutFile) {
  const form = new DOMParser().parseFromString(layoutFile, 'application/xml').querySelector('ui > widget');
  const number = (element, name) => Number(element.querySelector(`:scope > property[name="geometry"] > rect > ${name}`).textContent);
  const controls = {};
  for (const widget of form.querySelectorAll('widget')) {
    if (!widget.querySelector(':scope > property[name="geometry"]')) {
      continue;
    }
    let [x, y] = [number(widget, 'x'), number(widget, 'y')];
    for (let parent = widget.parentElement; parent !== form; parent = parent.parentElement) {
      x += number(parent, 'x');
      y += number(parent, 'y');
    }
    const caption = widget.querySelector(':scope > property[name="text"] > string');
    controls[widget.getAttribute('name')] = {
      x, y, width: number(widget, 'width'), height: number(widget, 'height'), caption: caption && caption.textContent,
    };
  }
  return { title: form.querySelector(':scope > property[name="windowTitle"] > string').textContent, controls };
}

test('each control stands where the window\'s layout puts it, with the layout\'s caption', async ({ openInContext }) => {
  // At this size the layout is shown at its own scale.
  const page = await openInContext({ viewport: { width: 1009, height: 697 }, locale: 'de-DE' });
  await page.getByRole('button', { name: 'Info' }).click();
  const { title, controls } = await page.evaluate(windowControls, kWindowLayout);
  const shown = await page.evaluate((elements) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    // The info panel covers the simulation, whose controls are still laid out beneath it.
    return Object.fromEntries(elements.map((id) => {
      const element = document.getElementById(id);
      const box = element.getBoundingClientRect();
      return [id, { x: box.x - form.x, y: box.y - form.y, width: box.width, height: box.height, text: element.textContent.trim() }];
    }));
  }, kControls.map((control) => control.element || control.name));
  expect(await page.title()).toBe(title);
  for (const { name, element, keeps, caption } of kControls) {
    const window = controls[name];
    const box = shown[element || name];
    const edges = {
      rectangle: [[box.x, window.x], [box.y, window.y], [box.width, window.width], [box.height, window.height]],
      topLeft: [[box.x, window.x], [box.y, window.y]],
      topRight: [[box.x + box.width, window.x + window.width], [box.y, window.y]],
    }[keeps];
    expect(edges.map(([page]) => Math.round(page * 100) / 100), name).toEqual(edges.map(([, layout]) => layout));
    if (caption) {
      expect(box.text, name).toBe(window.caption);
    }
  }
});

const kTexts = JSON.parse(readFileSync(join(process.env.UMLENKMAGNET_WEB_DIR, 'src/web/interface_texts.json'), 'utf8'));
const accessible = (control) => kTexts.accessible.find((entry) => entry.control === control);

// The controls the page describes as the window does, and those it names so.
const kDescribed = ['PaintBox1', 'ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'RadioButton1', 'RadioButton2', 'Button1',
  'Button2', 'Button4', 'Button5'];
const kNamed = ['PaintBox1', 'Panel1', 'Panel2'];

test('the page shows the core\'s texts: the menu, the headings and what screen readers hear', async ({ page, openPage }) => {
  await openPage('?vergleich=gradient:aus');
  for (const control of kDescribed) {
    await expect(page.locator(`#${control}`), control).toHaveAccessibleDescription(accessible(control).description);
  }
  for (const control of kNamed) {
    await expect(page.locator(`#${control}`), control).toHaveAccessibleName(accessible(control).name);
  }
  // The page names its simulation by what the window says of it; the info panel's text is its own.
  await expect(page.locator('#Form1')).toHaveAccessibleName(accessible('Form1').description);
  // The info panel's explanation, in the core's words, its region named by its title.
  await expect(page.locator('#Image3')).toHaveAttribute('aria-labelledby', 'infoTitle');
  await expect(page.locator('#infoTitle')).toHaveText(kTexts.texts.infoTitle);
  await expect(page.locator('#infoText p')).toHaveText(['infoParagraph1', 'infoParagraph2', 'infoParagraph3']
    .map((name) => kTexts.texts[name]));
  await expect(page.locator('#Image3 h3')).toHaveText([kTexts.texts.uniformDipoleHeading, kTexts.texts.gradientDipoleHeading]);
  await expect(page.locator('#Image3 figcaption')).toHaveText([kTexts.texts.topView, kTexts.texts.sideView,
    kTexts.texts.topView, kTexts.texts.sideView]);
  await expect(page.locator('#Label5')).toHaveAccessibleName(accessible('Label5').description);
  await expect(page.locator('#Label7')).toHaveAccessibleName(kTexts.texts.atTarget);
  await expect(page.locator('#Label7ComparisonHeading')).toHaveText(kTexts.texts.comparison);

  await page.locator('#PaintBox1').click({ button: 'right' });
  await expect(page.getByRole('menu')).toHaveAccessibleName(accessible('drawingAreaMenu').name);
  const items = await page.getByRole('menuitem').evaluateAll((elements) => elements.map((element) => element.firstChild.textContent));
  const { texts } = kTexts;
  expect(items).toEqual([texts.copyPicture, texts.savePicture, texts.saveTracks, texts.holdComparison,
    texts.clearComparison, texts.openDiagram, texts.physics, texts.saveElectrons]);
  // The physics' views that are shown or not, in their block of the menu.
  await expect(page.getByRole('menuitemcheckbox')).toHaveText([texts.electrons, texts.probe, texts.motion]);
});
