// The web edition's part of scripts/bench, in each of the three engines that the
// conformance tests drive: Chromium, Firefox ESR and WebKit (the last needs an X server).
//
// Usage: node bench/browser_bench.mjs WEB_DIR BENCH_JSON [ENGINE ...]
// For each engine it prints the rerun in the page (500 consecutive ScrollBar1 steps timed
// as a whole, as the mean per step, without and with a comparison held), the warmed-up
// trace in WebAssembly against the native BM_Trace/example from BENCH_JSON, the time from
// navigation to the page's start state over file:// with the start's parts, the motion's
// frames and the probe (motion_probe_bench.mjs), and the single file's size. Single steps are
// never timed: WebKit's clock ticks in whole milliseconds, as Firefox's does unless told.
// In Chromium it also times the diagram's curve along the field, which the page's worker
// computes, the rerun while the diagram is open, also while the worker computes, and the
// rerun, the motion's frames and the probe with the CPU slowed down 6 times, as on a
// school's old tablet.
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { median, ms, verdict } from './figures.mjs';
import { kExampleSearch, measureMotionAndProbe, printMotionAndProbe } from './motion_probe_bench.mjs';
import { kEngines } from '../tests/web/conformance/engines.mjs';

const kSteps = 500;
const kWarmUpSteps = 200;
const kWarmUpTraces = 3000;
const kTraceBatch = 50;
const kTraceBatches = 40;
const kLoads = 9;
const kCurves = 5;
const kWatchedCurves = 3;
const kSlowDown = 6;
// The rerun's mean step in Chromium on this machine, without and with the CPU slowed down,
// that it should stay at.
const kRerunToStayAtMs = { 1: 0.11, [kSlowDown]: 0.67 };

const [webDir, benchJson, ...chosen] = process.argv.slice(2);
const engineNames = chosen.length > 0 ? chosen : Object.keys(kEngines);
const singleFile = join(webDir, 'umlenkmagnet.html');
const address = pathToFileURL(singleFile).href;

function nativeTraceMicroseconds() {
  const units = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
  const run = JSON.parse(readFileSync(benchJson, 'utf8')).benchmarks
    .find((entry) => entry.run_name === 'BM_Trace/example' && entry.aggregate_name === 'median');
  return run ? run.real_time * units[run.time_unit] : null;
}

// Runs in the page: the start's parts in milliseconds from the navigation's start.
function startParts() {
  const [navigation] = performance.getEntriesByType('navigation');
  const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
  const paint = performance.getEntriesByType('paint').find((entry) => entry.name === 'first-paint')
    ?? performance.getEntriesByType('paint')[0];
  return {
    parsed: navigation ? navigation.domInteractive : NaN,
    script: mark('umlenkmagnet-script'),
    core: mark('umlenkmagnet-core'),
    maps: mark('umlenkmagnet-maps'),
    ready: window.umlenkmagnet.readyAt,
    firstPaint: paint ? paint.startTime : NaN,
  };
}

// Runs in the page: 500 consecutive ScrollBar1 steps as one time, after a warm-up.
function timeReruns({ steps, warmUp }) {
  const bar = document.getElementById('ScrollBar1');
  const step = () => {
    bar.value = String(Number(bar.value) + 1);
    bar.dispatchEvent(new Event('input', { bubbles: true }));
  };
  bar.value = '0';
  bar.dispatchEvent(new Event('input', { bubbles: true }));
  for (let i = 0; i < warmUp; ++i) {
    step();
  }
  const start = performance.now();
  for (let i = 0; i < steps; ++i) {
    step();
  }
  return (performance.now() - start) / steps;
}

// Runs in the page: the diagram's whole curve along the field at dispersion 239 and target
// 650, as the page computes it, in its worker (or in slices between its events where none
// starts), from the choice of the axis until it is drawn; and the same computation in one
// go on the page's thread. Watching, it also keeps a message waiting on the page's thread
// meanwhile and gives the longest time until it was handled: the longest the page kept its
// thread busy, or the system kept it from running. Watching keeps the thread busy itself,
// so curves are timed without it.
async function timeCurves({ count, watching }) {
  const { diagram, core, edition } = window.umlenkmagnet;
  const computation = new core.WebDiagram(edition);
  const shown = [];
  const whole = [];
  let blocked = watching ? 0 : null;
  const channel = new MessageChannel();
  const watch = { on: false, sent: 0 };
  channel.port1.onmessage = () => {
    if (watch.on) {
      blocked = Math.max(blocked, performance.now() - watch.sent);
      watch.sent = performance.now();
      channel.port2.postMessage(null);
    }
  };
  for (let i = 0; i < count; ++i) {
    diagram.show('dispersion');
    await diagram.whenIdle();
    let start = performance.now();
    if (watching) {
      watch.on = true;
      watch.sent = start;
      channel.port2.postMessage(null);
    }
    diagram.show('magnetfeld');
    await diagram.whenIdle();
    shown.push(performance.now() - start);
    watch.on = false;
    start = performance.now();
    computation.follow(core.Setting.FieldScale, {
      fieldScalePosition: 630, dispersionPosition: 239, gradientOn: true, targetTop: 651 + (i % 2),
    });
    while (computation.advance(2001)) {
      // One call computes the rest.
    }
    whole.push(performance.now() - start);
  }
  computation.delete();
  channel.port1.close();
  return { shown, whole, blocked };
}

