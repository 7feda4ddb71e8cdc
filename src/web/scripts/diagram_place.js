// Finds the diagram's panel its place: beside or below the simulation where the screen has
// room for both, below the controls in the upright arrangement, beneath the controls beside
// the drawing area on a screen held across that is large enough, such as a tablet's,
// otherwise in the drawing area's place with a way back, while the drawing area steps aside.
// It never covers a control, a caption or a value.

// The diagram needs this share of its own size beside or below the simulation.
const kSmallestDiagramScale = 0.5;
// The panel's own size at 1:1: the drawing and a row of controls above it.
const kControlsHeight = 64;
const kPanelPadding = 8;
// Held across, the compact arrangement's column of controls has room beneath them for the
// diagram's controls in two rows and its drawing at half its size from this viewport on,
// and the compact arrangement's parts stand this far apart.
const kSmallestAlongside = { width: 1024, height: 720 };
const kGap = 8;

// The parts are the panel, its canvas and its close button, and the page's drawing area, layout
// and the panel of its buttons, the last of its controls.
export function makePanelPlace({
  panel, canvasElement, closeButton, drawingArea, layout, controls,
}) {
  const state = { place: 'beside' };
  const panelWidth = () => canvasElement.width + 2 * kPanelPadding;
  const panelHeight = () => canvasElement.height + kControlsHeight + 2 * kPanelPadding;

  // Where the diagram would take the drawing area's place, a screen held across that is large
  // enough shows it beneath the controls of the compact arrangement across instead, beside
  // the drawing area, so that the tracks and the curves follow the controls in view together.
  function settle(place, room, arrangement) {
    const roomAlongside = room.width >= kSmallestAlongside.width && room.height >= kSmallestAlongside.height;
    state.place = place === 'over' && roomAlongside ? 'alongside' : place;
    document.documentElement.dataset.diagram = state.place;
    return { ...room, arrangement: state.place === 'alongside' ? 'across' : arrangement };
  }

  // The room the simulation's layout gets with the diagram open, and the arrangement it is
  // shown in: all of the viewport where the diagram takes the drawing area's place or stands
  // beneath the controls, otherwise the part beside or above the diagram, where the layout
  // keeps at least the smallest scale given. In the page's compact arrangements the layout
  // keeps the whole viewport: upright, the diagram follows below the controls at the full
  // width; across, it stands beneath the controls or takes the drawing area's place.
  function layoutRoom(arrangement, layoutWidth, layoutHeight, viewportWidth, viewportHeight, smallestLayoutScale) {
    const whole = { left: 0, top: 0, width: viewportWidth, height: viewportHeight };
    if (arrangement !== 'window') {
      return settle(arrangement === 'upright' ? 'under' : 'over', whole, arrangement);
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
      return settle('beside', { left: 0, top: 0, width: besideWidth, height: viewportHeight }, arrangement);
    }
    if (fits(belowScale, belowDiagram)) {
      return settle('below', { left: 0, top: 0, width: viewportWidth, height: belowHeight }, arrangement);
    }
    return settle('over', whole, arrangement);
  }

  // Puts the panel into the room the layout leaves, or into the drawing area's place.
  // Without the window's layout (layoutBox null) the panel is laid out by the style sheet in
  // the page's own pixels, so that its controls keep the size of a finger; the script only
  // gives it its place in the document, which scrolls.
  function placePanel(layoutBox, viewportWidth, viewportHeight) {
    const { place } = state;
    panel.dataset.place = place;
    // In the drawing area's place it leads back, as the info panel's button does; the page's
    // template gives both texts.
    closeButton.textContent = place === 'over' ? closeButton.dataset.back : closeButton.dataset.close;
    panel.style.maxHeight = '';
    if (!layoutBox) {
      const { scrollX, scrollY } = window;
      if (place === 'under') {
        Object.assign(panel.style, {
          left: '0px', top: `${layout.getBoundingClientRect().bottom + scrollY}px`, width: '', height: '', transform: '',
        });
        return;
      }
      // Beneath the controls, as high as its drawing needs up to the viewport's edge, or in
      // the drawing area's place.
      const alongside = place === 'alongside';
      const area = (alongside ? controls : drawingArea).getBoundingClientRect();
      const top = alongside ? area.bottom + kGap : area.top;
      Object.assign(panel.style, {
        left: `${area.left + scrollX}px`,
        top: `${top + scrollY}px`,
        width: `${area.width}px`,
        height: alongside ? '' : `${area.height}px`,
        maxHeight: alongside ? `${viewportHeight - kGap - top}px` : '',
        transform: '',
      });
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
