import { makeSlicedComputation } from './diagram_slices.js';
import { policyViolations, violationFacts } from './policy_violations.js';

// The diagram's curves computed by a Web Worker, with an instance of the core of its own,
// and by the page's thread side by side: each computes every other position, the worker
// straight on, the page in slices between its events, so that two cores share the work and
// input never waits for it. The worker starts from a Blob URL of the core's own script: its
// text, which the single file inlines with the WebAssembly inside (Chromium and WebKit
// refuse a worker loaded from a file address), or its address where the page is served.
// Where no worker starts, or its core fails, the page's thread computes all positions in
// slices instead.

// The worker's share of the positions, and the page's.
const [kWorkerShare, kPageShare] = [0, 1].map((part) => ({ part, parts: 2 }));

// Runs in the worker, from its text: the sliced computation over an edition of the worker's
// own computes its share of the curves asked for last and answers with their numbers, or
// with a failure where the core does not start.
function computeInWorker(makeComputation, coreAddress, share) {
  let asked = null;
  self.onmessage = ({ data }) => {
    asked = data;
  };
  // Served, the core finds its WebAssembly beside its script; in the single file it carries it.
  const options = coreAddress ? { locateFile: (name) => new URL(name, coreAddress).href } : {};
  createUmlenkmagnetCore(options).then((core) => {
    const settingNamed = new Map(core.allSettings().map((setting) => [core.settingName(setting), setting]));
    const answer = () => self.postMessage({ id: asked.id, numbers: computation.numbers() });
    const computation = makeComputation(core, new core.SimulationModel(), answer, share);
    const follow = () => {
      if (!asked || !asked.axis) {
        computation.stop();
        return;
      }
      computation.follow(settingNamed.get(asked.axis), asked.settings);
      if (!computation.working()) {
        answer();
      }
    };
    self.onmessage = ({ data }) => {
      asked = data;
      follow();
    };
    follow();
  }, (error) => self.postMessage({ failed: String(error) }));
}

// A worker running computeInWorker over the core, or null where none can start.
function startWorker() {
  const coreScript = document.getElementById('umlenkmagnet-core');
  if (typeof Worker !== 'function' || !coreScript) {
    return null;
  }
  const core = coreScript.src ? `importScripts(${JSON.stringify(coreScript.src)});` : coreScript.textContent;
  // The worker keeps the page's policy; what it refuses there, the worker tells the page first.
  const reportViolations = `self.addEventListener('securitypolicyviolation', (event) => `
    + `self.postMessage({ violation: (${violationFacts})(event) }));`;
  const source = `${reportViolations}\n${core}\n(${computeInWorker})(${makeSlicedComputation}, `
    + `${JSON.stringify(coreScript.src)}, ${JSON.stringify(kWorkerShare)});`;
  // The address stays valid while the page lives: a browser reads a worker's script only
  // after its constructor has returned.
  try {
    return new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  } catch {
    return null;
  }
}

// The curves computed by a worker and the page's thread where a worker starts, else in
// slices, with the interface of the sliced computation: calls finished() once the curves
// asked for last are shown. The worker starts with the first curves asked for, so that a page
// whose diagram never opens spends neither the time nor the memory of a second core on it.
export function makeComputation(core, edition, finished) {
  const sliced = makeSlicedComputation(core, edition, finished);
  const state = {
    worker: null, started: false, asked: 0, shares: [], last: null, failed: false,
  };

  // Each share's numbers of the request asked for last; once both are in, the curves show.
  function arrived(share, numbers) {
    state.shares[share.part] = numbers;
    if (state.shares.filter(Boolean).length === share.parts) {
      sliced.show(state.shares);
      state.shares = [];
      finished();
    }
  }

  const pageShare = makeSlicedComputation(core, edition, () => arrived(kPageShare, pageShare.numbers()), kPageShare);

  // The worker's core failed: the page's thread computes all from now on, from the last request.
  function fallBack() {
    state.worker.terminate();
    state.failed = true;
    pageShare.stop();
    if (state.last) {
      sliced.follow(...state.last);
    }
  }

  // The worker, started now if it has not been; null where none starts or it failed.
  function worker() {
    if (!state.started) {
      state.started = true;
      state.worker = startWorker();
      state.failed = !state.worker;
      if (state.worker) {
        state.worker.onerror = (event) => {
          event.preventDefault();
          fallBack();
        };
        state.worker.onmessage = ({ data }) => {
          if (data.violation) {
            policyViolations.push(data.violation);
          } else if (data.failed) {
            fallBack();
          } else if (data.id === state.asked && !state.failed) {
            arrived(kWorkerShare, data.numbers);
          }
        };
      }
    }
    return state.failed ? null : state.worker;
  }

  return {
    ...sliced,
    // Whether a worker computes its share: it started and its core has not failed.
    inWorker: () => state.started && !state.failed,
    follow(axisSetting, settings) {
      state.last = [axisSetting, settings];
      // Every request counts, also one whose curves are shown already: an answer to an
      // older one must not show as its curves.
      state.asked += 1;
      state.shares = [];
      const computing = worker();
      if (!computing) {
        sliced.follow(axisSetting, settings);
      } else if (sliced.ask(axisSetting, settings)) {
        computing.postMessage({ id: state.asked, axis: core.settingName(axisSetting), settings });
        pageShare.follow(axisSetting, settings);
        if (!pageShare.working()) {
          arrived(kPageShare, pageShare.numbers());
        }
      } else {
        pageShare.stop();
        computing.postMessage({});
      }
    },
    stop() {
      sliced.stop();
      pageShare.stop();
      if (state.worker && !state.failed) {
        state.worker.postMessage({});
      }
    },
  };
}