// Runs in the page: 500 ScrollBar1 steps with the diagram open, each reshaping the curves
// along the dispersion, timed as a whole until the diagram shows the last step's curves.
async function timeRerunsWithDiagram(steps) {
  const bar = document.getElementById('ScrollBar1');
  const { diagram } = window.umlenkmagnet;
  await diagram.whenIdle();
  const start = performance.now();
  for (let i = 1; i <= steps; ++i) {
    bar.value = String(i);
    bar.dispatchEvent(new Event('input', { bubbles: true }));
  }
  await diagram.whenIdle();
  return (performance.now() - start) / steps;
}

// Runs in the page: 500 ScrollBar1 steps with the diagram open along the dispersion, each
// asking for new curves, timed as a whole without waiting for them: the tracks against the
// diagram's computation, which goes on meanwhile.
async function timeRerunsWhileDiagramComputes({ steps, warmUp }) {
  const bar = document.getElementById('ScrollBar1');
  const { diagram } = window.umlenkmagnet;
  await diagram.whenIdle();
  const step = (i) => {
    bar.value = String(i);
    bar.dispatchEvent(new Event('input', { bubbles: true }));
  };
  for (let i = 1; i <= warmUp; ++i) {
    step(i);
  }
  const start = performance.now();
  for (let i = warmUp + 1; i <= warmUp + steps; ++i) {
    step(i);
  }
  return (performance.now() - start) / steps;
}

// Runs in the page: the trace alone, in batches, after a warm-up.
function timeTraces({ warmUp, batch, batches }) {
  const { edition } = window.umlenkmagnet;
  const settings = {
    fieldScalePosition: 630, dispersionPosition: 239, gradientOn: true, targetTop: 650,
  };
  for (let i = 0; i < warmUp; ++i) {
    edition.trace(settings);
  }
  const times = [];
  for (let b = 0; b < batches; ++b) {
    const start = performance.now();
    for (let i = 0; i < batch; ++i) {
      edition.trace(settings);
    }
    times.push((performance.now() - start) / batch);
  }
  return times;
}

const nativeUs = nativeTraceMicroseconds();
const stayAt = (rerunMs, rate) => `${(rerunMs / kRerunToStayAtMs[rate]).toFixed(2)}× the ${kRerunToStayAtMs[rate]} ms to stay at`;

