// Finds the diagram's panel its place: beside or below the simulation where the screen has
// room for both, below the controls in the upright arrangement, otherwise in the drawing
// area's place with a way back, while the drawing area steps aside. It never covers a
// control, a caption or a value.

// The diagram needs this share of its own size beside or below the simulation.
const kSmallestDiagramScale = 0.5;
// The panel's own size at 1:1: the drawing and a row of controls above it.
const kControlsHeight = 64;
const kPanelPadding = 8;

// The parts are the panel, its canvas and its close button, and the page's drawing area and layout.
export function makePanelPlace({
  panel, canvasElement, closeButton, drawingArea, layout,
}) {
  const state = { place: 'beside' };
  const panelWidth = () => canvasElement.width + 2 * kPanelPadding;
  const panelHeight = () => canvasElement.height + kControlsHeight + 2 * kPanelPadding;

  // The room the simulation's layout gets with the diagram open: all of the viewport where
  // the diagram takes the drawing area's place, otherwise the part beside or above the
  // diagram, where the layout keeps at least the smallest scale given. In the page's compact
  // arrangements the layout keeps the whole viewport: upright, the diagram follows below
  // the controls at the full width; across, it takes the drawing area's place.
  function layoutRoom(arrangement, layoutWidth, layoutHeight, viewportWidth, viewportHeight, smallestLayoutScale) {
    const whole = { left: 0, top: 0, width: viewportWidth, height: viewportHeight };
    if (arrangement !== 'window') {
      state.place = arrangement === 'upright' ? 'under' : 'over';
      return whole;
    }
    const fits = (layoutScale, diagramScale) => layoutScale >= smallestLayoutScale
      && diagramScale >= kSmallestDiagramScale;
    const share = (total, layoutSize, diagramSize) => total * (layoutSize / (layoutSize + diagramSize));
    // Beside: the layout's width and the panel's split the viewport's width in their proportion.
    const besideWidth = share(viewportWidth, layoutWidth, panelWidth());
    const besideScale = Math.min(besideWidth / layoutWidth, viewportHeight / layoutHeight);
    const besideDiagram = Math.min((viewportWidth - besideWidth) / panelWidth(), viewportHeight / panelHeight());
    const belowHeight = share(viewportHeight, layoutHeight, panelHeight());
    const belowScale = Math.min(viewportWidth / layoutWidth, belowHeight / layoutHeight);
    const belowDiagram = Math.min(viewportWidth / panelWidth(), (viewportHeight - belowHeight) / panelHeight());
    const upright = viewportHeight > viewportWidth;
    if (!upright && fits(besideScale, besideDiagram) && besideScale >= belowScale) {
      state.place = 'beside';
      return { left: 0, top: 0, width: besideWidth, height: viewportHeight };
    }
    if (fits(belowScale, belowDiagram)) {
      state.place = 'below';
      return { left: 0, top: 0, width: viewportWidth, height: belowHeight };
    }
    state.place = 'over';
    return whole;
  }

  // Puts the panel into the room the layout leaves, or into the drawing area's place.
  // Without the window's layout (layoutBox null) the panel is laid out by the style sheet in
  // the page's own pixels, so that its controls keep the size of a finger; the script only
  // gives it its place in the document, which scrolls.
  function placePanel(layoutBox, viewportWidth, viewportHeight) {
    const { place } = state;
    panel.dataset.place = place;
    document.documentElement.dataset.diagram = place;
    // In the drawing area's place it leads back, as the info panel's button does; the page's
    // template gives both texts.
    closeButton.textContent = place === 'over' ? closeButton.dataset.back : closeButton.dataset.close;
    if (!layoutBox) {
      const area = (place === 'under' ? layout : drawingArea).getBoundingClientRect();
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
      const area = drawingArea.getBoundingClientRect();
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

  return {
    layoutRoom,
    placePanel,
    // In the drawing area's place, the panel is what the user looks at, and Escape leaves it.
    isOver: () => state.place === 'over',
  };
}
