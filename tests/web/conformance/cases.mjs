// The cases that must hold in every browser engine, written once against the adapters of
// engines.mjs. Each case opens the page once and checks a group of behaviours on it, so
// that the suite stays quick in three engines.
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { PNG } from 'pngjs';

import {
  canvasProblems, canvasRgba, diagramAndRefusals, differingPixels, kCommaCsvName, pageAddress, pageBytes,
  programComparisonTracks, programOutputs, programReadoutBox, programTable, putScriptIntoPage, query,
  replaceDiagramRequest,
} from '../fixtures.mjs';
import { addressOf, serveFolder } from '../../../tools/web/serve.mjs';

const kStart = { magnetfeld: 615, dispersion: 0, target: 650, gradient: 'ein' };
const kGermanReadout = 'Geschwindigkeitsdispersion: 8,0 %';

// Settings whose picture and tracks must equal the program's.
const kSettings = [
  { name: 'example', magnetfeld: 630, dispersion: 239, gradient: 'ein', target: 650 },
  { name: 'example without gradient, target at the top', magnetfeld: 630, dispersion: 239, gradient: 'aus', target: 400 },
  { name: 'all at their maximum', magnetfeld: 2000, dispersion: 300, gradient: 'ein', target: 660 },
];

// Keys on each scroll bar from the start values, and the values they leave.
const kKeys = [
  { id: 'ScrollBar1', keys: ['ArrowRight', 'ArrowRight', 'ArrowUp'], expected: { magnetfeld: 616 } },
  { id: 'ScrollBar1', keys: ['PageDown', 'ArrowDown'], expected: { magnetfeld: 626 } },
  { id: 'ScrollBar1', keys: ['End'], expected: { magnetfeld: 2000 } },
  { id: 'ScrollBar2', keys: ['ArrowRight', 'PageDown'], expected: { dispersion: 6 } },
  { id: 'ScrollBar3', keys: ['ArrowUp', 'PageUp'], expected: { target: 648 } },
  { id: 'ScrollBar3', keys: ['Home'], expected: { target: 400 } },
  { id: 'ScrollBar3', keys: ['End', 'ArrowDown'], expected: { target: 660 } },
  { id: 'RadioButton1', keys: ['ArrowRight'], expected: { gradient: 'aus' } },
];

// Good and hostile addresses: the controls' values and the notice's lines they give.
const kAddresses = [
  { query: '?magnetfeld=630&dispersion=239&gradient=aus&target=600', values: { magnetfeld: 630, dispersion: 239, gradient: 'aus', target: 600 }, lines: [] },
  { query: '?magnetfeld=2001&dispersion=150', values: { ...kStart, dispersion: 150 }, lines: ['magnetfeld »2001«: außerhalb des erlaubten Bereichs. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.'] },
  { query: '?magnetfeld=%3Cscript%3Ealert(1)%3C%2Fscript%3E&%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E=1&dispersion=150', values: { ...kStart, dispersion: 150 }, lines: ['magnetfeld »<script>alert(1)</script>«: keine Zahl. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.', 'Unbekannter Name »<img src=x onerror=alert(1)>«. Erlaubt: magnetfeld, dispersion, gradient, target, vergleich, achse, frei, ziel und frage.'] },
  { query: '?vergleich=gradient:aus,target:700&dispersion=150', values: { ...kStart, dispersion: 150 }, lines: ['vergleich »gradient:aus,target:700«: target »700«: außerhalb des erlaubten Bereichs. Erlaubt: target nimmt eine ganze Zahl von 400 bis 660.'] },
];

// Addresses whose values carry markup, a script, a javascript: address, a control character
// or more than a link may hold, each meant to set window.injected if it ran: refused with the
// core's German line shown as text, or taken as a task's question (which does not run either).
const kQuestionAllowed = 'Erlaubt: Text ohne Steuerzeichen; der ganze Link höchstens 600 Bytes.';
const kHostileAddresses = [
  {
    query: '?frage=%3Cscript%3Ewindow.injected%3D1%3C%2Fscript%3E',
    lines: ['frage »<script>window.injected=1</script>«: ohne frei gibt es keine Aufgabe. Erlaubt: frage nur zusammen mit frei.'],
  },
  { query: '?frei=magnetfeld&frage=%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D2%22%3E', lines: [] },
  {
    query: '?magnetfeld=javascript:window.injected%3D3',
    lines: ['magnetfeld »javascript:window.injected=3«: keine Zahl. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.'],
  },
  { query: '?frei=magnetfeld&frage=javascript:window.injected%3D4', lines: [] },
  {
    query: '?frei=magnetfeld&frage=a%07%3Cb%3E',
    lines: [`frage »a\\u0007<b>«: Steuerzeichen sind nicht erlaubt. ${kQuestionAllowed}`],
  },
  {
    query: `?frei=magnetfeld&frage=%3Cb%20onclick%3D%22window.injected%3D5%22%3E${'x'.repeat(600)}`,
    lines: [`frage »<b onclick="window.injected=5">xxxxxxxxx…«: im Link 645 Bytes lang, mehr als ein ganzer Link haben darf. ${kQuestionAllowed}`],
  },
];

// ---- Helpers in the page --------------------------------------------------------------

function pageState() {
  const byId = (id) => document.getElementById(id);
  const visible = (id) => {
    const element = byId(id);
    return !element.hidden && element.getClientRects().length > 0;
  };
  return {
    values: {
      magnetfeld: Number(byId('ScrollBar1').value),
      dispersion: Number(byId('ScrollBar2').value),
      target: Number(byId('ScrollBar3').value),
      gradient: byId('RadioButton1').checked ? 'ein' : 'aus',
    },
    readout: byId('Label5').textContent,
    notice: visible('notice') ? [...document.querySelectorAll('#noticeLines li')].map((item) => item.textContent) : [],
    comparisonShown: visible('Label7ComparisonHeading'),
    legend: byId('PaintBox1').dataset.legendBox || null,
    infoShown: visible('Panel3'),
    focused: document.activeElement ? document.activeElement.id : '',
    loadFailed: byId('loadFailure') !== null,
  };
}

// The explanation that "Info" shows: its title, the headings of its two pairs of sketches
// and the labels of each pair, in the words of the window's info picture.
const kInfoTitle = 'Umlenkmagnet (270°) mit ansteigendem Feldgradienten';
const kInfoHeadings = ['Dipolmagnet mit homogenem Magnetfeld:', 'Dipolmagnet mit linear ansteigender Flussdichte'];
const kInfoLabels = ['Aufsicht', 'Seitenansicht', 'Aufsicht', 'Seitenansicht'];
// Phones held either way, where the explanation reflows at a reader's size.
const kPhones = [{ width: 390, height: 844 }, { width: 844, height: 390 }];
const kSmallestReadingSize = 14;

