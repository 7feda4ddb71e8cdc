import { byId, cssColour, kFontFamilies } from './shared.js';

// Boxes of text as the core describes them, set on canvases of their own and copied onto
// the drawing area pixel for pixel. The drawing area is kept in the processor's memory,
// where copying the changed parts of the core's picture costs little; but there WebKit
// blends coloured text one grey level apart from the canvas it keeps on the graphics card,
// where the boxes are set. Each box keeps its canvas, and a line that stays as it was is
// not set again: WebKit sets text slowly on the graphics card of a machine without one.
const PaintBox1 = byId('PaintBox1');

// The size of the font each context was given last. A canvas reads the font's text anew each
// time it is set, which costs a rerun more than anything else of the text's, so the font is
// set only where it changes. A canvas whose size is set is reset to its defaults, the
// alphabetic baseline among them: where the context still has the middle baseline set here,
// it still has the font set with it.
const fontSizes = new WeakMap();

export function useFont(context, pixelSize) {
  if (fontSizes.get(context) === pixelSize && context.textBaseline === 'middle') {
    return;
  }
  context.font = `${pixelSize}px ${kFontFamilies}`;
  if ('fontStretch' in context) {
    context.fontStretch = 'semi-condensed';
  }
  context.textBaseline = 'middle';
  fontSizes.set(context, pixelSize);
}

// The rectangle that the lines' ink reaches, with the box: a glyph may reach a pixel beyond
// the width that its text advances, and there its ink lies over the drawing area. Each line
// whose ink stays within its own strip of the box is marked.
function inkReach(rect, box, metrics) {
  const left = rect.x + box.textIndent;
  const reach = { left: rect.x, top: rect.y, right: rect.x + rect.width, bottom: rect.y + rect.height };
  const withinStrip = metrics.map((measured, index) => {
    const stripTop = rect.y + index * box.lineHeight;
    const middle = stripTop + box.lineHeight / 2;
    const ink = {
      left: Math.floor(left - measured.actualBoundingBoxLeft),
      top: Math.floor(middle - measured.actualBoundingBoxAscent),
      right: Math.ceil(left + measured.actualBoundingBoxRight),
      bottom: Math.ceil(middle + measured.actualBoundingBoxDescent),
    };
    reach.left = Math.min(reach.left, ink.left);
    reach.top = Math.min(reach.top, ink.top);
    reach.right = Math.max(reach.right, ink.right);
    reach.bottom = Math.max(reach.bottom, ink.bottom);
    return ink.top >= stripTop && ink.bottom <= stripTop + box.lineHeight;
  });
  return { reach, withinStrip };
}

// Everything of a box but its lines and place: a line may only be kept where this stays.
function lookOf(box) {
  return [box.fontPixels, box.lineHeight, box.textIndent, box.background, box.textColour, box.sampleLength,
    box.sampleThickness, ...box.sampleColours].join(',');
}

export class TextBoxCanvas {
  constructor() {
    // It stands hidden beside the drawing area, since WebKit takes the width of the font
    // from the canvas's place in the page.
    this.element = document.createElement('canvas');
    this.element.hidden = true;
    this.element.setAttribute('aria-hidden', 'true');
    PaintBox1.after(this.element);
    this.context = this.element.getContext('2d');
    this.shown = null;
    // The rectangle that the last box's ink reached, with the box.
    this.reach = null;
  }

  // The box with each line that is wider than the width given broken after a phrase, where
  // the separator stands: the line's continuations follow it, without its sample line.
  wrapped(box, width, separator) {
    const { context } = this;
    useFont(context, box.fontPixels);
    const room = width - box.textIndent;
    const lines = [];
    const sampleColours = [];
    box.lines.forEach((line, index) => {
      const [first, ...phrases] = line.split(separator);
      const pieces = [first];
      for (const phrase of phrases) {
        const joined = `${pieces.at(-1)}${separator}${phrase}`;
        if (context.measureText(joined).width <= room) {
          pieces[pieces.length - 1] = joined;
        } else {
          pieces.push(phrase);
        }
      }
      pieces.forEach((piece, pieceIndex) => {
        lines.push(piece);
        if (index < box.sampleColours.length) {
          sampleColours.push(pieceIndex === 0 ? box.sampleColours[index] : null);
        }
      });
    });
    return { ...box, lines, sampleColours };
  }

  // Sets the box over the drawing area's context: its lines at the core's place and size,
  // in the core's colours, on its background as wide as the longest line, each line after
  // its sample line where it has one. Returns the rectangle it covers.
  paint(box, drawingArea) {
    const { context } = this;
    const { anchor, lineHeight, textIndent } = box;
    useFont(context, box.fontPixels);
    const metrics = box.lines.map((line) => context.measureText(line));
    const rect = {
      x: anchor.x,
      y: anchor.y,
      width: textIndent + Math.ceil(Math.max(...metrics.map((measured) => measured.width))),
      height: box.lines.length * lineHeight,
    };
    const { reach, withinStrip } = inkReach(rect, box, metrics);
    const width = reach.right - reach.left;
    const height = reach.bottom - reach.top;
    const inkInBox = width === rect.width && height === rect.height;
    if (this.element.width < width || this.element.height < height) {
      this.element.width = Math.max(this.element.width, width);
      this.element.height = Math.max(this.element.height, height);
      this.shown = null;
      useFont(context, box.fontPixels);
    }
    const look = lookOf(box);
    const { shown } = this;
    const inStrips = inkInBox && withinStrip.every(Boolean);
    const keeps = inStrips && shown !== null && shown.look === look && shown.x === rect.x && shown.y === rect.y
      && shown.width === rect.width && shown.height === rect.height;
    if (!inkInBox) {
      context.putImageData(drawingArea.getImageData(reach.left, reach.top, width, height), 0, 0);
    }
    const x = rect.x - reach.left;
    const y = rect.y - reach.top;
    context.fillStyle = cssColour(box.background);
    if (!keeps) {
      context.fillRect(x, y, rect.width, rect.height);
    }
    box.lines.forEach((line, index) => {
      const lineTop = y + index * lineHeight;
      if (keeps) {
        if (shown.lines[index] === line) {
          return;
        }
        context.fillStyle = cssColour(box.background);
        context.fillRect(x, lineTop, rect.width, lineHeight);
      }
      if (index < box.sampleColours.length && box.sampleColours[index] !== null) {
        context.fillStyle = cssColour(box.sampleColours[index]);
        context.fillRect(x, lineTop + Math.floor((lineHeight - box.sampleThickness) / 2), box.sampleLength,
          box.sampleThickness);
      }
      context.fillStyle = cssColour(box.textColour);
      context.fillText(line, x + textIndent, lineTop + lineHeight / 2);
    });
    drawingArea.drawImage(this.element, 0, 0, width, height, reach.left, reach.top, width, height);
    this.shown = inStrips ? { ...rect, look, lines: [...box.lines] } : null;
    this.reach = reach;
    return rect;
  }
}