for (const name of engineNames) {
  const engine = await kEngines[name]({ fineClock: true });
  try {
    const loads = [];
    for (let i = 0; i < kLoads; ++i) {
      await engine.open(address);
      loads.push(await engine.evaluate(startParts));
    }
    const typical = Object.fromEntries(Object.keys(loads[0]).map((part) => [part, median(loads.map((load) => load[part]))]));
    const reruns = {};
    for (const [label, search] of [['', ''], [' with a comparison held', '?vergleich=gradient:aus']]) {
      await engine.open(address + search);
      reruns[label] = await engine.evaluate(timeReruns, { steps: kSteps, warmUp: kWarmUpSteps });
    }
    const motionAndProbe = await measureMotionAndProbe(engine, address + kExampleSearch);
    await engine.open(address);
    const traceUs = median(await engine.evaluate(timeTraces, { warmUp: kWarmUpTraces, batch: kTraceBatch, batches: kTraceBatches })) * 1000;

    console.log(`Web edition in ${engine.name} ${engine.version}`);
    for (const [label, rerunMs] of Object.entries(reruns)) {
      console.log(`  rerun in the page${label}: ${rerunMs.toFixed(3)} ms a step, mean of ${kSteps} ScrollBar1 steps `
        + `timed as a whole (${verdict(rerunMs <= 1)} 1 ms${name === 'chromium' && !label ? `; ${stayAt(rerunMs, 1)}` : ''})`);
    }
    if (nativeUs) {
      const ratio = traceUs / nativeUs;
      console.log(`  trace in WebAssembly, example settings: ${traceUs.toFixed(0)} µs against ${nativeUs.toFixed(0)} µs `
        + `native BM_Trace/example: ${ratio.toFixed(2)}×`);
    } else {
      console.log(`  trace in WebAssembly, example settings: ${traceUs.toFixed(0)} µs (BM_Trace/example not in ${benchJson})`);
    }
    console.log(`  navigation to the start state, single file over file://: median ${ms(typical.ready)} of ${kLoads}, `
      + `first ${ms(loads[0].ready)} (${verdict(typical.ready <= 300)} 300 ms)`);
    console.log(`    its parts (medians from the navigation's start): document parsed ${ms(typical.parsed)}, `
      + `page script running ${ms(typical.script)}, WebAssembly ready ${ms(typical.core)} `
      + `(+${ms(typical.core - typical.script)}), maps decoded ${ms(typical.maps)} (+${ms(typical.maps - typical.core)}), `
      + `start state shown ${ms(typical.ready)} (+${ms(typical.ready - typical.maps)}), `
      + `first paint ${Number.isNaN(typical.firstPaint) ? 'not reported' : ms(typical.firstPaint)}`);
    printMotionAndProbe(motionAndProbe);
    if (name === 'chromium') {
      printMotionAndProbe(await measureMotionAndProbe(engine, address + kExampleSearch, { rate: kSlowDown }), kSlowDown);
      await engine.open(address);
      await engine.slowDown(kSlowDown);
      const slowRerunMs = await engine.evaluate(timeReruns, { steps: kSteps, warmUp: kWarmUpSteps });
      await engine.slowDown(1);
      console.log(`  rerun in the page with the CPU slowed down ${kSlowDown}×: ${slowRerunMs.toFixed(3)} ms a step, `
        + `mean of ${kSteps} ScrollBar1 steps timed as a whole (${stayAt(slowRerunMs, kSlowDown)})`);
      await engine.open(`${address}${kExampleSearch}&achse=dispersion`);
      const curves = await engine.evaluate(timeCurves, { count: kCurves });
      const watched = await engine.evaluate(timeCurves, { count: kWatchedCurves, watching: true });
      await engine.open(`${address}?achse=dispersion`);
      const rerunWithDiagram = await engine.evaluate(timeRerunsWithDiagram, kSteps);
      await engine.open(`${address}?achse=dispersion`);
      const rerunWhileComputing = await engine.evaluate(timeRerunsWhileDiagramComputes,
        { steps: kSteps, warmUp: kWarmUpSteps });
      // Last, as the page computes the curves where no worker starts: in slices on its thread.
      await engine.withoutWorkers();
      await engine.open(`${address}${kExampleSearch}&achse=dispersion`);
      const slicedCurves = await engine.evaluate(timeCurves, { count: kCurves });
      const slicedWatched = await engine.evaluate(timeCurves, { count: kWatchedCurves, watching: true });
      for (const [how, { shown, whole }, { blocked }] of [['in its worker', curves, watched],
        ['in slices where no worker starts', slicedCurves, slicedWatched]]) {
        const curveMs = median(shown);
        console.log(`  diagram's curve along the field (2 x 2001 runs) at dispersion 239, target 650, as the page `
          + `computes it ${how}: median ${curveMs.toFixed(0)} ms of ${kCurves} (${verdict(curveMs <= 250)} 250 ms), `
          + `the page's thread blocked at most ${blocked.toFixed(1)} ms (${verdict(blocked <= 4)} 4 ms); `
          + `in one go on the page's thread: ${median(whole).toFixed(0)} ms`);
      }
      console.log(`  rerun in the page with the diagram open, ${kSteps} ScrollBar1 steps timed as a whole until the diagram `
        + `is drawn: ${rerunWithDiagram.toFixed(3)} ms a step (${verdict(rerunWithDiagram <= 1)} 1 ms)`);
      const slower = rerunWhileComputing / reruns[''];
      console.log(`  rerun while the diagram computes, ${kSteps} steps timed as a whole without waiting for it: `
        + `${rerunWhileComputing.toFixed(3)} ms a step, ${slower.toFixed(2)}× the rerun without the diagram `
        + `(${verdict(slower <= 1.5)} 1.5×)`);
    }
  } finally {
    await engine.close();
  }
}
const sizeKb = statSync(singleFile).size / 1000;
console.log(`Single file ${singleFile}: ${sizeKb.toFixed(0)} kB (${verdict(sizeKb <= 400)} 400 kB)`);
