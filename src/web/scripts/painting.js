import { pictureChanged } from './picture_view.js';
import { byId, cssColour, kFontFamilies } from './shared.js';
import { page } from './state.js';

// The drawing area: the parts of the core's picture that changed, and over them the
// legend and the read-out, which the page writes in the browser's fonts.
const PaintBox1 = byId('PaintBox1');
const Label5 = byId('Label5');
const canvas = PaintBox1.getContext('2d');

// The read-out's box is as high as Label5 in the window's layout.
const kReadoutHeight = 16;
const kReadoutFont = `13px ${kFontFamilies}`;
// The legend is written in the window's own font, smaller than the read-out's, so that
// it fits into the white left of the magnet.
const kLegendFont = `11px ${kFontFamilies}`;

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

function useFont(font) {
  canvas.font = font;
  if ('fontStretch' in canvas) {
    canvas.fontStretch = 'semi-condensed';
  }
}

// While a comparison is held, the legend names both layers' settings and spots on a white
// box at the core's place, each line beginning with a sample line in its tracks' colour and
// written in the core's dark text colour. The live tracks that cross the box are drawn
// again over it.
function paintLegend() {
  const { edition, picture } = page;
  if (page.legendBox) {
    const old = page.legendBox;
    canvas.putImageData(picture, 0, 0, old.x, old.y, old.width, old.height);
    page.legendBox = null;
    delete PaintBox1.dataset.legendBox;
  }
  if (!edition.comparisonSettings()) {
    return;
  }
  const lines = edition.legendLines(page.decimalSeparator);
  const {
    left, top, lineHeight, sampleLength, sampleThickness, sampleGap,
  } = page.legendPlace;
  const textLeft = left + sampleLength + sampleGap;
  useFont(kLegendFont);
  const box = {
    x: left,
    y: top,
    width: sampleLength + sampleGap + Math.ceil(Math.max(...lines.map((line) => canvas.measureText(line).width))),
    height: lines.length * lineHeight,
  };
  canvas.fillStyle = '#ffffff';
  canvas.fillRect(box.x, box.y, box.width, box.height);
  canvas.textBaseline = 'middle';
  lines.forEach((line, index) => {
    const lineTop = box.y + index * lineHeight;
    canvas.fillStyle = page.layerColours[index];
    canvas.fillRect(box.x, lineTop + Math.floor((lineHeight - sampleThickness) / 2), sampleLength, sampleThickness);
    canvas.fillStyle = page.legendTextColour;
    canvas.fillText(line, textLeft, lineTop + lineHeight / 2);
  });
  const found = edition.trackPixelsIn({
    left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height,
  });
  for (let i = 0; i < found.length; i += 2) {
    canvas.putImageData(picture, 0, 0, found[i], found[i + 1], 1, 1);
  }
  page.legendBox = box;
  PaintBox1.dataset.legendBox = [box.x, box.y, box.width, box.height].join(',');
}

// The read-out: white box as wide as its text, black text, where Label5 stands.
export function paintReadout() {
  const { readoutText } = page;
  useFont(kReadoutFont);
  const box = {
    x: Label5.offsetLeft - PaintBox1.offsetLeft,
    y: Label5.offsetTop - PaintBox1.offsetTop,
    width: Math.ceil(canvas.measureText(readoutText).width),
    height: kReadoutHeight,
  };
  const old = page.readoutBox;
  if (old) {
    canvas.putImageData(page.picture, 0, 0, old.x, old.y, old.width, old.height);
  }
  canvas.fillStyle = '#ffffff';
  canvas.fillRect(box.x, box.y, box.width, box.height);
  canvas.fillStyle = '#000000';
  canvas.textBaseline = 'middle';
  canvas.fillText(readoutText, box.x, box.y + box.height / 2);
  page.readoutBox = box;
  PaintBox1.dataset.readoutBox = [box.x, box.y, box.width, box.height].join(',');
  pictureChanged();
}

// The dispersion read-out for a position of its scroll bar, in the browser's number format.
export function showReadout(dispersionPosition) {
  page.readoutText = page.edition.readout(dispersionPosition, page.decimalSeparator);
  Label5.textContent = page.readoutText;
  paintReadout();
}
