// Finds the diagram's panel, or the electrons' panel, which takes the same places, its place: beside or below the window's layout where the screen
// has room for both, beneath the controls beside the drawing area on a screen held across
// that is large enough, such as a tablet's, otherwise in the drawing area's place with a way
// back, while the drawing area steps aside. It never covers a control, a caption or a value,
// and never changes the arrangement that the screen has.

// The diagram needs this share of its own size beside or below the simulation.
const kSmallestDiagramScale = 0.5;
// The panel's own size at 1:1: the drawing, two rows of controls above it with the gap
// beneath them, and the panel's padding and border about them.
const kControlsHeight = 72;
const kPanelEdge = 9;
// Held across, the compact arrangement's column of controls has room beneath them for the
// diagram's controls in two rows and its drawing at half its size from this viewport on,
// and the compact arrangement's parts stand this far apart.
const kSmallestAlongside = { width: 1024, height: 720 };
const kGap = 8;
// The drawing area's room holds the diagram's controls in up to three rows and its drawing
// at about a third of its size from this height on.
const kSmallestRoomOver = 300;

// The diagram's content at 1:1: its drawing under its controls.
export const diagramContentSize = (canvasElement) => () => ({
  width: canvasElement.width, height: canvasElement.height + kControlsHeight,
});

// The parts are the panel, the size of its content at 1:1 and its close button, and the
// page's drawing area and the panel of its buttons, the last of its controls. The root
// element's data attribute of the name given says where the panel stands.
export function makePanelPlace({
  panel, contentSize, closeButton, drawingArea, controls, name,
}) {
  const state = { place: 'beside' };
  const panelWidth = () => contentSize().width + 2 * kPanelEdge;
  const panelHeight = () => contentSize().height + 2 * kPanelEdge;

  function settle(place, room) {
    state.place = place;
    document.documentElement.dataset[name] = place;
    return room;
  }

  // In the compact arrangement across, a screen that is large enough, such as a tablet's,
  // shows the diagram beneath the controls beside the drawing area, so that the tracks and
  // the curves follow the controls in view together.
  const fitsAlongside = (arrangement, viewportWidth, viewportHeight) => arrangement === 'across'
    && viewportWidth >= kSmallestAlongside.width && viewportHeight >= kSmallestAlongside.height;

  // Elsewhere in the compact arrangements the diagram takes the drawing area's room where that
  // holds its controls and its drawing at a useful size, and otherwise follows below the
  // controls, where the page scrolls to it: the controls stay in view either way, and the
  // arrangement stays as the screen has it.
  function settleCompact(alongside, drawingRoom) {
    if (alongside) {
      settle('alongside', drawingRoom);
    } else {
      settle(drawingRoom.height >= kSmallestRoomOver ? 'over' : 'under', drawingRoom);
    }
  }

  // The room the window's layout gets with the diagram open: all of the viewport where the
  // diagram takes the drawing area's place, otherwise the part beside or above the diagram,
  // where the layout keeps at least the smallest scale given.
  function layoutRoom(layoutWidth, layoutHeight, viewportWidth, viewportHeight, smallestLayoutScale) {
    const whole = { left: 0, top: 0, width: viewportWidth, height: viewportHeight };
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
      return settle('beside', { left: 0, top: 0, width: besideWidth, height: viewportHeight });
    }
    if (fits(belowScale, belowDiagram)) {
      return settle('below', { left: 0, top: 0, width: viewportWidth, height: belowHeight });
    }
    return settle('over', whole);
  }

  // Puts the panel into the room the layout leaves, or into the drawing area's place.
  // Without the window's layout (layoutBox null) the panel is laid out by the style sheet in
  // the page's own pixels, so that its controls keep the size of a finger; the script only
  // gives it its place in the document: the drawing area's room, or beneath the controls
  // down to the viewport's edge.
  function placePanel(layoutBox, viewportWidth, viewportHeight, drawingRoom) {
    const { place } = state;
    panel.dataset.place = place;
    // In the drawing area's place it leads back, as the info panel's button does; the page's
    // template gives both texts.
    closeButton.textContent = place === 'over' ? closeButton.dataset.back : closeButton.dataset.close;
    if (!layoutBox) {
      let box = drawingRoom;
      if (place === 'alongside') {
        const area = controls.getBoundingClientRect();
        const top = area.bottom + kGap;
        box = {
          left: area.left + window.scrollX, top: top + window.scrollY, width: area.width, height: viewportHeight - kGap - top,
        };
      }
      Object.assign(panel.style, {
        display: '', left: `${box.left}px`, top: `${box.top}px`, right: '', width: `${box.width}px`, height: `${box.height}px`, transform: '',
      });
      // Below the controls the page scrolls to the panel, and where the scroll bar then takes
      // its room from the viewport, the panel keeps the controls' margin on the right.
      if (place === 'under') {
        const area = controls.getBoundingClientRect();
        Object.assign(panel.style, { top: `${area.bottom + kGap + window.scrollY}px`, right: `${kGap}px`, width: '', height: '' });
      }
      return;
    }
    panel.style.display = '';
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
      right: '',
      width: `${panelWidth()}px`,
      height: `${panelHeight()}px`,
      transform: `scale(${scale})`,
    });
  }

  // While the page measures its room, the panel stands aside, so that where it stood before
  // it cannot lengthen the page and take a scroll bar's room from the viewport.
  function setAside() {
    panel.style.display = 'none';
  }

  return {
    setAside,
    fitsAlongside,
    settleCompact,
    layoutRoom,
    placePanel,
    // In the drawing area's place, the panel is what the user looks at, and Escape leaves it.
    isOver: () => state.place === 'over',
  };
}
