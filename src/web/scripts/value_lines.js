import { byId } from './shared.js';
import { page } from './state.js';

// In the compact arrangements the field's and the dispersion's values stand on their
// captions' lines at the panel's right edge, where the panel leaves room for the widest value
// each bar can take beside the caption; held across, the panel widens for that at the drawing
// area's cost. Where it still finds no room, the value takes a line of its own under its caption, and what follows in the panel moves down by that line (arrangements.css). The
// widest value decides, not the one shown, so that the bar never moves under a finger that
// drags it. The window's layout has the values on lines of their own already.
const kValueLines = [
  { caption: byId('Label1'), value: byId('Label8'), property: '--field-value-line' },
  { caption: byId('Label2'), value: byId('Label9'), property: '--dispersion-value-line' },
];
// The space kept between a caption and its value, and the height of a caption's line with
// the space under it (arrangements.css).
const kGap = 8;
const kLineHeight = 20;
const Panel1 = byId('Panel1');
const measuring = document.createElement('canvas').getContext('2d');

// The widest text the core writes for any position of the bar that this label shows the value of.
const widestTexts = new Map();
function widestText(label) {
  if (!widestTexts.has(label)) {
    const bar = page.scrollBars.find((each) => each.valueLabel === label);
    measuring.font = getComputedStyle(label).font;
    let widest = { text: '', width: 0 };
    for (let position = bar.min; position <= bar.max; position += 1) {
      const text = page.core.scrollBarValue(bar.setting, position, page.decimalSeparator);
      const { width } = measuring.measureText(text);
      if (width > widest.width) {
        widest = { text, width };
      }
    }
    widestTexts.set(label, widest.text);
  }
  return widestTexts.get(label);
}

// Puts every value back on its caption's line, as the fit begins.
export function valuesBesideCaptions() {
  for (const { property } of kValueLines) {
    Panel1.style.setProperty(property, '0px');
  }
}

// How many pixels the panel lacks in width for this value beside its caption; none or less
// where it has room.
function lackingWidth({ caption, value }) {
  measuring.font = getComputedStyle(value).font;
  const valueWidth = measuring.measureText(widestText(value)).width;
  const panelInside = Panel1.getBoundingClientRect().left + Panel1.clientLeft + Panel1.clientWidth;
  const valueRight = panelInside - Number.parseFloat(getComputedStyle(value).right);
  return caption.getBoundingClientRect().right + kGap + valueWidth - valueRight;
}

// How much wider the panel must be for every value beside its caption.
export function widthForValues() {
  return page.scrollBars.length === 0 ? 0 : Math.max(0, ...kValueLines.map(lackingWidth));
}

// Moves each value that finds no room beside its caption onto a line of its own; returns
// whether any moved, which changes the panel's height.
export function moveValuesWithoutRoom() {
  let moved = false;
  if (page.scrollBars.length === 0) {
    return moved;
  }
  for (const line of kValueLines) {
    const { property } = line;
    if (lackingWidth(line) > 0 && Panel1.style.getPropertyValue(property) !== `${kLineHeight}px`) {
      Panel1.style.setProperty(property, `${kLineHeight}px`);
      moved = true;
    }
  }
  return moved;
}
