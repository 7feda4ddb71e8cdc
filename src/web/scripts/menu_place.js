// Places a menu that opens from an anchor (a box of the viewport, or a point as a box without
// size) so that it lies wholly within bounds, by default the part of the viewport that is
// seen: below the anchor where there is room, otherwise above it, and where neither side has
// room, on the larger side, scrolling within itself; right of the anchor's left edge, or else
// left of its right edge. The menu is shown at a scale within its offset parent, whose box
// gives the origin.
function seenBounds() {
  const {
    offsetLeft, offsetTop, width, height,
  } = window.visualViewport;
  return {
    left: offsetLeft, top: offsetTop, right: offsetLeft + width, bottom: offsetTop + height,
  };
}

function along(start, end, size, low, high) {
  if (start + size <= high) {
    return start;
  }
  if (end - size >= low) {
    return end - size;
  }
  return Math.max(low, high - size);
}

export function placeMenu(menu, anchor, bounds = seenBounds(), scale = 1) {
  const origin = menu.offsetParent.getBoundingClientRect();
  menu.style.maxHeight = '';
  const width = menu.offsetWidth * scale;
  let height = menu.offsetHeight * scale;
  const below = bounds.bottom - anchor.bottom;
  const above = anchor.top - bounds.top;
  let top;
  if (height <= below) {
    top = anchor.bottom;
  } else if (height <= above) {
    top = anchor.top - height;
  } else if (anchor.top === anchor.bottom && height <= bounds.bottom - bounds.top) {
    // Opened at a point, it may cover the point rather than scroll.
    top = bounds.bottom - height;
  } else if (below >= above) {
    top = anchor.bottom;
    height = below;
  } else {
    height = above;
    top = anchor.top - height;
  }
  menu.style.maxHeight = `${height / scale}px`;
  const left = along(anchor.left, anchor.right, width, bounds.left, bounds.right);
  menu.style.left = `${(left - origin.left) / scale}px`;
  menu.style.top = `${(top - origin.top) / scale}px`;
}

// The part of the viewport that is seen, within a box of it.
export function seenWithin(box) {
  const seen = seenBounds();
  return {
    left: Math.max(seen.left, box.left),
    top: Math.max(seen.top, box.top),
    right: Math.min(seen.right, box.right),
    bottom: Math.min(seen.bottom, box.bottom),
  };
}
