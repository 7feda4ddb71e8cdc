import { cssColour, kFontFamilies } from './shared.js';

// Paints the core's drawing of the diagram onto a canvas: lines, then marks, then texts,
// as the core lists them; a one-pixel line runs through pixel centres.
export function makeDiagramPainter(core, canvasElement) {
  const canvas = canvasElement.getContext('2d');
  const align = new Map([[core.TextAlign.Left, 'left'], [core.TextAlign.Centre, 'center'],
    [core.TextAlign.Right, 'right']]);

  return function paint(drawing) {
    canvas.setTransform(1, 0, 0, 1, 0, 0);
    canvas.fillStyle = '#ffffff';
    canvas.fillRect(0, 0, canvasElement.width, canvasElement.height);
    canvas.lineJoin = 'round';
    for (const { colour, width, points } of drawing.lines) {
      canvas.strokeStyle = cssColour(colour);
      canvas.lineWidth = width;
      canvas.beginPath();
      for (let i = 0; i < points.length; i += 2) {
        canvas[i === 0 ? 'moveTo' : 'lineTo'](points[i] + 0.5, points[i + 1] + 0.5);
      }
      canvas.stroke();
    }
    for (const {
      centre, radius, colour, hollow, width,
    } of drawing.marks) {
      canvas.beginPath();
      canvas.arc(centre.x + 0.5, centre.y + 0.5, radius, 0, 2 * Math.PI);
      if (hollow) {
        canvas.fillStyle = '#ffffff';
        canvas.fill();
        canvas.strokeStyle = cssColour(colour);
        canvas.lineWidth = width;
        canvas.stroke();
      } else {
        canvas.fillStyle = cssColour(colour);
        canvas.fill();
      }
    }
    canvas.textBaseline = 'middle';
    for (const {
      anchor, text, align: textAlign, pixelSize, colour, upright,
    } of drawing.texts) {
      canvas.setTransform(1, 0, 0, 1, anchor.x, anchor.y);
      if (upright) {
        canvas.rotate(-Math.PI / 2);
      }
      canvas.font = `${pixelSize}px ${kFontFamilies}`;
      canvas.textAlign = align.get(textAlign);
      canvas.fillStyle = cssColour(colour);
      canvas.fillText(text, 0, 0);
    }
    canvas.setTransform(1, 0, 0, 1, 0, 0);
  };
}
