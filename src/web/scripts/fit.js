import { fitLegend } from './painting.js';
import { fitPictureView } from './picture_view.js';
import { byId } from './shared.js';
import { page } from './state.js';
import { fitTextLayer } from './text_layer.js';
import { moveValuesWithoutRoom, valuesBesideCaptions, widthForValues } from './value_lines.js';

const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');
const menuBar = byId('menuBar');
const Panel1 = byId('Panel1');
const Panel2 = byId('Panel2');
const besideLayout = byId('besideLayout');

// Where the window's layout is shown at this scale or more, the page keeps it; below it a
// compact arrangement takes over. To leave an open diagram room beside or below it, the
// layout may shrink a little further. A finger always gets the compact arrangements, whose
// controls have a finger's size: the window's buttons would need the layout at almost twice
// its size for that.
const kSmallestWindowLayoutScale = 0.6;
const kSmallestLayoutScaleBesideDiagram = 0.55;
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

// The compact arrangements' margin about their parts and the gap between them
// (arrangements.css), and the width that the column of controls beside the drawing area
// keeps at least, held across: the settings' panel, and where the screen is too low to
// stack them beneath it, the buttons' panel beside it. Beside the diagram on a tablet, the
// drawing area leaves the column a share of the width instead.
const kEdge = 8;
const kSmallestSettingsWidth = 320;
const kColumnShareBesideDiagram = 0.44;
// Where the room left to the drawing area is smaller than this share of its pixels, the page
// scrolls rather than shrink it further. A small phone's screen under its browser's toolbars
// (360 × 560) leaves it about a sixth where the dispersion's value takes a line of its own.
const kSmallestDrawingAreaScale = 0.15;

const drawingAreaSize = () => {
  const style = getComputedStyle(document.documentElement);
  return {
    width: Number(style.getPropertyValue('--drawing-area-width')),
    height: Number(style.getPropertyValue('--drawing-area-height')),
  };
};

// Sets the drawing area's size on the screen at the largest that keeps its pixels' proportions
// within the room given, and returns it.
function showDrawingArea(room, size) {
  const scale = Math.max(kSmallestDrawingAreaScale, Math.min(room.width / size.width, room.height / size.height));
  const shown = { width: size.width * scale, height: size.height * scale };
  const root = document.documentElement;
  root.style.setProperty('--shown-width', `${shown.width}px`);
  root.style.setProperty('--shown-height', `${shown.height}px`);
  return shown;
}

// The compact arrangements keep every control in view: the drawing area takes what room the
// controls leave. Upright it stands above them at the full width where the height allows;
// across it stands at the left at the full height where the width allows, and the buttons
// go beside the settings where the screen is too low for them beneath. The room is counted
// from where the layout begins, below or beside whatever the page puts before it. Across, the
// drawing area takes no more than the width given, if any. Returns the drawing area's room in
// the document, where the diagram may take its place.
function fitCompact(arrangement, viewportWidth, viewportHeight, alongsideDiagram, widestDrawingArea = Infinity) {
  const root = document.documentElement;
  const size = drawingAreaSize();
  const start = Form1.getBoundingClientRect();
  const width = viewportWidth - start.left - 2 * kEdge;
  const height = viewportHeight - start.top - 2 * kEdge;
  const origin = { left: start.left + window.scrollX + kEdge, top: start.top + window.scrollY + kEdge };
  if (arrangement === 'upright') {
    delete root.dataset.buttons;
    const room = { ...origin, width, height: height - Panel1.offsetHeight - Panel2.offsetHeight - 2 * kEdge };
    room.height = Math.max(room.height, showDrawingArea(room, size).height);
    root.style.setProperty('--room-height', `${room.height}px`);
    return room;
  }
  delete root.dataset.buttons;
  if (Panel1.offsetHeight + kEdge + Panel2.offsetHeight > height) {
    root.dataset.buttons = 'beside';
  }
  const column = alongsideDiagram ? width * kColumnShareBesideDiagram
    : kSmallestSettingsWidth + (root.dataset.buttons === 'beside' ? kEdge + Panel2.offsetWidth : 0);
  const shown = showDrawingArea({ width: Math.min(width - kEdge - column, widestDrawingArea), height }, size);
  return { ...origin, width: shown.width, height };
}

