import { byId, cssColour } from './shared.js';
import { page } from './state.js';
import { useFont } from './text_boxes.js';

// The texts on the drawing area as the screen shows them. The drawing area keeps the legend
// and the read-out in its own pixels, as saved and copied pictures have them, and is shown
// scaled by a factor that is seldom whole, which blurs them. So each box is set again on a
// canvas of the screen's own pixels that lies over the drawing area: its background, sample
// lines and text at the screen's size, the tracks that cross it in the drawing area's
// pixels, and where its ink reaches beyond it, the picture beneath. Only the boxes are
// painted there; elsewhere the layer is clear, and the pointer goes through it.
const PaintBox1 = byId('PaintBox1');
const layer = document.createElement('canvas');
layer.id = 'PaintBox1Text';
layer.setAttribute('aria-hidden', 'true');
layer.width = 0;
layer.height = 0;
const context = layer.getContext('2d');
// The part of the picture beneath a box's ink, in the drawing area's pixels.
const beneath = document.createElement('canvas').getContext('2d');
// The boxes shown, by name, each with the rectangle of the layer it covers, and the order in
// which they are set: the read-out lies above the legend, as on the drawing area.
const boxes = new Map();
const kOrder = ['legend', 'readout'];
// The layer's pixels for each of the drawing area's, across and down.
let scaleX = 0;
let scaleY = 0;

// Puts the layer over the drawing area and its smoothed view.
export function addTextLayer() {
  PaintBox1.parentElement.append(layer);
}

// A place in the drawing area's pixels as the layer's, to a whole pixel.
const onLayerX = (x) => Math.round(x * scaleX);
const onLayerY = (y) => Math.round(y * scaleY);

function paintPictureBeneath({ reach }) {
  const width = reach.right - reach.left;
  const height = reach.bottom - reach.top;
  beneath.canvas.width = width;
  beneath.canvas.height = height;
  beneath.putImageData(page.picture, -reach.left, -reach.top, reach.left, reach.top, width, height);
  context.imageSmoothingEnabled = scaleX < 1;
  context.drawImage(beneath.canvas, 0, 0, width, height, reach.left * scaleX, reach.top * scaleY, width * scaleX,
    height * scaleY);
}

// The tracks that cross the box, each pixel in its colour in the picture.
function paintTrackPixels(trackPixels) {
  const { data, width } = page.picture;
  for (let i = 0; i < trackPixels.length; i += 2) {
    const x = trackPixels[i];
    const y = trackPixels[i + 1];
    const at = (y * width + x) * 4;
    context.fillStyle = `rgb(${data[at]}, ${data[at + 1]}, ${data[at + 2]})`;
    context.fillRect(onLayerX(x), onLayerY(y), onLayerX(x + 1) - onLayerX(x), onLayerY(y + 1) - onLayerY(y));
  }
}

// Sets a box on the layer as the drawing area has it, and returns the rectangle it covers.
function paintBox(shown) {
  const {
    box, rect, reach, trackPixels,
  } = shown;
  const inkInBox = reach.left === rect.x && reach.top === rect.y && reach.right === rect.x + rect.width
    && reach.bottom === rect.y + rect.height;
  if (!inkInBox) {
    paintPictureBeneath(shown);
  }
  useFont(context, box.fontPixels * scaleY);
  const widest = Math.max(...box.lines.map((line) => context.measureText(line).width));
  const left = onLayerX(rect.x);
  const top = onLayerY(rect.y);
  // The screen's font may set a line a little wider than the drawing area's did.
  const right = Math.max(onLayerX(rect.x + rect.width), Math.ceil((rect.x + box.textIndent) * scaleX + widest));
  const bottom = onLayerY(rect.y + rect.height);
  context.fillStyle = cssColour(box.background);
  context.fillRect(left, top, right - left, bottom - top);
  box.lines.forEach((line, index) => {
    const lineTop = rect.y + index * box.lineHeight;
    if (index < box.sampleColours.length) {
      const sampleTop = lineTop + Math.floor((box.lineHeight - box.sampleThickness) / 2);
      context.fillStyle = cssColour(box.sampleColours[index]);
      context.fillRect(left, onLayerY(sampleTop), onLayerX(rect.x + box.sampleLength) - left,
        Math.max(1, onLayerY(sampleTop + box.sampleThickness) - onLayerY(sampleTop)));
    }
    context.fillStyle = cssColour(box.textColour);
    context.fillText(line, (rect.x + box.textIndent) * scaleX, (lineTop + box.lineHeight / 2) * scaleY);
  });
  paintTrackPixels(trackPixels);
  const covered = {
    left: Math.min(left, Math.floor(reach.left * scaleX)),
    top: Math.min(top, Math.floor(reach.top * scaleY)),
    right: Math.max(right, Math.ceil(reach.right * scaleX)),
    bottom: Math.max(bottom, Math.ceil(reach.bottom * scaleY)),
  };
  return covered;
}

