import { drawingAreaBox } from './drawing_area_box.js';
import { controlSettings } from './settings.js';
import { byId, setText } from './shared.js';
import { page } from './state.js';

// The field probe "Feldsonde": while it is on, the mouse over the drawing area, or a finger
// that taps or drags on it, places a cross at that pixel, and beside the cross stand the
// core's lines of the field there. The cross takes the focus, and the arrow keys move it a
// pixel, with Shift ten. The lines stand off the cross on the side where the drawing area has
// room, so that they never cover the point measured. A long press still opens the menu.
const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');
const probe = byId('fieldProbe');
const cross = byId('probeCross');
const lines = byId('probeLines');

// How far the lines stand off the measured point, in the layout's pixels, and the arrow keys' steps.
const kLinesGap = 12;
const kKeyStep = 1;
const kLargeKeyStep = 10;
const kArrows = {
  ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1],
};

const state = { on: false, pixel: null };

// The cross and the lines are moved by a transform: each lies in a layer of its own, which
// the browser moves without painting anything anew. The drawing area's box is read before
// the lines change, and the lines' size once they have, so that a move lays the page out
// only once before its frame.
function showProbe(box = drawingAreaBox()) {
  if (!state.on || !state.pixel) {
    return;
  }
  const x = box.left + ((state.pixel.x + 0.5) * box.width) / PaintBox1.width;
  const y = box.top + ((state.pixel.y + 0.5) * box.height) / PaintBox1.height;
  const width = lines.offsetWidth;
  const height = lines.offsetHeight;
  const right = x + kLinesGap + width <= box.left + box.width;
  const below = y + kLinesGap + height <= box.top + box.height;
  cross.style.transform = `translate(${x}px, ${y}px)`;
  lines.style.transform = `translate(${right ? x + kLinesGap : x - kLinesGap - width}px, `
    + `${below ? y + kLinesGap : y - kLinesGap - height}px)`;
}

// The pixel nearest to a place that lies inside the drawing area.
const inside = (pixel) => ({
  x: Math.max(0, Math.min(PaintBox1.width - 1, Math.round(pixel.x))),
  y: Math.max(0, Math.min(PaintBox1.height - 1, Math.round(pixel.y))),
});

// The probe at a pixel of the drawing area, kept inside it; the core says what the field is there.
export function placeProbe(pixel) {
  const { core, edition, decimalSeparator } = page;
  const box = drawingAreaBox();
  state.pixel = inside(pixel);
  const { x, y } = state.pixel;
  setText(lines, core.probeLines(edition, x, y, controlSettings(), decimalSeparator).join('\n'));
  showProbe(box);
}

function pixelUnder(event) {
  const area = PaintBox1.getBoundingClientRect();
  return {
    x: Math.floor(((event.clientX - area.left) * PaintBox1.width) / area.width),
    y: Math.floor(((event.clientY - area.top) * PaintBox1.height) / area.height),
  };
}

export function setProbe(on) {
  state.on = on;
  probe.hidden = !on;
  document.documentElement.toggleAttribute('data-probe', on);
  if (on) {
    placeProbe(state.pixel || page.core.physicsFacts().magnetCentre);
  }
}

export const probeIsOn = () => state.on;

// A run may change the field under the probe.
export function probeFollows() {
  if (state.on) {
    placeProbe(state.pixel);
  }
}

export function setUpProbe() {
  // A mouse places the probe as it moves; a finger where it touches and as it drags.
  let touching = false;
  PaintBox1.addEventListener('pointerdown', (event) => {
    touching = event.pointerType === 'touch';
    if (state.on && event.button === 0) {
      placeProbe(pixelUnder(event));
    }
  });
  // A move within the pixel that the probe stands at leaves it as it is: the field there
  // changes only with a run, which places the probe anew itself.
  PaintBox1.addEventListener('pointermove', (event) => {
    if (state.on && (event.pointerType !== 'touch' || touching)) {
      const pixel = inside(pixelUnder(event));
      if (pixel.x !== state.pixel.x || pixel.y !== state.pixel.y) {
        placeProbe(pixel);
      }
    }
  });
  const endTouch = () => {
    touching = false;
  };
  PaintBox1.addEventListener('pointerup', endTouch);
  PaintBox1.addEventListener('pointercancel', endTouch);
  cross.addEventListener('keydown', (event) => {
    const arrow = kArrows[event.key];
    if (!arrow) {
      return;
    }
    event.preventDefault();
    const step = event.shiftKey ? kLargeKeyStep : kKeyStep;
    placeProbe({ x: state.pixel.x + arrow[0] * step, y: state.pixel.y + arrow[1] * step });
  });
  // The lines are said as the keys move the cross, not at every move of the mouse.
  cross.addEventListener('focus', () => lines.setAttribute('aria-live', 'polite'));
  cross.addEventListener('blur', () => lines.removeAttribute('aria-live'));
  page.afterFit.push(showProbe);
}
