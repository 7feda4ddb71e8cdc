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

// While a comparison is held, the legend names both layers' settings and spots where the
// core puts it. The live tracks that cross it are drawn again over it.
function paintLegend() {
  const { edition, picture } = page;
  if (page.legendBox) {
    const old = page.legendBox;
    canvas.putImageData(picture, 0, 0, old.x, old.y, old.width, old.height);
    page.legendBox = null;
    delete PaintBox1.dataset.legendBox;
  }
  const legend = edition.legendBox(page.decimalSeparator);
  if (legend.lines.length === 0) {
    hideTextBox('legend');
    return;
  }
  const box = legendCanvas.paint(legend, canvas);
  const found = edition.trackPixelsIn({
    left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height,
  });
  for (let i = 0; i < found.length; i += 2) {
    canvas.putImageData(picture, 0, 0, found[i], found[i + 1], 1, 1);
  }
  showTextBox('legend', legend, box, legendCanvas.reach, found);
  page.legendBox = box;
  PaintBox1.dataset.legendBox = [box.x, box.y, box.width, box.height].join(',');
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
