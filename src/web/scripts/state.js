// The page's state, in one object that every part of the page reads and writes. The first
// group is set once, when the core has loaded; the second changes as the page is used.
export const page = {
  core: null,
  // The page's state in the core: the field maps, the tracks, the comparison and the picture.
  edition: null,
  // The core's picture of the drawing area, as the canvas takes it.
  picture: null,
  decimalSeparator: '.',
  // The settings by their names in the address, in the core's order, and the scroll bars
  // that hold three of them.
  settingNamed: new Map(),
  scrollBars: [],
  diagram: null,
  // The electrons' panel, and what follows the drawing area's place on the screen once the
  // page has fitted itself: the probe and the motion's layer.
  electrons: null,
  afterFit: [],

  // What the canvas shows over the picture: the read-out as the core describes it and the
  // box it covers, and the legend's box.
  readout: null,
  readoutBox: null,
  legendBox: null,
  // The factor the window's layout is shown at, and the width the drawing area is shown at
  // in the viewport's pixels. Only fitting the page changes them, so a run reads them here
  // rather than laying the page out to measure.
  layoutScale: 1,
  shownWidth: 0,
  // The frame that will copy the drawing area into its smoothed view, if one is asked for.
  pictureViewFrame: 0,
  lastAddressWrite: -Infinity,
  addressTimer: 0,
  sentenceTimer: 0,
  // The timer that takes a confirmation away; it goes by itself, also after a reset.
  statusTimer: 0,
  // Where the focus goes back to when the menu or the CSV dialog closes.
  focusBeforeMenu: null,

  // Back to the start: nothing waits any more to be said or to be written into the address.
  reset() {
    clearTimeout(this.sentenceTimer);
    this.sentenceTimer = 0;
    clearTimeout(this.addressTimer);
    this.addressTimer = 0;
  },
};