function paintBoxes() {
  for (const name of kOrder) {
    const shown = boxes.get(name);
    if (shown) {
      shown.covered = paintBox(shown);
    }
  }
}

// Clears what the boxes cover and sets them again, the one named changed or gone.
function update(name, shown) {
  for (const { covered } of boxes.values()) {
    if (covered) {
      context.clearRect(covered.left, covered.top, covered.right - covered.left, covered.bottom - covered.top);
    }
  }
  if (shown) {
    boxes.set(name, shown);
  } else {
    boxes.delete(name);
  }
  if (scaleX > 0) {
    paintBoxes();
  }
}

// Shows the box that the core describes (box) as the drawing area has it: the rectangle it
// covers there, the one its ink reaches, and the pixels of live tracks that cross it, as
// pairs of x and y.
export function showTextBox(name, box, rect, reach, trackPixels = []) {
  update(name, {
    box, rect, reach, trackPixels,
  });
}

export function hideTextBox(name) {
  update(name, null);
}

// Gives the layer the screen's pixels of the drawing area, shown at the box given, and sets
// the boxes on it again. Its edges are moved to the nearest edges of the screen's pixels in
// the document, which scrolls by whole ones, so that each of the layer's pixels is one of the
// screen's and none is blended with a neighbour.
export function fitTextLayer(shownBox) {
  const ratio = window.devicePixelRatio;
  const shownLeft = shownBox.left + window.scrollX;
  const shownTop = shownBox.top + window.scrollY;
  const left = Math.round(shownLeft * ratio);
  const top = Math.round(shownTop * ratio);
  layer.width = Math.max(0, Math.round((shownLeft + shownBox.width) * ratio) - left);
  layer.height = Math.max(0, Math.round((shownTop + shownBox.height) * ratio) - top);
  // The drawing area's layout pixels for each pixel of the viewport: the window's layout is
  // shown scaled.
  const layoutPixels = shownBox.width > 0 ? PaintBox1.offsetWidth / shownBox.width : 1;
  // Placed from its container's own box rather than from the drawing area's offsets, which
  // are whole pixels where the drawing area may stand between two.
  const container = PaintBox1.offsetParent;
  // A drawing area that is not laid out, as on paper, has nothing to be placed over.
  if (container === null) {
    return;
  }
  const frame = container.getBoundingClientRect();
  const frameLeft = frame.left + window.scrollX;
  const frameTop = frame.top + window.scrollY;
  Object.assign(layer.style, {
    left: `${(left / ratio - frameLeft) * layoutPixels - container.clientLeft}px`,
    top: `${(top / ratio - frameTop) * layoutPixels - container.clientTop}px`,
    width: `${(layer.width / ratio) * layoutPixels}px`,
    height: `${(layer.height / ratio) * layoutPixels}px`,
  });
  scaleX = layer.width / PaintBox1.width;
  scaleY = layer.height / PaintBox1.height;
  if (scaleX > 0) {
    paintBoxes();
  }
}
