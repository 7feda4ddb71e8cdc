'use strict';

// The diagram of the spot width in the page: the core's WebDiagram computes its curves over
// the edition's field map and lays it out;
// this script hands out the work in slices of at most 4 ms between the page's events,
// draws the core's drawing on a canvas and finds the diagram its place: beside or below
// the simulation where the screen has room for both, otherwise over the drawing area with
// a way back. The page's script creates it once the core is loaded.
window.createUmlenkmagnetDiagram = function createUmlenkmagnetDiagram(core, edition, page) {
  const byId = (id) => document.getElementById(id);
  const panel = byId('diagramPanel');
  const axisChoice = byId('diagramAxis');
  const canvasElement = byId('diagramCanvas');
  const sentence = byId('diagramSentence');
  const csvKind = byId('diagramCsvKind');
  const closeButton = byId('diagramClose');
  const canvas = canvasElement.getContext('2d');

  // A slice of work ends before this many milliseconds, so that input is never kept waiting.
  const kSliceMs = 4;
  // Positions computed between two looks at the clock.
  const kBatch = 2;
  // The simulation may shrink to this share of its own size to leave the diagram room beside
  // or below it; the diagram needs this share of its own.
  const kSmallestLayoutScale = 0.55;
  const kSmallestDiagramScale = 0.5;
  // The panel's own size at 1:1: the drawing and a row of controls above it.
  const kControlsHeight = 64;
  const kPanelPadding = 8;
  const kFont = '"DejaVu Sans", Verdana, "Segoe UI", Tahoma, Arial, sans-serif';
  const kAlign = new Map([[core.TextAlign.Left, 'left'], [core.TextAlign.Centre, 'center'],
    [core.TextAlign.Right, 'right']]);

  // Made when first shown, so that the page starts without it.
  let computation = null;
  let axis = 'dispersion';
  let open = false;
  let place = 'beside';
  let sliceScheduled = false;
  let working = false;
  let redrawScheduled = false;
  let idleWaiters = [];
  const channel = new MessageChannel();

  function cssColour(value) {
    return `#${[0, 8, 16].map((shift) => ((value >> shift) & 0xff).toString(16).padStart(2, '0')).join('')}`;
  }

  // ---- Computing in slices ------------------------------------------------------------

  function scheduleSlice() {
    if (!sliceScheduled) {
      sliceScheduled = true;
      channel.port2.postMessage(null);
    }
  }

  channel.port1.onmessage = () => {
    sliceScheduled = false;
    if (!working) {
      return;
    }
    const start = performance.now();
    let batchMs = 0;
    while (performance.now() - start + batchMs < kSliceMs) {
      const before = performance.now();
      working = computation.advance(kBatch);
      batchMs = performance.now() - before;
      if (!working) {
        break;
      }
    }
    if (working) {
      scheduleSlice();
    } else {
      scheduleRedraw();
    }
  };

  // Follows the controls: the marker moves with the next frame, and the curves are asked
  // for; a computation that these settings make stale is dropped by the core.
  function follow() {
    if (!open) {
      return;
    }
    computation = computation || new core.WebDiagram(edition);
    working = computation.follow(page.settingNamed.get(axis), page.controlSettings());
    if (working) {
      scheduleSlice();
    }
    scheduleRedraw();
  }

  // ---- Drawing --------------------------------------------------------------------------

  function scheduleRedraw() {
    if (!redrawScheduled) {
      redrawScheduled = true;
      requestAnimationFrame(redraw);
    }
  }

  function redraw() {
    redrawScheduled = false;
    if (!open) {
      return;
    }
    const drawing = computation.drawing(page.decimalSeparator());
    paint(drawing);
    if (sentence.textContent !== drawing.sentence) {
      sentence.textContent = drawing.sentence;
    }
    if (!working) {
      const waiters = idleWaiters;
      idleWaiters = [];
      waiters.forEach((resolve) => resolve());
    }
  }

  // Lines, then marks, then texts, as the core lists them; a one-pixel line runs through pixel centres.
  function paint(drawing) {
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
      anchor, text, align, pixelSize, colour, upright,
    } of drawing.texts) {
      canvas.setTransform(1, 0, 0, 1, anchor.x, anchor.y);
      if (upright) {
        canvas.rotate(-Math.PI / 2);
      }
      canvas.font = `${pixelSize}px ${kFont}`;
      canvas.textAlign = kAlign.get(align);
      canvas.fillStyle = cssColour(colour);
      canvas.fillText(text, 0, 0);
    }
    canvas.setTransform(1, 0, 0, 1, 0, 0);
  }

  // ---- Place on the screen ------------------------------------------------------------

  const panelWidth = () => canvasElement.width + 2 * kPanelPadding;
  const panelHeight = () => canvasElement.height + kControlsHeight + 2 * kPanelPadding;

  // The room the simulation's layout gets: all of the viewport while the diagram is closed
  // or lies over the drawing area, otherwise the part beside or above the diagram.
  // In the page's compact arrangements the layout keeps the whole viewport: upright, the
  // diagram follows below the controls at the full width; across, it lies over the drawing area.
  function layoutRoom(arrangement, layoutWidth, layoutHeight, viewportWidth, viewportHeight) {
    const whole = { left: 0, top: 0, width: viewportWidth, height: viewportHeight };
    if (!open) {
      return whole;
    }
    if (arrangement !== 'window') {
      place = arrangement === 'upright' ? 'under' : 'over';
      return whole;
    }
    const fits = (layout, diagram) => layout >= kSmallestLayoutScale && diagram >= kSmallestDiagramScale;
    const share = (total, layout, diagram) => total * (layout / (layout + diagram));
    // Beside: the layout's width and the panel's split the viewport's width in their proportion.
    const besideWidth = share(viewportWidth, layoutWidth, panelWidth());
    const besideScale = Math.min(besideWidth / layoutWidth, viewportHeight / layoutHeight);
    const besideDiagram = Math.min((viewportWidth - besideWidth) / panelWidth(), viewportHeight / panelHeight());
    const belowHeight = share(viewportHeight, layoutHeight, panelHeight());
    const belowScale = Math.min(viewportWidth / layoutWidth, belowHeight / layoutHeight);
    const belowDiagram = Math.min(viewportWidth / panelWidth(), (viewportHeight - belowHeight) / panelHeight());
    const upright = viewportHeight > viewportWidth;
    if (!upright && fits(besideScale, besideDiagram) && besideScale >= belowScale) {
      place = 'beside';
      return { left: 0, top: 0, width: besideWidth, height: viewportHeight };
    }
    if (fits(belowScale, belowDiagram)) {
      place = 'below';
      return { left: 0, top: 0, width: viewportWidth, height: belowHeight };
    }
    place = 'over';
    return whole;
  }

  // Puts the panel into the room the layout leaves, or over the drawing area. Without the
  // window's layout (layoutBox null) the panel is laid out by the style sheet in the page's
  // own pixels, so that its controls keep the size of a finger; the script only gives it
  // its place in the document, which scrolls.
  function placePanel(layoutBox, viewportWidth, viewportHeight) {
    panel.dataset.place = place;
    closeButton.textContent = place === 'over' ? 'Zurück' : 'Schließen';
    if (!layoutBox) {
      const area = (place === 'under' ? page.layout : page.drawingArea).getBoundingClientRect();
      const top = (place === 'under' ? area.bottom : area.top) + window.scrollY;
      Object.assign(panel.style, place === 'under'
        ? { left: '0px', top: `${top}px`, width: '', height: '', transform: '' }
        : { left: `${area.left + window.scrollX}px`, top: `${top}px`, width: `${area.width}px`, height: `${area.height}px`,
          transform: '' });
      return;
    }
    let box;
    if (place === 'beside') {
      box = { left: layoutBox.right, top: 0, width: viewportWidth - layoutBox.right, height: viewportHeight };
    } else if (place === 'below') {
      box = { left: 0, top: layoutBox.bottom, width: viewportWidth, height: viewportHeight - layoutBox.bottom };
    } else {
      const area = page.drawingArea.getBoundingClientRect();
      box = { left: area.left, top: area.top, width: area.width, height: area.height };
    }
    const scale = Math.min(box.width / panelWidth(), box.height / panelHeight());
    Object.assign(panel.style, {
      left: `${box.left + (box.width - panelWidth() * scale) / 2}px`,
      top: `${box.top + (box.height - panelHeight() * scale) / 2}px`,
      width: `${panelWidth()}px`,
      height: `${panelHeight()}px`,
      transform: `scale(${scale})`,
    });
  }

  // ---- Saving ---------------------------------------------------------------------------

  function savePicture() {
    canvasElement.toBlob((blob) => page.download(blob, `diagramm_${axis}.png`), 'image/png');
  }

  function saveData() {
    const kind = csvKind.value === 'semikolon' ? core.CsvKind.Spreadsheet : core.CsvKind.Comma;
    const csv = computation ? computation.csv(kind, page.decimalSeparator()) : '';
    if (csv.length > 0) {
      page.download(new Blob([csv], { type: 'text/csv' }), `diagramm_${axis}.csv`);
    }
  }

  // ---- Opening and closing --------------------------------------------------------------

  function setAxis(name) {
    axis = name;
    axisChoice.value = name;
  }

  function show(axisName) {
    setAxis(axisName);
    if (!open) {
      open = true;
      panel.hidden = false;
      page.layoutChanged();
    }
    follow();
    page.addressChanged();
  }

  function close() {
    if (!open) {
      return;
    }
    open = false;
    working = false;
    panel.hidden = true;
    page.layoutChanged();
    page.addressChanged();
  }

  csvKind.value = core.spreadsheetCsvIsDefault(page.decimalSeparator()) ? 'semikolon' : 'komma';
  axisChoice.addEventListener('change', () => show(axisChoice.value));
  byId('diagramSavePicture').addEventListener('click', savePicture);
  byId('diagramSaveData').addEventListener('click', saveData);
  closeButton.addEventListener('click', () => {
    close();
    page.drawingArea.focus();
  });
  panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && place === 'over') {
      event.preventDefault();
      closeButton.click();
    }
  });

  return {
    show,
    close,
    follow,
    layoutRoom,
    placePanel,
    isOpen: () => open,
    axis: () => axis,
    // Resolves once the curves for the controls are computed and drawn.
    whenIdle: () => new Promise((resolve) => {
      idleWaiters.push(resolve);
      scheduleRedraw();
    }),
  };
};
