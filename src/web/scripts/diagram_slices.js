// The diagram's curves computed in slices of at most 4 ms between the events of the thread
// it runs on, so that input is never kept waiting: on the page's own thread where no
// worker runs, and in the worker, which runs this same function from its text. The core's
// WebDiagram does the work over the edition's field map; a computation that newer settings
// make stale, it drops.

// Calls finished() once the curves asked for last are complete, or their share
// ({part, parts}) of the positions where one is given. The computation is made when first
// asked for, so that the page starts without it. The function reaches nothing outside
// itself but the core, for the worker takes its text alone.
export function makeSlicedComputation(core, edition, finished, share = null) {
  // A slice of work ends before this many milliseconds; between two looks at the clock
  // it computes this many positions.
  const sliceMs = 4;
  const batch = 2;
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
    while (performance.now() - start + batchMs < sliceMs) {
      const before = performance.now();
      state.working = state.computation.advance(batch);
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

  // Asks for the curves along the axis's setting for these settings; returns whether they
  // remain to be computed.
  function ask(axisSetting, settings) {
    state.computation = state.computation
      || (share ? new core.WebDiagram(edition, share.part, share.parts) : new core.WebDiagram(edition));
    state.working = state.computation.follow(axisSetting, settings);
    return state.working;
  }

  return {
    follow(axisSetting, settings) {
      if (ask(axisSetting, settings)) {
        scheduleSlice();
      }
    },
    // Asks for the curves without computing them here, where a worker computes them...
    ask,
    // ...and shows them from the numbers of every share, in the order of their parts, as
    // numbers() gives them where each share is computed.
    show(sharesNumbers) {
      state.working = !state.computation.showNumbers(sharesNumbers);
    },
    numbers: () => state.computation.computedNumbers(),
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