// The layout follows the layout viewport, whose size the root element's client area
// gives: on a phone, innerWidth grows with content wider than the screen, and the visual
// viewport shrinks while a pinch enlarges the page, which must not fit it anew. Held
// upright, under a finger, or where the whole layout would be shown too small, a compact
// arrangement (arrangements.css) takes over; otherwise the whole layout scales to the
// viewport beside the menu button, keeping its proportions, and stands in the middle of that
// room. The arrangement follows the screen alone: an open diagram finds its place within it.
// The notice and an open task's panel keep a strip along the viewport's foot to themselves
// beside the window's layout, and stand before the compact arrangements, which begin below them.
export function fitToViewport() {
  // The diagram's panel or the electrons', which take the same places and show one at a time.
  const diagram = [page.diagram, page.electrons].find((panel) => panel && panel.isShown());
  const diagramShown = Boolean(diagram);
  if (diagramShown) {
    diagram.setAside();
  }
  const root = document.documentElement;
  const viewportWidth = root.clientWidth;
  const viewportHeight = root.clientHeight;
  // The window's layout and an open diagram share the room above the strip of the notice and the task.
  const roomHeight = viewportHeight - besideLayout.offsetHeight;
  const style = getComputedStyle(root);
  const width = Number(style.getPropertyValue('--layout-width'));
  const height = Number(style.getPropertyValue('--layout-height'));
  const scaleIn = (room) => Math.min(room.width / width, room.height / height);
  const beside = (side) => besideMenuStrip(side, viewportWidth, roomHeight);
  const windowSide = scaleIn(beside('top')) >= scaleIn(beside('left')) ? 'top' : 'left';
  const windowScale = scaleIn(beside(windowSide));
  let arrangement = 'window';
  if (viewportHeight > viewportWidth) {
    arrangement = 'upright';
  } else if (coarsePointer.matches || windowScale < kSmallestWindowLayoutScale) {
    arrangement = 'across';
  }
  // The arrangement keeps its strip free: the window's layout is fitted into the rest, and the
  // compact arrangements flow beside it (arrangements.css), counted from where #Form1 begins.
  const free = beside({ window: windowSide, upright: 'top', across: 'left' }[arrangement]);
  root.dataset.arrangement = arrangement;
  root.style.setProperty('--menu-strip-left', `${free.left}px`);
  root.style.setProperty('--menu-strip-top', `${free.top}px`);
  root.style.setProperty('--fit-width', `${viewportWidth}px`);
  root.style.setProperty('--fit-height', `${viewportHeight}px`);
  let layoutBox = null;
  let drawingRoom = null;
  if (arrangement === 'window') {
    delete root.dataset.buttons;
    const shared = diagramShown
      ? diagram.layoutRoom(width, height, free.width, free.height, kSmallestLayoutScaleBesideDiagram)
      : { left: 0, top: 0, width: free.width, height: free.height };
    const room = { ...shared, left: shared.left + free.left, top: shared.top + free.top };
    const scale = Math.min(room.width / width, room.height / height);
    const left = room.left + (room.width - width * scale) / 2;
    const top = room.top + (room.height - height * scale) / 2;
    Form1.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    layoutBox = { right: left + width * scale, bottom: top + height * scale };
    page.layoutScale = scale;
  } else {
    page.layoutScale = 1;
    Form1.style.transform = '';
    const alongside = diagramShown && diagram.fitsAlongside(arrangement, viewportWidth, viewportHeight);
    valuesBesideCaptions();
    drawingRoom = fitCompact(arrangement, viewportWidth, viewportHeight, alongside);
    // Across, the settings' panel first widens by what its values lack beside their captions,
    // which costs the drawing area a few pixels of its width, rather than a line of its
    // height. A value moved onto a line of its own makes the panel taller, which may narrow it
    // in turn where the buttons go beside it; each value moves once at most.
    const lacking = arrangement === 'across' && !alongside ? widthForValues() : 0;
    const widestDrawingArea = lacking > 0 ? PaintBox1.getBoundingClientRect().width - Math.ceil(lacking) : Infinity;
    if (lacking > 0) {
      drawingRoom = fitCompact(arrangement, viewportWidth, viewportHeight, alongside, widestDrawingArea);
    }
    while (moveValuesWithoutRoom()) {
      drawingRoom = fitCompact(arrangement, viewportWidth, viewportHeight, alongside, widestDrawingArea);
    }
    if (diagramShown) {
      diagram.settleCompact(alongside, drawingRoom);
    }
  }
  Form1.style.setProperty('--layout-scale', String(page.layoutScale));
  const shown = PaintBox1.getBoundingClientRect();
  page.shownWidth = shown.width;
  const devicePixels = shown.width * window.devicePixelRatio;
  Form1.classList.toggle('enlarged', devicePixels >= PaintBox1.width);
  fitPictureView(devicePixels < PaintBox1.width, shown);
  fitTextLayer(shown);
  fitLegend();
  if (diagramShown) {
    diagram.placePanel(layoutBox, viewportWidth, layoutBox ? roomHeight : viewportHeight, drawingRoom);
  }
  page.afterFit.forEach((follow) => follow());
}

// A tablet whose keyboard and touchpad come off changes its pointer without a resize.
coarsePointer.addEventListener('change', fitToViewport);

// The settings' panel grows and shrinks with the lines of the read-out at the target, and the
// strip beside the layout with the notice and with the task's status and code; the drawing
// area, the window's layout and an open diagram make room for them. The page fits itself anew
// before the next frame, once for all changes of that frame.
const heights = new Map([[Panel1, 0], [besideLayout, 0]]);
let refitFrame = 0;
const observer = new ResizeObserver(() => {
  const changed = [...heights].some(([panel, height]) => panel.offsetHeight !== height);
  if (changed && !refitFrame) {
    refitFrame = requestAnimationFrame(() => {
      refitFrame = 0;
      for (const panel of heights.keys()) {
        heights.set(panel, panel.offsetHeight);
      }
      fitToViewport();
    });
  }
});
for (const panel of heights.keys()) {
  observer.observe(panel);
}