// Runs in the page once the info panel shows: its text as a reader gets it, the smallest
// size on the screen that any of it is set in, what scrolls sideways, and each sketch's
// drawing and label.
function infoFacts() {
  const info = document.getElementById('Image3');
  const root = document.documentElement;
  // The explanation may be shown scaled with the window's layout.
  const shownScale = info.getBoundingClientRect().width / info.offsetWidth;
  const texts = [...info.querySelectorAll('h2, h3, p, figcaption')];
  return {
    text: info.innerText,
    paragraphs: info.querySelectorAll('p').length,
    smallestSize: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize) * shownScale)),
    sideways: [root, document.getElementById('Panel3'), info].filter((element) => element.scrollWidth > element.clientWidth)
      .map((element) => element.id || 'the page'),
    sketches: [...info.querySelectorAll('figure')].map((figure) => {
      const drawing = figure.querySelector('svg');
      const box = drawing ? drawing.getBoundingClientRect() : { width: 0, height: 0 };
      return {
        drawn: drawing !== null && drawing.querySelectorAll('path').length > 0 && box.width > 0 && box.height > 0,
        label: figure.querySelector('figcaption').textContent,
      };
    }),
  };
}

function expectExplanation(facts, what) {
  for (const text of [kInfoTitle, ...kInfoHeadings, ...kInfoLabels]) {
    assert.ok(facts.text.includes(text), `${what}: the explanation says "${text}" as text`);
  }
  assert.equal(facts.paragraphs, 3, `${what}: three paragraphs`);
  assert.deepEqual(facts.sketches, kInfoLabels.map((label) => ({ drawn: true, label })), `${what}: four sketches, drawn and labelled`);
  assert.deepEqual(facts.sideways, [], `${what}: nothing scrolls sideways`);
}

// What an address could have made of the page: whether a script of its set window.injected,
// the scripts and pictures in the page, the elements with an inline handler or a javascript:
// link, the elements inside the notice's lines, and what the page's policy refused.
function injectionFacts() {
  const elements = [...document.querySelectorAll('*')];
  return {
    injected: window.injected === undefined ? 'undefined' : String(window.injected),
    scripts: document.scripts.length,
    pictures: document.images.length,
    handlers: elements.filter((element) => [...element.attributes].some((attribute) => /^on/i.test(attribute.name)))
      .map((element) => element.localName),
    javascriptLinks: elements.filter((element) => /^\s*javascript:/i.test(element.getAttribute('href') ?? '')).length,
    noticeElements: document.querySelectorAll('#noticeLines li *').length,
    violations: window.umlenkmagnet.violations,
  };
}

function boxOf(id) {
  const box = document.getElementById(id).getBoundingClientRect();
  return { x: box.x, y: box.y, width: box.width, height: box.height, viewportWidth: window.innerWidth };
}

// Keeps what the page hands to a download instead of downloading it.
function catchDownloads() {
  window.caughtDownloads = [];
  const createObjectURL = URL.createObjectURL.bind(URL);
  URL.createObjectURL = (blob) => {
    window.caughtDownloads.push(blob);
    return createObjectURL(blob);
  };
  HTMLAnchorElement.prototype.click = function keepDownload() {
    if (!this.download) {
      throw new Error('a link was clicked that is no download');
    }
  };
}

// The bytes of the last download caught.
async function lastDownload() {
  return new Uint8Array(await window.caughtDownloads.at(-1).arrayBuffer());
}

// ---- Helpers in the test --------------------------------------------------------------

async function open(engine, search = '') {
  await engine.open(pageAddress('file', search));
  const state = await engine.evaluate(pageState);
  assert.equal(state.loadFailed, false, 'the page started');
  return state;
}

async function expectShows(engine, tracksShown, what) {
  assert.deepEqual(await engine.evaluate(canvasProblems, { tracksShown, decimalSeparator: ',' }), [], what);
}

async function clickAt(engine, id, fractionX = 0.5, fractionY = 0.5, button = 'left') {
  const box = await engine.evaluate(boxOf, id);
  await engine.click(box.x + box.width * fractionX, box.y + box.height * fractionY, button);
}

// Chooses an item of the drawing area's menu, opened by a right click on the drawing area.
async function chooseFromMenu(engine, item) {
  await clickAt(engine, 'PaintBox1', 0.8, 0.8, 'right');
  const box = await engine.evaluate((name) => {
    const found = [...document.querySelectorAll('#drawingAreaMenu [role="menuitem"]')]
      .find((element) => element.textContent.startsWith(name));
    // A menu taller than the room scrolls within itself, as a user scrolls it to the item.
    found.scrollIntoView({ block: 'nearest' });
    const rect = found.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2, shown: !found.closest('[role="menu"]').hidden };
  }, item);
  assert.equal(box.shown, true, `the menu is open for "${item}"`);
  await engine.click(box.x, box.y);
}

// Saves the tracks from the menu in the comma kind of CSV, which the page then asks for.
async function savedTracks(engine) {
  await engine.evaluate(catchDownloads);
  await chooseFromMenu(engine, 'Bahnen speichern');
  const box = await engine.evaluate((name) => {
    const found = [...document.querySelectorAll('#csvKindButtons button')].find((button) => button.textContent === name);
    const rect = found.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  }, kCommaCsvName);
  await engine.click(box.x, box.y);
  return pageBytes(engine, lastDownload);
}

// Where the thumb of the target's bar stands on the screen, from 0 at the bar's top to 1
// at its bottom: the rows along the bar's middle that show the thumb's light fill, cut from
// a screenshot of the whole viewport (element screenshots ignore the page's scaling in
// some engines).
async function thumbPlace(engine) {
  const box = await engine.evaluate(boxOf, 'ScrollBar3');
  const shot = PNG.sync.read(await engine.screenshot());
  const scale = shot.width / box.viewportWidth;
  const x = Math.round((box.x + box.width / 2) * scale);
  const top = Math.ceil(box.y * scale) + 2;
  const bottom = Math.floor((box.y + box.height) * scale) - 2;
  const rows = [];
  for (let y = top; y <= bottom; ++y) {
    const at = (y * shot.width + x) * 4;
    if (shot.data[at] >= 238 && shot.data[at + 1] >= 238 && shot.data[at + 2] >= 238) {
      rows.push(y);
    }
  }
  assert.ok(rows.length > 0, 'the thumb shows on the bar');
  return ((rows[0] + rows.at(-1)) / 2 - top) / (bottom - top);
}

