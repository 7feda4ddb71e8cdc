import { byId } from './shared.js';
import { page } from './state.js';

const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');

// The drawing area's box in the layout's own pixels, where the parts laid over it (the probe,
// the motion's dots) are placed, and how many of the screen's pixels one of its pixels takes.
export function drawingAreaBox() {
  const area = PaintBox1.getBoundingClientRect();
  const stage = Form1.getBoundingClientRect();
  const scale = page.layoutScale;
  return {
    left: (area.left - stage.left) / scale,
    top: (area.top - stage.top) / scale,
    width: area.width / scale,
    height: area.height / scale,
    devicePixels: (area.width * window.devicePixelRatio) / PaintBox1.width,
  };
}
