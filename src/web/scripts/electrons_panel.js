import { makePanelPlace } from './diagram_place.js';
import { byId, setText } from './shared.js';
import { page } from './state.js';

// The panel "Elektronen": the core's table of the five electrons of the tracks shown, with
// the figures under it, a scale bar as long as a centimetre of the reading on the drawing
// area as shown, and the map's greys from the lightest to the darkest with their fields. It
// takes the places the diagram's panel takes, one of the two at a time, and follows every run.
const panel = byId('electronsPanel');
const closeButton = byId('electronsClose');
const head = panel.querySelector('thead');
const body = panel.querySelector('tbody');
const footer = byId('electronsFooter');
const scaleBarLine = byId('scaleBarLine');

// The panel's content at 1:1 beside or below the window's layout: the table's nine columns
// under its heading and buttons, the lines under it and the two bars.
const kContentSize = { width: 680, height: 300 };

function cellsRow(cells, tag) {
  const row = document.createElement('tr');
  cells.forEach((text, column) => {
    const cell = document.createElement(column === 0 && tag === 'td' ? 'th' : tag);
    if (cell.tagName === 'TH') {
      cell.scope = tag === 'th' ? 'col' : 'row';
    }
    cell.textContent = text;
    row.append(cell);
  });
  return row;
}

// A centimetre of the reading as long as the drawing area shows it, in the panel's own pixels.
function fitScaleBar() {
  const { core } = page;
  const area = byId('PaintBox1').getBoundingClientRect();
  const panelScale = panel.getBoundingClientRect().width / panel.offsetWidth || 1;
  const shown = (core.physicsFacts().pixelsPerCentimetre * area.width) / byId('PaintBox1').width;
  scaleBarLine.style.width = `${shown / panelScale}px`;
}

export function createElectronsPanel({ layoutChanged, openChanged, settings }) {
  const state = { open: false, covered: false };
  const place = makePanelPlace({
    panel,
    contentSize: () => kContentSize,
    closeButton,
    drawingArea: byId('PaintBox1'),
    controls: byId('Panel2'),
    name: 'electrons',
  });

  // The table of the tracks shown; it is empty while none are shown.
  function follow() {
    if (!state.open) {
      return;
    }
    const { core, edition, decimalSeparator } = page;
    const table = core.electronTable(edition, decimalSeparator);
    head.replaceChildren(...(table ? [cellsRow(table.headings, 'th')] : []));
    body.replaceChildren(...(table ? table.rows.map((cells) => cellsRow(cells, 'td')) : []));
    footer.replaceChildren(...(table ? table.footer : []).map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    const bar = core.colourBar(edition, settings(), decimalSeparator);
    const grey = (level) => `rgb(${level}, ${level}, ${level})`;
    byId('colourBarShades').style.background = `linear-gradient(to right, ${grey(bar.lightestGrey)}, ${grey(bar.darkestGrey)})`;
    setText(byId('colourBarLightest'), bar.lightest);
    setText(byId('colourBarDarkest'), bar.darkest);
    fitScaleBar();
  }

  function showPanel() {
    panel.hidden = !state.open || state.covered;
    if (panel.hidden) {
      delete document.documentElement.dataset.electrons;
    }
  }

  function setOpen(open) {
    if (state.open === open) {
      return;
    }
    state.open = open;
    if (open) {
      page.diagram.close();
    }
    showPanel();
    layoutChanged();
    follow();
    openChanged();
  }

  closeButton.addEventListener('click', () => {
    setOpen(false);
    byId('PaintBox1').focus();
  });
  panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && place.isOver()) {
      event.preventDefault();
      closeButton.click();
    }
  });
  page.afterFit.push(() => {
    if (!panel.hidden) {
      fitScaleBar();
    }
  });
  return {
    ...place,
    show: () => setOpen(true),
    close: () => setOpen(false),
    toggle: () => setOpen(!state.open),
    follow,
    cover(covered) {
      state.covered = covered;
      showPanel();
      layoutChanged();
    },
    isOpen: () => state.open,
    isShown: () => !panel.hidden,
  };
}