// Runs in the page: how the page is arranged, and where the drawing area and the controls
// lie against the viewport.
function arrangement(ids) {
  const root = document.documentElement;
  const canvas = document.getElementById('PaintBox1').getBoundingClientRect();
  return {
    arrangement: root.dataset.arrangement,
    clientWidth: root.clientWidth,
    scrollWidth: root.scrollWidth,
    canvasWidth: canvas.width,
    outside: ids.filter((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return box.left < 0 || box.right > root.clientWidth + 0.5;
    }),
  };
}

const kControls = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'RadioButton1Caption', 'RadioButton2Caption', 'Button1',
  'Button2', 'Button3', 'Button4'];

// Window sizes, as the engine's window takes them, and the arrangement each gives.
const kWindows = [
  { width: 480, height: 860, arrangement: 'upright' },
  { width: 820, height: 400, arrangement: 'across' },
];

// Phones and tablets held either way, and a desktop page that shows the simulation in an
// 800 × 560 frame. Each is a phone's or tablet's screen where the engine emulates one. On
// the tablets held across the drawing area stays in view beside the open diagram.
const kScreens = [
  { width: 360, height: 640, touch: true },
  { width: 390, height: 844, touch: true },
  { width: 844, height: 390, touch: true },
  { width: 768, height: 1024, touch: true },
  { width: 1024, height: 768, touch: true, besideDiagram: true },
  { width: 1180, height: 820, touch: true, besideDiagram: true },
  { width: 1000, height: 700, frame: { width: 800, height: 560 } },
];
const kLesson = '?magnetfeld=630&dispersion=239&achse=dispersion';

// A page that shows the simulation in a frame, served with it from one origin over http, so
// that the cases can look into the frame in every engine.
async function serveFramedPage({ width, height }) {
  const folder = mkdtempSync(join(tmpdir(), 'umlenkmagnet-frame-'));
  copyFileSync(new URL(pageAddress('file')), join(folder, 'umlenkmagnet.html'));
  writeFileSync(join(folder, 'frame.html'), `<!DOCTYPE html>
<html lang="de"><head><link rel="icon" href="data:,"></head><body style="margin: 0">
<iframe src="umlenkmagnet.html${kLesson}" width="${width}" height="${height}" style="display: block; border: 0"></iframe>
<script>
  // While the frame loads, its document may not have its root element yet.
  const ready = () => document.querySelector('iframe').contentDocument?.documentElement?.dataset.state === 'ready';
  const wait = () => (ready() ? document.documentElement.setAttribute('data-state', 'ready') : setTimeout(wait, 50));
  wait();
</script>
</body></html>`);
  const server = await serveFolder(folder, 0);
  return {
    address: `${addressOf(server)}frame.html`,
    close: () => new Promise((resolve) => server.close(resolve)).finally(() => rmSync(folder, { recursive: true })),
  };
}

// Runs in the page, or in the page in its frame: what covers what, once the element with the
// id given is scrolled into view. Boxes that only touch do not meet. Points are given in the
// viewport of the page the engine shows.
function coverings(inSight) {
  const frame = document.querySelector('iframe');
  const view = frame ? frame.contentWindow : window;
  const byId = (id) => view.document.getElementById(id);
  byId(inSight).scrollIntoView({ block: 'nearest' });
  const offset = frame ? frame.getBoundingClientRect() : { left: 0, top: 0 };
  const box = (element) => element.getBoundingClientRect();
  const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  const seen = (element) => element.getClientRects().length > 0 && view.getComputedStyle(element).visibility === 'visible';
  const root = view.document.documentElement;
  const inView = (rect) => rect.left >= -0.5 && rect.top >= -0.5 && rect.right <= root.clientWidth + 0.5
    && rect.bottom <= root.clientHeight + 0.5;
  const texts = ['Label1', 'Label2', 'Label3', 'Label4', 'RadioButton1Caption', 'RadioButton2Caption', 'Label7', 'Label8',
    'Label9', 'Label10'];
  const bars = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3'];
  const buttons = ['Button1', 'Button2', 'Button3', 'Button4'];
  const panel = byId('diagramPanel');
  const drawingArea = byId('PaintBox1');
  const diagramCanvas = byId('diagramCanvas');
  // The share of its own pixels a canvas is shown at, its drawing kept whole within its box.
  const shownScale = (canvas) => Math.min(box(canvas).width / canvas.width, box(canvas).height / canvas.height);
  const centre = (id) => {
    const rect = box(byId(id));
    return { x: offset.left + rect.left + rect.width / 2, y: offset.top + rect.top + rect.height / 2 };
  };
  // The elements one can reach by pointer: those on top at their own centre.
  const reachable = [...view.document.querySelectorAll('button, input, select, canvas')].filter((element) => {
    const rect = box(element);
    const top = seen(element) && inView(rect)
      && view.document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    return top && (top === element || element.contains(top) || top.closest('label')?.contains(element));
  }).map((element) => element.id);
  return {
    arrangement: root.dataset.arrangement,
    viewport: [root.clientWidth, root.clientHeight],
    textsOnBars: texts.flatMap((text) => bars.filter((bar) => meet(box(byId(text)), box(byId(bar)))).map((bar) => `${text} on ${bar}`)),
    underDiagram: seen(panel) ? [...texts, ...bars, ...buttons, 'PaintBox1']
      .filter((id) => seen(byId(id)) && meet(box(byId(id)), box(panel))) : [],
    diagramShown: seen(panel),
    diagramInView: seen(panel) && inView(box(panel)),
    diagramScale: shownScale(diagramCanvas),
    drawingAreaInView: seen(drawingArea) && inView(box(drawingArea)),
    drawingAreaScale: shownScale(drawingArea),
    // Shown smaller than its pixels, the drawing area lies under its smoothed view, which has the screen's pixels.
    smallerThanItsPixels: box(drawingArea).width * view.devicePixelRatio < drawingArea.width,
    smoothedView: seen(byId('PaintBox1View')) && ['left', 'top', 'width', 'height']
      .every((side) => Math.abs(box(byId('PaintBox1View'))[side] - box(drawingArea)[side]) < 0.5)
      && byId('PaintBox1View').width === Math.round(box(drawingArea).width * view.devicePixelRatio),
    onDrawingArea: [...texts, ...bars, ...buttons, 'diagramPanel']
      .filter((id) => seen(byId(id)) && meet(box(byId(id)), box(drawingArea))),
    buttonsOutOfView: buttons.filter((id) => !inView(box(byId(id)))),
    infoShown: seen(byId('Panel3')),
    comparisonShown: seen(byId('Label7ComparisonHeading')),
    reachable,
    Button2: centre('Button2'),
    Button5: centre('Button5'),
  };
}

