import { pictureChanged } from './picture_view.js';
import { byId, cssColour, kFontFamilies } from './shared.js';
import { page } from './state.js';

// The drawing area: the parts of the core's picture that changed, and over them the
// legend and the read-out, which the page writes in the browser's fonts where and as large
// as the core says.
const PaintBox1 = byId('PaintBox1');
const Label5 = byId('Label5');
const canvas = PaintBox1.getContext('2d');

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

function useFont(pixelSize) {
  canvas.font = `${pixelSize}px ${kFontFamilies}`;
  if ('fontStretch' in canvas) {
    canvas.fontStretch = 'semi-condensed';
  }
}

// Sets a box of text as the core describes it: its lines at the core's place and size, in
// the core's colours, on its background as wide as the longest line, each line after its
// sample line where it has one. Returns the rectangle it covers.
function paintTextBox(box) {
  const { anchor, lineHeight, textIndent } = box;
  useFont(box.fontPixels);
  const rect = {
    x: anchor.x,
    y: anchor.y,
    width: textIndent + Math.ceil(Math.max(...box.lines.map((line) => canvas.measureText(line).width))),
    height: box.lines.length * lineHeight,
  };
  canvas.fillStyle = cssColour(box.background);
  canvas.fillRect(rect.x, rect.y, rect.width, rect.height);
  canvas.textBaseline = 'middle';
  box.lines.forEach((line, index) => {
    const lineTop = rect.y + index * lineHeight;
    if (index < box.sampleColours.length) {
      canvas.fillStyle = cssColour(box.sampleColours[index]);
      canvas.fillRect(rect.x, lineTop + Math.floor((lineHeight - box.sampleThickness) / 2), box.sampleLength,
        box.sampleThickness);
    }
    canvas.fillStyle = cssColour(box.textColour);
    canvas.fillText(line, rect.x + textIndent, lineTop + lineHeight / 2);
  });
  return rect;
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
    return;
  }
  const box = paintTextBox(legend);
  const found = edition.trackPixelsIn({
    left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height,
  });
  for (let i = 0; i < found.length; i += 2) {
    canvas.putImageData(picture, 0, 0, found[i], found[i + 1], 1, 1);
  }
  page.legendBox = box;
  PaintBox1.dataset.legendBox = [box.x, box.y, box.width, box.height].join(',');
}

// The read-out where the core puts it, above everything.
export function paintReadout() {
  const old = page.readoutBox;
  if (old) {
    canvas.putImageData(page.picture, 0, 0, old.x, old.y, old.width, old.height);
  }
  const box = paintTextBox(page.readout);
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
