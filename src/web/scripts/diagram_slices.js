// The diagram's curves computed on the page's own thread, in slices of at most 4 ms between
// the page's events, so that input is never kept waiting. The core's WebDiagram does the
// work over the edition's field map; a computation that newer settings make stale, it drops.

// A slice of work ends before this many milliseconds.
const kSliceMs = 4;
// Positions computed between two looks at the clock.
const kBatch = 2;

// Calls finished() once the curves asked for last are complete. The computation is made
// when first asked for, so that the page starts without it.
export function makeSlicedComputation(core, edition, finished) {
  const state = { computation: null, working: false, sliceScheduled: false };
  const channel = new MessageChannel();

  function scheduleSlice() {
    if (!state.sliceScheduled) {
      state.sliceScheduled = true;
      channel.port2.postMessage(null);
    }
  }

  channel.port1.onmessage = () => {
    state.sliceScheduled = false;
    if (!state.working) {
      return;
    }
    const start = performance.now();
    let batchMs = 0;
    while (performance.now() - start + batchMs < kSliceMs) {
      const before = performance.now();
      state.working = state.computation.advance(kBatch);
      batchMs = performance.now() - before;
      if (!state.working) {
        break;
      }
    }
    if (state.working) {
      scheduleSlice();
    } else {
      finished();
    }
  };

  return {
    // Asks for the curves along the axis's setting for these settings.
    follow(axisSetting, settings) {
      state.computation = state.computation || new core.WebDiagram(edition);
      state.working = state.computation.follow(axisSetting, settings);
      if (state.working) {
        scheduleSlice();
      }
    },
    stop() {
      state.working = false;
    },
    working: () => state.working,
    drawing: (decimalSeparator) => state.computation.drawing(decimalSeparator),
    // The curves' values as CSV; empty before the first computation.
    csv: (kind, decimalSeparator) => (state.computation ? state.computation.csv(kind, decimalSeparator) : ''),
    // The name the core proposes for the picture or the table, after what the diagram shows.
    fileName: (kind) => state.computation.fileName(kind),
  };
}