// Runs in the page: where the menu button and the menus lie against the viewport, whether
// they are open, and which item has the focus.
function menuFacts() {
  const root = document.documentElement;
  const byId = (id) => document.getElementById(id);
  const inView = (element) => {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.left >= -0.5 && box.top >= -0.5 && box.right <= root.clientWidth + 0.5
      && box.bottom <= root.clientHeight + 0.5;
  };
  const button = byId('menuButton').getBoundingClientRect();
  const focused = document.activeElement;
  return {
    viewport: [root.clientWidth, root.clientHeight],
    buttonInView: inView(byId('menuButton')),
    buttonCentre: { x: button.left + button.width / 2, y: button.top + button.height / 2 },
    expanded: byId('menuButton').getAttribute('aria-expanded'),
    pageMenu: byId('pageMenu').hidden ? 'closed' : inView(byId('pageMenu')) && 'in view',
    drawingAreaMenu: byId('drawingAreaMenu').hidden ? 'closed' : inView(byId('drawingAreaMenu')) && 'in view',
    focused: focused.dataset.action || focused.id,
    focusedInView: inView(focused),
  };
}

// The phones, tablets and desktops at which the menus must lie inside the viewport.
const kMenuScreens = [...kScreens.filter((screen) => !screen.frame), { width: 1280, height: 800 }, { width: 1024, height: 768 }];

// Runs in the page, or in the page in its frame: holds the tracks shown for comparison, as the
// menu's item does, and switches the gradient off, which adds the comparison's lines to the
// read-out at the target, so that the controls grow. Resolves once the page has shown it.
function holdComparisonAndSwitchGradient() {
  const frame = document.querySelector('iframe');
  const view = frame ? frame.contentWindow : window;
  view.document.querySelector('#drawingAreaMenu [data-action="holdComparison"]').click();
  view.document.getElementById('RadioButton2').click();
  return new Promise((resolve) => {
    view.requestAnimationFrame(() => view.requestAnimationFrame(resolve));
  });
}

// Phones and tablets held either way, each also at the height that a browser's toolbars
// leave it, and the sizes of the cases above: an iPad (with Safari's toolbars), an iPhone, a
// small Android phone, a larger tablet, and windows without touch.
const kEveryScreen = [
  { width: 768, height: 1024, touch: true },
  { width: 768, height: 954, touch: true },
  { width: 1024, height: 768, touch: true },
  { width: 1024, height: 698, touch: true },
  { width: 390, height: 844, touch: true },
  { width: 390, height: 664, touch: true },
  { width: 844, height: 390, touch: true },
  { width: 844, height: 340, touch: true },
  { width: 360, height: 640, touch: true },
  { width: 360, height: 560, touch: true },
  { width: 1180, height: 820, touch: true },
  ...kWindows.map(({ width, height }) => ({ width, height, touch: false })),
  { width: 1000, height: 700, touch: false },
];
// WCAG 2.5.5: a target for a finger takes at least this many pixels either way.
const kTouchTarget = 44;
const kDiagramControls = ['diagramAxis', 'diagramSavePicture', 'diagramSaveData', 'diagramCsvKind', 'diagramClose'];

// Runs in the page: the boxes of the controls given, against the viewport, and how the page
// is arranged.
function controlBoxes(ids) {
  const root = document.documentElement;
  const panel = document.getElementById('diagramPanel');
  return {
    arrangement: root.dataset.arrangement,
    diagramPlace: panel.hidden ? null : panel.dataset.place,
    coarse: matchMedia('(pointer: coarse)').matches,
    viewport: { width: root.clientWidth, height: root.clientHeight },
    scrollWidth: root.scrollWidth,
    scrollY: window.scrollY,
    boxes: ids.map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return { id, left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height };
    }),
  };
}

// Runs in the page: the bars' captions that meet their values, or the bars beneath them.
function captionsOnValues() {
  const box = (id) => document.getElementById(id).getBoundingClientRect();
  const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  return [['Label1', 'Label8'], ['Label2', 'Label9']].flatMap(([caption, value]) => [caption, 'ScrollBar1', 'ScrollBar2']
    .filter((id) => meet(box(id), box(value))).map((id) => `${value} on ${id}`));
}

// Each box wholly in the viewport, and where the pointer is a finger at least a finger's size.
function expectInViewAndFingerSized(facts, what, { inView = true } = {}) {
  const { width, height } = facts.viewport;
  assert.ok(facts.scrollWidth <= width, `${what}: no sideways scroll`);
  for (const box of facts.boxes) {
    const inside = box.left >= -0.5 && box.right <= width + 0.5 && box.top >= -0.5 && box.bottom <= height + 0.5;
    if (inView) {
      assert.ok(inside, `${what}: ${box.id} at (${box.left}, ${box.top}) to (${box.right}, ${box.bottom}) lies in the ${width} × ${height} viewport`);
    }
    if (facts.coarse) {
      assert.ok(box.width >= kTouchTarget - 0.01 && box.height >= kTouchTarget - 0.01,
        `${what}: ${box.id} takes ${box.width} × ${box.height} pixels under a finger`);
    }
  }
}

// How long the target's bar's thumb is on the screen, in the page's pixels: the rows along
// the bar's middle that show its light fill, cut from a screenshot of the whole viewport,
// and its border about them.
async function thumbLength(engine) {
  const box = await engine.evaluate(boxOf, 'ScrollBar3');
  const shot = PNG.sync.read(await engine.screenshot());
  const scale = shot.width / box.viewportWidth;
  const x = Math.round((box.x + box.width / 2) * scale);
  let rows = 0;
  for (let y = Math.ceil(box.y * scale); y < Math.floor((box.y + box.height) * scale); ++y) {
    const at = (y * shot.width + x) * 4;
    rows += shot.data[at] >= 238 && shot.data[at + 1] >= 238 && shot.data[at + 2] >= 238 ? 1 : 0;
  }
  return rows / scale + 2;
}

// Resolves once the page has handed a download over, which it may do after encoding a picture.
function downloadCaught() {
  return new Promise((resolve) => {
    const look = () => (window.caughtDownloads.length > 0 ? resolve() : setTimeout(look, 20));
    look();
  });
}

