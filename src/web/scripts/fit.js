import { fitPictureView } from './picture_view.js';
import { byId } from './shared.js';
import { page } from './state.js';

const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');
const menuBar = byId('menuBar');

// Where the window's layout is shown at this scale or more, the page keeps it; below it a
// compact arrangement takes over. To leave an open diagram room beside or below it, the
// layout may shrink a little further. A finger needs the layout at its own size at least:
// its scroll bars then grow to a finger's 24 pixels within the room between their captions
// and values.
const kSmallestWindowLayoutScale = 0.6;
const kSmallestLayoutScaleBesideDiagram = 0.55;
const kSmallestTouchLayoutScale = 1;
const coarsePointer = matchMedia('(pointer: coarse)');

// The menu button stands in the viewport's top left corner, outside the layout, and keeps a
// strip along the top or the left edge to itself: upright the top, where the page scrolls on,
// across the left, beside the drawing area's height, and for the window's layout the edge
// that leaves it the larger scale, which is the edge where the viewport has room to spare.
function besideMenuStrip(side, viewportWidth, viewportHeight) {
  return side === 'top'
    ? { left: 0, top: menuBar.offsetHeight, width: viewportWidth, height: viewportHeight - menuBar.offsetHeight }
    : { left: menuBar.offsetWidth, top: 0, width: viewportWidth - menuBar.offsetWidth, height: viewportHeight };
}

// The layout follows the layout viewport, whose size the root element's client area
// gives: on a phone, innerWidth grows with content wider than the screen, and the visual
// viewport shrinks while a pinch enlarges the page, which must not fit it anew. Held
// upright, or where the whole layout would be shown too small, a compact arrangement
// (arrangements.css) takes over; otherwise the whole layout scales to the viewport beside
// the menu button, keeping its proportions, and stands in the middle of that room.
export function fitToViewport() {
  const { diagram } = page;
  const root = document.documentElement;
  const viewportWidth = root.clientWidth;
  const viewportHeight = root.clientHeight;
  const style = getComputedStyle(root);
  const width = Number(style.getPropertyValue('--layout-width'));
  const height = Number(style.getPropertyValue('--layout-height'));
  const scaleIn = (room) => Math.min(room.width / width, room.height / height);
  const beside = (side) => besideMenuStrip(side, viewportWidth, viewportHeight);
  const windowSide = scaleIn(beside('top')) >= scaleIn(beside('left')) ? 'top' : 'left';
  const windowScale = scaleIn(beside(windowSide));
  const touch = coarsePointer.matches;
  let arrangement = 'window';
  if (viewportHeight > viewportWidth) {
    arrangement = 'upright';
  } else if (windowScale < (touch ? kSmallestTouchLayoutScale : kSmallestWindowLayoutScale)) {
    arrangement = 'across';
  }
  const sideOf = (shown) => ({ window: windowSide, upright: 'top', across: 'left' })[shown];
  const free = beside(sideOf(arrangement));
  // An open diagram takes its share of the viewport first, and may ask for the compact
  // arrangement across, to stand beside the drawing area beneath the controls.
  const diagramShown = diagram && diagram.isShown();
  const shared = diagramShown
    ? diagram.layoutRoom(arrangement, width, height, free.width, free.height,
      touch ? kSmallestTouchLayoutScale : kSmallestLayoutScaleBesideDiagram)
    : { left: 0, top: 0, width: free.width, height: free.height, arrangement };
  const room = { ...shared, left: shared.left + free.left, top: shared.top + free.top };
  // The compact arrangements flow beside the strip, within the viewport.
  const rest = beside(sideOf(room.arrangement));
  root.dataset.arrangement = room.arrangement;
  root.style.setProperty('--menu-strip-left', `${rest.left}px`);
  root.style.setProperty('--menu-strip-top', `${rest.top}px`);
  root.style.setProperty('--fit-width', `${viewportWidth}px`);
  root.style.setProperty('--fit-height', `${viewportHeight}px`);
  let layoutBox = null;
  if (room.arrangement === 'window') {
    const scale = Math.min(room.width / width, room.height / height);
    const left = room.left + (room.width - width * scale) / 2;
    const top = room.top + (room.height - height * scale) / 2;
    Form1.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    layoutBox = { right: left + width * scale, bottom: top + height * scale };
    page.layoutScale = scale;
  } else {
    page.layoutScale = 1;
    Form1.style.transform = '';
  }
  Form1.style.setProperty('--layout-scale', String(page.layoutScale));
  const shown = PaintBox1.getBoundingClientRect();
  const devicePixels = shown.width * window.devicePixelRatio;
  Form1.classList.toggle('enlarged', devicePixels >= PaintBox1.width);
  fitPictureView(devicePixels < PaintBox1.width, shown);
  if (diagramShown) {
    diagram.placePanel(layoutBox, viewportWidth, viewportHeight);
  }
}

// A tablet whose keyboard and touchpad come off changes its pointer without a resize.
coarsePointer.addEventListener('change', fitToViewport);
