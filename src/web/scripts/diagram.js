import { makeDiagramPainter } from './diagram_painting.js';
import { diagramContentSize, makePanelPlace } from './diagram_place.js';
import { makeComputation } from './diagram_worker.js';
import { canvasPng, download } from './downloads.js';
import { byId, setText } from './shared.js';

// The diagram of the spot width in the page: its panel, opened and closed, on the axis
// chosen, saved as a picture or as CSV. The core's WebDiagram computes the curves, in a
// worker where one starts, and lays them out; the computation, the painting and the panel's
// place each have a file of their own. The page creates it once the core is loaded and tells
// it what the diagram needs of the page: the settings by name, the controls' settings, the
// decimal separator, the drawing area, and what to call when the layout or
// the address must follow.
export function createDiagram(core, edition, page) {
  const panel = byId('diagramPanel');
  const axisChoice = byId('diagramAxis');
  const canvasElement = byId('diagramCanvas');
  const sentence = byId('diagramSentence');
  const csvKind = byId('diagramCsvKind');
  const closeButton = byId('diagramClose');

  const state = {
    axis: 'dispersion', open: false, covered: false, redrawScheduled: false, idleWaiters: [],
  };
  const paint = makeDiagramPainter(core, canvasElement);
  const panelPlace = makePanelPlace({
    panel,
    contentSize: diagramContentSize(canvasElement),
    closeButton,
    drawingArea: page.drawingArea,
    controls: byId('Panel2'),
    name: 'diagram',
  });
  const computation = makeComputation(core, edition, scheduleRedraw);

  function redraw() {
    state.redrawScheduled = false;
    if (!state.open) {
      return;
    }
    const drawing = computation.drawing(page.decimalSeparator());
    paint(drawing);
    setText(sentence, drawing.sentence);
    if (!computation.working()) {
      const waiters = state.idleWaiters;
      state.idleWaiters = [];
      waiters.forEach((resolve) => resolve());
    }
  }

  function scheduleRedraw() {
    if (!state.redrawScheduled) {
      state.redrawScheduled = true;
      requestAnimationFrame(redraw);
    }
  }

  // Follows the controls: the marker moves with the next frame, and the curves are asked for.
  function follow() {
    if (!state.open) {
      return;
    }
    computation.follow(page.settingNamed.get(state.axis), page.controlSettings());
    scheduleRedraw();
  }

  async function savePicture() {
    download(await canvasPng(canvasElement), computation.fileName(core.SavedDiagram.Picture));
  }

  function saveData() {
    const kind = core.CsvKind[csvKind.value];
    const csv = computation.csv(kind, page.decimalSeparator());
    if (csv.length > 0) {
      download(new Blob([csv], { type: 'text/csv' }), computation.fileName(core.SavedDiagram.Data));
    }
  }

  // The panel shows while the diagram is open and the info panel does not cover it.
  function showPanel() {
    panel.hidden = !state.open || state.covered;
    if (panel.hidden) {
      delete document.documentElement.dataset.diagram;
    }
  }

  function show(axisName) {
    state.axis = axisName;
    axisChoice.value = axisName;
    if (!state.open) {
      state.open = true;
      showPanel();
      page.layoutChanged();
    }
    follow();
    page.addressChanged();
  }

  function close() {
    if (!state.open) {
      return;
    }
    state.open = false;
    computation.stop();
    showPanel();
    page.layoutChanged();
    page.addressChanged();
  }

  csvKind.value = core.spreadsheetCsvIsDefault(page.decimalSeparator()) ? 'Spreadsheet' : 'Comma';
  axisChoice.addEventListener('change', () => show(axisChoice.value));
  byId('diagramSavePicture').addEventListener('click', savePicture);
  byId('diagramSaveData').addEventListener('click', saveData);
  closeButton.addEventListener('click', () => {
    close();
    page.drawingArea.focus();
  });
  panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && panelPlace.isOver()) {
      event.preventDefault();
      closeButton.click();
    }
  });
  return {
    show,
    close,
    follow,
    setAside: panelPlace.setAside,
    fitsAlongside: panelPlace.fitsAlongside,
    settleCompact: panelPlace.settleCompact,
    layoutRoom: panelPlace.layoutRoom,
    placePanel: panelPlace.placePanel,
    // The info panel covers everything, the diagram too, which then leaves the layout the
    // whole viewport.
    cover(covered) {
      state.covered = covered;
      showPanel();
      page.layoutChanged();
    },
    isShown: () => !panel.hidden,
    isOpen: () => state.open,
    axis: () => state.axis,
    inWorker: computation.inWorker,
    // Resolves once the curves for the controls are computed and drawn.
    whenIdle: () => new Promise((resolve) => {
      state.idleWaiters.push(resolve);
      scheduleRedraw();
    }),
  };
}