// The picture that "Bild speichern …" saves, as RGBA pixels.
async function savedPicturePixels(engine) {
  await engine.evaluate(catchDownloads);
  await chooseFromMenu(engine, 'Bild speichern');
  await engine.evaluate(downloadCaught);
  return PNG.sync.read(await pageBytes(engine, lastDownload));
}

// ---- The cases ------------------------------------------------------------------------

export const kCases = [
  ...kSettings.map((settings) => ({
    name: `the canvas equals --bild and the saved tracks equal --bahnen: ${settings.name}`,
    async run(engine) {
      const state = await open(engine, query(settings));
      const { magnetfeld, dispersion, gradient, target } = settings;
      assert.deepEqual(state.values, { magnetfeld, dispersion, gradient, target });
      const program = programOutputs(settings);
      const canvas = await pageBytes(engine, canvasRgba);
      const readout = await engine.evaluate(() => document.getElementById('PaintBox1').dataset.readoutBox.split(',').map(Number));
      // The read-out's text comes from different fonts; the program's pale anti-aliased edge
      // may stand a pixel beyond its last dark one, where a narrower font has ended.
      const programBox = programReadoutBox(program.picture);
      const boxes = [{ x: readout[0], y: readout[1], width: readout[2], height: readout[3] },
        { ...programBox, width: programBox.width + 2 }];
      const differences = differingPixels(canvas, program.picture, boxes);
      assert.deepEqual(differences.slice(0, 5), [], `${differences.length} pixels differ from --bild`);
      assert.ok((await savedTracks(engine)).equals(program.tracks), 'the saved tracks equal --bahnen byte for byte');
    },
  })),
  {
    name: 'the diagram\'s curves equal the program\'s table, also where a newer request replaced those being computed',
    async run(engine) {
      const [example] = kSettings;
      await open(engine, `${query({ ...example, dispersion: 100 })}&achse=magnetfeld`);
      await engine.evaluate(replaceDiagramRequest, example.dispersion);
      await engine.evaluate(catchDownloads);
      await engine.evaluate(() => {
        document.getElementById('diagramCsvKind').value = 'Comma';
        document.getElementById('diagramSaveData').click();
      });
      const table = (await pageBytes(engine, lastDownload)).toString('utf8');
      assert.equal(table, `${programTable(example, 'magnetfeld').join('\n')}\n`);
    },
  },
  {
    name: 'the read-out shows the German decimal comma',
    async run(engine) {
      const state = await open(engine, '?dispersion=239');
      assert.equal(state.readout, kGermanReadout);
      await expectShows(engine, true, 'the page with the German read-out');
    },
  },
  {
    name: 'every scroll bar and the radio buttons work by keyboard',
    async run(engine) {
      await open(engine);
      for (const { id, keys, expected } of kKeys) {
        await engine.evaluate(() => document.getElementById('Button3').click());
        await engine.press(id, keys);
        const state = await engine.evaluate(pageState);
        assert.deepEqual(state.values, { ...kStart, ...expected }, `${id}: ${keys.join(', ')}`);
        await expectShows(engine, true, `${id}: ${keys.join(', ')}`);
      }
    },
  },
  {
    name: 'the buttons work by keyboard: Enter on "Beispiel", Escape and Enter on the info panel',
    async run(engine) {
      await open(engine);
      await engine.press('Button4', ['Enter']);
      let state = await engine.evaluate(pageState);
      assert.deepEqual(state.values, { ...kStart, magnetfeld: 630, dispersion: 239 });
      assert.equal(state.readout, kGermanReadout);
      await engine.press('Button2', ['Enter']);
      state = await engine.evaluate(pageState);
      assert.equal(state.infoShown, true);
      assert.equal(state.focused, 'Button5');
      await engine.press('Button5', ['Escape']);
      state = await engine.evaluate(pageState);
      assert.equal(state.infoShown, false);
      assert.equal(state.focused, 'Button2');
      await engine.press('Button3', ['Enter']);
      assert.deepEqual((await engine.evaluate(pageState)).values, kStart);
      await expectShows(engine, false, 'after "Ende"');
    },
  },
  {
    name: 'the target\'s bar shows its thumb in the middle at 530, at the top after Home and at the bottom after End',
    async run(engine) {
      await open(engine, '?target=530');
      const middle = await thumbPlace(engine);
      assert.ok(middle > 0.4 && middle < 0.6, `the thumb stands in the middle at 530, not at ${middle}`);
      await engine.press('ScrollBar3', ['Home']);
      assert.equal((await engine.evaluate(pageState)).values.target, 400);
      assert.ok(await thumbPlace(engine) < 0.1, 'the thumb stands at the top');
      await engine.press('ScrollBar3', ['End']);
      assert.equal((await engine.evaluate(pageState)).values.target, 660);
      assert.ok(await thumbPlace(engine) > 0.9, 'the thumb stands at the bottom');
    },
  },
  {
    name: 'every control works by pointer',
    async run(engine) {
      await open(engine);
      await clickAt(engine, 'ScrollBar1', 0.9, 0.5);
      let state = await engine.evaluate(pageState);
      assert.ok(state.values.magnetfeld > 1500, `a click near the right end of ScrollBar1 gave ${state.values.magnetfeld}`);
      await expectShows(engine, true, 'after a click on ScrollBar1');
      await clickAt(engine, 'ScrollBar2', 0.5, 0.5);
      state = await engine.evaluate(pageState);
      assert.ok(Math.abs(state.values.dispersion - 150) < 20, `a click in the middle of ScrollBar2 gave ${state.values.dispersion}`);
      await clickAt(engine, 'ScrollBar3', 0.5, 0.02);
      state = await engine.evaluate(pageState);
      assert.ok(state.values.target < 410, `a click near the top of ScrollBar3 gave ${state.values.target}`);
      await clickAt(engine, 'ScrollBar3', 0.5, 0.98);
      state = await engine.evaluate(pageState);
      assert.ok(state.values.target > 650, `a click near the bottom of ScrollBar3 gave ${state.values.target}`);
      await expectShows(engine, true, 'after clicks on ScrollBar3');
      await clickAt(engine, 'RadioButton2Caption');
      assert.equal((await engine.evaluate(pageState)).values.gradient, 'aus');
      await expectShows(engine, true, 'after a click on "aus"');
      await clickAt(engine, 'Button4');
      state = await engine.evaluate(pageState);
      assert.equal(state.values.magnetfeld, 630);
      assert.equal(state.values.dispersion, 239);
      await clickAt(engine, 'Button3');
      await expectShows(engine, false, 'after "Ende"');
      await clickAt(engine, 'Button1');
      await expectShows(engine, true, 'after "Start"');
    },
  },
  {
    name: 'the info panel shields the controls it covers',
    async run(engine) {
      await open(engine);
      await clickAt(engine, 'Button2');
      assert.equal((await engine.evaluate(pageState)).infoShown, true);
      const bar = await engine.evaluate(boxOf, 'ScrollBar1');
      await engine.click(bar.x + bar.width * 0.9, bar.y + bar.height / 2);
      await engine.press('Button5', ['Tab', 'End', 'ArrowRight']);
      let state = await engine.evaluate(pageState);
      assert.deepEqual(state.values, kStart);
      assert.equal(state.infoShown, true);
      await clickAt(engine, 'Button5');
      state = await engine.evaluate(pageState);
      assert.equal(state.infoShown, false);
      assert.equal(state.focused, 'Button2');
      await expectShows(engine, true, 'after "Zurück"');
    },
  },
  {
    name: 'Info explains as text with four drawn sketches, on a phone at a reader\'s size without sideways scroll',
    async run(engine) {
      try {
        await open(engine);
        await clickAt(engine, 'Button2');
        expectExplanation(await engine.evaluate(infoFacts), 'in the window\'s layout');
        for (const { width, height } of kPhones) {
          const what = `${width} × ${height}`;
          await engine.resize(width, height, true);
          await open(engine);
          await clickAt(engine, 'Button2');
          const facts = await engine.evaluate(infoFacts);
          expectExplanation(facts, what);
          assert.ok(facts.smallestSize >= kSmallestReadingSize, `${what}: the smallest text is ${facts.smallestSize} px`);
          const back = await engine.evaluate(coverings, 'Button5');
          assert.deepEqual(back.reachable, ['Button5', 'menuButton'],
            `${what}: "Zurück" in view and on top, and the menu button, which stands outside the layout`);
        }
      } finally {
        await engine.resize(1280, 800);
      }
    },
  },
  {
    name: 'in a narrow window upright and in a low one across, the compact arrangements fit without sideways scroll',
    async run(engine) {
      try {
        for (const { width, height, arrangement: expected } of kWindows) {
          await engine.resize(width, height);
          await open(engine, '?magnetfeld=630&dispersion=239');
          const facts = await engine.evaluate(arrangement, kControls);
          const what = `${width} × ${height}`;
          assert.equal(facts.arrangement, expected, what);
          assert.ok(facts.scrollWidth <= facts.clientWidth, `${what}: no sideways scroll`);
          assert.deepEqual(facts.outside, [], `${what}: every control inside the viewport`);
          if (expected === 'upright') {
            assert.ok(facts.canvasWidth >= facts.clientWidth - 16.5, `${what}: the drawing area takes the width`);
          }
          await expectShows(engine, true, what);
        }
      } finally {
        await engine.resize(1280, 800);
      }
    },
  },
  {
    name: 'on phones, tablets and in a frame, the diagram covers nothing it must not, and "Zurück" is on top of all',
    async run(engine) {
      try {
        for (const screen of kScreens) {
          const {
            width, height, touch = false, frame, besideDiagram = false,
          } = screen;
          const what = `${width} × ${height}${frame ? ` in a ${frame.width} × ${frame.height} frame` : ''}`;
          await engine.resize(width, height, touch);
          const framed = frame ? await serveFramedPage(frame) : null;
          try {
            await engine.open(framed ? framed.address : pageAddress('file', kLesson));
            const open = await engine.evaluate(coverings, 'Button2');
            assert.equal(open.diagramShown, true, `${what}: the diagram is open`);
            assert.deepEqual(open.textsOnBars, [], `${what}: no caption or value on a bar`);
            assert.deepEqual(open.underDiagram, [], `${what}: nothing under the diagram`);
            if (open.viewport[0] > open.viewport[1]) {
              assert.deepEqual(open.buttonsOutOfView, [], `${what}: held across, all four buttons in view`);
            }
            // The tracks, the controls and the curves in view together, each at half its size at least.
            const expectBeside = (facts, when) => {
              assert.equal(facts.drawingAreaInView, true, `${what}${when}: the drawing area in view`);
              assert.equal(facts.diagramInView, true, `${what}${when}: the diagram in view`);
              assert.deepEqual(facts.onDrawingArea, [], `${what}${when}: nothing on the drawing area`);
              assert.ok(facts.drawingAreaScale >= 0.5, `${what}${when}: the drawing area at ${facts.drawingAreaScale}`);
              assert.ok(facts.diagramScale >= 0.5, `${what}${when}: the diagram's drawing at ${facts.diagramScale}`);
              assert.equal(facts.smoothedView, facts.smallerThanItsPixels, `${what}${when}: the smoothed view where the drawing area is smaller`);
            };
            if (besideDiagram) {
              expectBeside(open, '');
            }
            await engine.click(open.Button2.x, open.Button2.y);
            const info = await engine.evaluate(coverings, 'Button5');
            assert.equal(info.infoShown, true, `${what}: "Info" shows the info panel`);
            assert.deepEqual(info.reachable, ['Button5', 'menuButton'],
              `${what}: the info panel covers all but "Zurück" and the menu button, which stands outside the layout`);
            await engine.click(info.Button5.x, info.Button5.y);
            const back = await engine.evaluate(coverings, 'Button2');
            assert.equal(back.infoShown, false, `${what}: "Zurück" returns`);
            assert.equal(back.diagramShown, true, `${what}: the diagram shows again`);
            assert.deepEqual(back.underDiagram, [], `${what}, back from "Info": nothing under the diagram`);
            if (besideDiagram) {
              expectBeside(back, ', back from "Info"');
            }
            // The read-out at the target grows by the comparison's lines, and the controls with it.
            await engine.evaluate(holdComparisonAndSwitchGradient);
            const held = await engine.evaluate(coverings, 'Button2');
            assert.equal(held.comparisonShown, true, `${what}: a comparison held`);
            assert.deepEqual(held.textsOnBars, [], `${what}, with a comparison: no caption or value on a bar`);
            assert.deepEqual(held.underDiagram, [], `${what}, with a comparison: nothing under the diagram`);
            if (besideDiagram) {
              expectBeside(held, ', with a comparison');
            }
          } finally {
            await framed?.close();
          }
        }
      } finally {
        await engine.resize(1280, 800);
      }
    },
  },
  {
    name: 'the menu button and the menus it and the drawing area open lie inside the viewport, opened by pointer and by keyboard',
    async run(engine) {
      try {
        for (const { width, height, touch = false } of kMenuScreens) {
          await engine.resize(width, height, touch);
          // With the diagram open, which takes room from the layout, the menu button stays in view.
          await engine.open(pageAddress('file', kLesson));
          let facts = await engine.evaluate(menuFacts);
          const what = `${width} × ${height} (${facts.viewport.join(' × ')})`;
          assert.equal(facts.buttonInView, true, `${what}: the menu button in view`);
          await engine.click(facts.buttonCentre.x, facts.buttonCentre.y);
          facts = await engine.evaluate(menuFacts);
          assert.deepEqual([facts.pageMenu, facts.expanded, facts.focused], ['in view', 'true', 'savePicture'], `${what}: opened by pointer`);
          await engine.press(null, ['End']);
          facts = await engine.evaluate(menuFacts);
          assert.deepEqual([facts.focused, facts.focusedInView], ['about', true], `${what}: the last item in view`);
          await engine.press(null, ['Escape']);
          facts = await engine.evaluate(menuFacts);
          assert.deepEqual([facts.pageMenu, facts.expanded, facts.focused], ['closed', 'false', 'menuButton'], `${what}: Escape closes it`);
          await engine.press('menuButton', ['ArrowUp']);
          facts = await engine.evaluate(menuFacts);
          assert.deepEqual([facts.pageMenu, facts.focused, facts.focusedInView], ['in view', 'about', true], `${what}: opened by keyboard`);
          await engine.press(null, ['Escape']);
          // The drawing area's menu, opened near its middle and near its far corner, with a
          // comparison's lines, which make the controls and so the page taller. WebKit gives a
          // right click near the right edge of a page that scrolls to its scroll bar.
          await open(engine, '?magnetfeld=630&dispersion=239&vergleich=gradient:aus');
          for (const [x, y] of [[0.5, 0.5], [0.9, 0.97]]) {
            await clickAt(engine, 'PaintBox1', x, y, 'right');
            facts = await engine.evaluate(menuFacts);
            assert.equal(facts.drawingAreaMenu, 'in view', `${what}: the drawing area's menu opened at ${x}, ${y}`);
            await engine.press(null, ['Escape']);
            assert.equal((await engine.evaluate(menuFacts)).drawingAreaMenu, 'closed', `${what}: Escape closes it`);
          }
        }
      } finally {
        await engine.resize(1280, 800);
      }
    },
  },
  {
    name: 'a task locks what it fixes, its free control reaches the goal, and a hostile question is text',
    async run(engine) {
      const hostile = '<img src=x onerror="window.ran=1"><script>window.ran=2</script>';
      await open(engine, `?magnetfeld=600&dispersion=240&frei=magnetfeld&ziel=fleck:3&frage=${encodeURIComponent(hostile)}`);
      const taskFacts = () => {
        const byId = (id) => document.getElementById(id);
        const locked = ['ScrollBar2', 'ScrollBar3', 'RadioButton1', 'RadioButton2', 'Button4'];
        return {
          locked: locked.filter((id) => byId(id).matches(':disabled')),
          described: ['ScrollBar2', 'ScrollBar3', 'RadioButton1', 'RadioButton2']
            .filter((id) => byId(id).getAttribute('aria-describedby').split(' ').includes('lockedDescription')),
          lockedText: byId('lockedDescription').textContent,
          free: byId('ScrollBar1').matches(':enabled'),
          question: byId('taskQuestion').textContent,
          markup: document.querySelectorAll('#taskPanel img, #taskPanel script').length,
          ran: window.ran ?? null,
          status: byId('taskStatus').textContent,
          code: byId('taskSolved').hidden ? '' : byId('taskCode').value,
          focused: document.activeElement.id,
        };
      };
      let facts = await engine.evaluate(taskFacts);
      assert.deepEqual(facts.locked, ['ScrollBar2', 'ScrollBar3', 'RadioButton1', 'RadioButton2', 'Button4']);
      assert.equal(facts.described.length, 4);
      assert.equal(facts.lockedText, 'In dieser Aufgabe festgelegt');
      assert.equal(facts.free, true);
      assert.deepEqual([facts.question, facts.markup, facts.ran], [hostile, 0, null]);
      assert.equal(facts.status, 'Noch nicht geschafft.');
      // Tab passes over every locked control.
      await engine.press('ScrollBar1', ['Tab']);
      assert.equal((await engine.evaluate(taskFacts)).focused, 'Button1');
      // At 8,0 %, the field 0,602 leaves a spot of 3 px.
      await engine.press('ScrollBar1', ['ArrowRight', 'ArrowRight']);
      facts = await engine.evaluate(taskFacts);
      assert.match(facts.code, /^[0-9A-Z]{5}-[0-9A-Z]{5}$/);
      assert.equal(facts.status, `Geschafft! Dein Code: ${facts.code}`);
      await engine.evaluate(() => new Promise((resolve) => {
        setTimeout(resolve, 600);
      }));
      const sentence = await engine.evaluate(() => document.getElementById('trackSentence').textContent);
      assert.ok(sentence.endsWith(facts.status), `the live region says "${sentence}"`);
      await expectShows(engine, true, 'the task solved');
    },
  },
  {
    name: 'good and hostile addresses',
    async run(engine) {
      for (const { query: search, values, lines } of kAddresses) {
        const state = await open(engine, search);
        assert.deepEqual(state.values, values, search);
        assert.deepEqual(state.notice, lines, search);
        assert.equal(await engine.evaluate(() => document.querySelectorAll('#notice script, #notice img').length), 0);
        await expectShows(engine, true, search);
      }
    },
  },
  {
    name: 'under its policy the page starts, runs the example and computes the diagram in its worker, with nothing refused',
    async run(engine) {
      await open(engine, '?achse=dispersion');
      await clickAt(engine, 'Button4');
      assert.equal((await engine.evaluate(pageState)).values.magnetfeld, 630, '"Beispiel" set the example');
      await expectShows(engine, true, 'the example');
      const facts = await engine.evaluate(diagramAndRefusals);
      assert.equal(facts.inWorker, true, 'the diagram\'s worker computes its share');
      assert.notEqual(facts.sentence, '', 'the diagram describes its curves');
      assert.deepEqual(facts.violations, [], 'nothing refused');
    },
  },
  {
    name: 'hostile addresses show their text as text, make no element, run nothing, and the policy refuses nothing',
    async run(engine) {
      const clean = await open(engine);
      const plain = await engine.evaluate(injectionFacts);
      assert.deepEqual(plain.violations, [], 'nothing refused at start');
      // The policy holds in this engine: a script put into the page does not run, and its
      // refusal is recorded. (Opening the next page forgets the browser's report of it.)
      const refused = await engine.evaluate(putScriptIntoPage);
      assert.deepEqual({ ...refused, violations: refused.violations.length }, { injected: 'undefined', violations: 1 },
        'an inline script put into the page is refused and recorded');
      for (const { query: search, lines } of kHostileAddresses) {
        const state = await open(engine, search);
        assert.deepEqual(state.notice, lines, search);
        assert.deepEqual(state.values, clean.values, `${search}: the settings stay`);
        assert.deepEqual(await engine.evaluate(injectionFacts), { ...plain, noticeElements: 0 }, search);
      }
    },
  },
  {
    name: 'the comparison: held from the menu, shown in the legend and the read-out, saved with the tracks',
    async run(engine) {
      const settings = { magnetfeld: 630, dispersion: 239, gradient: 'aus', target: 650 };
      await open(engine, '?magnetfeld=630&dispersion=239');
      await chooseFromMenu(engine, 'Zum Vergleich festhalten');
      await clickAt(engine, 'RadioButton2Caption');
      const state = await engine.evaluate(pageState);
      assert.equal(state.values.gradient, 'aus');
      assert.equal(state.comparisonShown, true);
      assert.notEqual(state.legend, null);
      const tracks = await savedTracks(engine);
      assert.ok(tracks.equals(programComparisonTracks(settings, 'gradient:ein')),
        'the saved tracks equal --bahnen with --vergleich gradient:ein');
      await chooseFromMenu(engine, 'Vergleich löschen');
      assert.equal((await engine.evaluate(pageState)).comparisonShown, false);
    },
  },
  {
    name: 'on every screen of a class, every control is in view and finger-sized at start, after "Beispiel" and with the diagram open, in one arrangement',
    async run(engine) {
      try {
        for (const { width, height, touch } of kEveryScreen) {
          await engine.resize(width, height, touch);
          await open(engine);
          let facts = await engine.evaluate(controlBoxes, kControls);
          const what = `${width} × ${height}${touch ? ' with touch' : ''} (${facts.viewport.width} × ${facts.viewport.height}, ${facts.arrangement})`;
          const { arrangement: shownArrangement } = facts;
          if (touch && engine.name === 'chromium') {
            assert.equal(facts.coarse, true, `${what}: the pointer is a finger`);
          }
          expectInViewAndFingerSized(facts, `${what}, at start`);
          if (facts.coarse) {
            const thumb = await thumbLength(engine);
            assert.ok(thumb >= kTouchTarget - 0.5, `${what}: the target's thumb is ${thumb} pixels long`);
          }
          // The dispersion's widest value, at its bar's start, beside its caption or under it.
          await engine.press('ScrollBar2', ['Home']);
          assert.equal(await engine.evaluate(() => document.getElementById('Label9').textContent), 'monoenergetisch');
          assert.deepEqual(await engine.evaluate(captionsOnValues), [], `${what}: the values stand apart`);
          await clickAt(engine, 'Button4');
          assert.equal((await engine.evaluate(pageState)).values.magnetfeld, 630, `${what}: "Beispiel" set the example`);
          expectInViewAndFingerSized(await engine.evaluate(controlBoxes, kControls), `${what}, after "Beispiel"`);
          await chooseFromMenu(engine, 'Diagramm');
          facts = await engine.evaluate(controlBoxes, kControls);
          assert.notEqual(facts.diagramPlace, null, `${what}: the diagram is open`);
          assert.equal(facts.arrangement, shownArrangement, `${what}: the diagram opens in the arrangement the screen has`);
          expectInViewAndFingerSized(facts, `${what}, with the diagram open ${facts.diagramPlace}`);
          assert.equal(facts.scrollY, 0, `${what}: opening the diagram scrolls the controls nowhere`);
          // Where the diagram follows below the controls, the page scrolls to its controls.
          const diagram = await engine.evaluate(controlBoxes, kDiagramControls);
          expectInViewAndFingerSized(diagram, `${what}, the diagram's controls`, { inView: facts.diagramPlace !== 'under' });
          await engine.evaluate(() => document.getElementById('diagramClose').click());
          facts = await engine.evaluate(controlBoxes, kControls);
          assert.equal(facts.diagramPlace, null, `${what}: the diagram closed`);
          assert.equal(facts.arrangement, shownArrangement, `${what}: the arrangement stays as the diagram closes`);
          expectInViewAndFingerSized(facts, `${what}, with the diagram closed`);
        }
      } finally {
        await engine.resize(1280, 800);
      }
    },
  },
  {
    name: 'on a phone the legend is set at 11 screen pixels at least, and the saved picture keeps the core\'s legend',
    async run(engine) {
      const lesson = '?magnetfeld=630&dispersion=239&vergleich=gradient:aus';
      const legendFacts = () => {
        const drawingArea = document.getElementById('PaintBox1');
        const [x, y, width, height] = drawingArea.dataset.legendBox.split(',').map(Number);
        const scale = drawingArea.getBoundingClientRect().width / drawingArea.width;
        return {
          fontPixels: Number(drawingArea.dataset.legendFont), scale, right: x + width, bottom: y + height, areaWidth: drawingArea.width,
        };
      };
      try {
        await open(engine, lesson);
        const whole = await engine.evaluate(legendFacts);
        assert.ok(whole.scale >= 1, `the window's layout shows the drawing area whole, at ${whole.scale}`);
        const fullSize = await savedPicturePixels(engine);
        await engine.resize(390, 664, true);
        await open(engine, lesson);
        const phone = await engine.evaluate(legendFacts);
        assert.ok(phone.scale < 0.7, `on a phone the drawing area is shown smaller, at ${phone.scale}`);
        assert.ok(phone.fontPixels * phone.scale >= 11 - 0.5, `the legend's text is ${phone.fontPixels * phone.scale} pixels high`);
        assert.ok(phone.right <= phone.areaWidth, 'the legend stays within the drawing area');
        assert.ok(phone.bottom > whole.bottom, 'the legend is larger on the phone');
        const saved = await savedPicturePixels(engine);
        assert.deepEqual([saved.width, saved.height], [fullSize.width, fullSize.height]);
        assert.ok(Buffer.compare(saved.data, fullSize.data) === 0, 'the picture saved on the phone equals the one saved at full size');
      } finally {
        await engine.resize(1280, 800);
      }
    },
  },
];
