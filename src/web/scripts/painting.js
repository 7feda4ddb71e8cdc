import { pictureChanged } from './picture_view.js';
import { byId } from './shared.js';
import { page } from './state.js';
import { TextBoxCanvas } from './text_boxes.js';
import { hideTextBox, showTextBox } from './text_layer.js';

// The drawing area: the parts of the core's picture that changed, and over them the
// legend and the read-out, which the page writes in the browser's fonts where and as large
// as the core says, on the drawing area and again at the screen's pixels over it.
const PaintBox1 = byId('PaintBox1');
const Label5 = byId('Label5');
// Kept in the processor's memory, where copying the changed parts of the core's picture
// costs little: WebKit otherwise keeps the canvas on the graphics card and pays for each copy.
const canvas = PaintBox1.getContext('2d', { willReadFrequently: true });
const legendCanvas = new TextBoxCanvas();
const readoutCanvas = new TextBoxCanvas();
const savedLegendCanvas = new TextBoxCanvas();
const savedReadoutCanvas = new TextBoxCanvas();

// Copies the parts of the core's picture that changed onto the canvas. The legend, whose
// figures change with every run, is painted again over the picture, beneath the live
// tracks; the read-out lies above all and is painted again where a copy covered it.
export function paintChanges(changedRects) {
  const { readoutBox } = page;
  let readoutCovered = false;
  for (const { left, top, right, bottom } of changedRects) {
    canvas.putImageData(page.picture, 0, 0, left, top, right - left, bottom - top);
    readoutCovered = readoutCovered || (readoutBox && left < readoutBox.x + readoutBox.width
      && readoutBox.x < right && top < readoutBox.y + readoutBox.height && readoutBox.y < bottom);
  }
  paintLegend();
  if (readoutCovered) {
    paintReadout();
  }
  pictureChanged();
}

// The legend's text is never shown smaller than this many of the screen's pixels: where the
// drawing area is shown smaller than its own pixels, as on a phone, the legend is set larger
// in them, its sample lines and line height with it, from the same top left corner, and its
// lines break between their phrases where they would run past the drawing area's edge,
// leaving a margin as wide as the one on their left.
const kSmallestLegendScreenPixels = 11;

function legendOnScreen(legend, shownWidth) {
  const shownScale = shownWidth / PaintBox1.width;
  const factor = shownScale > 0 ? kSmallestLegendScreenPixels / (legend.fontPixels * shownScale) : 1;
  if (factor <= 1) {
    return legend;
  }
  const enlarged = (length) => Math.round(length * factor);
  const larger = {
    ...legend,
    fontPixels: enlarged(legend.fontPixels),
    lineHeight: enlarged(legend.lineHeight),
    textIndent: enlarged(legend.textIndent),
    sampleLength: enlarged(legend.sampleLength),
    sampleThickness: enlarged(legend.sampleThickness),
  };
  return legendCanvas.wrapped(larger, PaintBox1.width - 2 * legend.anchor.x, page.core.phraseSeparator());
}

// Sets the legend onto a drawing area's context, beneath the live tracks that cross it,
// which are drawn again over it from the core's picture. Returns the box it covers and the
// pixels of the tracks in it.
function setLegend(context, textBoxCanvas, legend) {
  const box = textBoxCanvas.paint(legend, context);
  const found = page.edition.trackPixelsIn({
    left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height,
  });
  for (let i = 0; i < found.length; i += 2) {
    context.putImageData(page.picture, 0, 0, found[i], found[i + 1], 1, 1);
  }
  return { box, found };
}

// While a comparison is held, the legend names both layers' settings and spots where the
// core puts it, as large as the screen needs.
function paintLegend() {
  const { edition, picture } = page;
  if (page.legendBox) {
    const old = page.legendBox;
    canvas.putImageData(picture, 0, 0, old.x, old.y, old.width, old.height);
    page.legendBox = null;
    delete PaintBox1.dataset.legendBox;
    delete PaintBox1.dataset.legendFont;
  }
  const legend = edition.legendBox(page.decimalSeparator);
  if (legend.lines.length === 0) {
    hideTextBox('legend');
    return;
  }
  const shown = legendOnScreen(legend, page.shownWidth);
  const { box, found } = setLegend(canvas, legendCanvas, shown);
  showTextBox('legend', shown, box, legendCanvas.reach, found);
  page.legendBox = box;
  PaintBox1.dataset.legendBox = [box.x, box.y, box.width, box.height].join(',');
  PaintBox1.dataset.legendFont = String(shown.fontPixels);
}

// Sets the legend anew at the size the screen now needs, once the page has its core.
export function fitLegend() {
  if (page.edition) {
    paintChanges([]);
  }
}

// The drawing area as it is saved and copied: the legend at the core's size, whatever the
// screen shows, and the read-out over it as ever.
export function savedPicture() {
  const legend = page.legendBox && page.edition.legendBox(page.decimalSeparator);
  if (!legend || legendOnScreen(legend, PaintBox1.getBoundingClientRect().width) === legend) {
    return PaintBox1;
  }
  const saved = document.createElement('canvas');
  saved.width = PaintBox1.width;
  saved.height = PaintBox1.height;
  const context = saved.getContext('2d', { willReadFrequently: true });
  context.drawImage(PaintBox1, 0, 0);
  const shown = page.legendBox;
  context.putImageData(page.picture, 0, 0, shown.x, shown.y, shown.width, shown.height);
  setLegend(context, savedLegendCanvas, legend);
  const readout = page.readoutBox;
  if (readout && readout.x < shown.x + shown.width && shown.x < readout.x + readout.width
      && readout.y < shown.y + shown.height && shown.y < readout.y + readout.height) {
    savedReadoutCanvas.paint(page.readout, context);
  }
  return saved;
}

// The read-out where the core puts it, above everything.
export function paintReadout() {
  const old = page.readoutBox;
  if (old) {
    canvas.putImageData(page.picture, 0, 0, old.x, old.y, old.width, old.height);
  }
  const box = readoutCanvas.paint(page.readout, canvas);
  showTextBox('readout', page.readout, box, readoutCanvas.reach);
  page.readoutBox = box;
  PaintBox1.dataset.readoutBox = [box.x, box.y, box.width, box.height].join(',');
  pictureChanged();
}

// The dispersion read-out of the tracks shown, in the browser's number format.
export function showReadout() {
  page.readout = page.edition.readoutBox(page.decimalSeparator);
  [Label5.textContent] = page.readout.lines;
  paintReadout();
}
