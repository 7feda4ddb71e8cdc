// The web edition's part of scripts/bench, in headless Chromium through Playwright.
//
// Usage: node bench/browser_bench.mjs WEB_DIR BENCH_JSON
// Prints the rerun in the page (median over 500 ScrollBar1 steps, without and with a
// comparison held, which adds the legend to each rerun), the warmed-up trace in
// WebAssembly against the native BM_Trace/example from BENCH_JSON, the time from navigation
// to the page's start state over file:// (and with settings in the address until the
// tracks are drawn), the diagram's curve along the field at the example settings, the
// rerun while the diagram is open, and the single file's size.
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromium } from '@playwright/test';

const kSteps = 500;
const kWarmUpSteps = 200;
const kWarmUpTraces = 3000;
// performance.now() is coarse in a page that is not cross-origin isolated, so traces are timed in batches.
const kTraceBatch = 50;
const kTraceBatches = 60;
const kLoads = 11;
const kCurves = 5;

const [webDir, benchJson] = process.argv.slice(2);
const singleFile = join(webDir, 'umlenkmagnet.html');
const address = pathToFileURL(singleFile).href;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function nativeTraceMicroseconds() {
  const units = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
  const run = JSON.parse(readFileSync(benchJson, 'utf8')).benchmarks
    .find((entry) => entry.run_name === 'BM_Trace/example' && entry.aggregate_name === 'median');
  return run ? run.real_time * units[run.time_unit] : null;
}

async function openReady(browser, query) {
  const page = await browser.newPage({ locale: 'de-DE', viewport: { width: 1280, height: 800 } });
  await page.goto(address + query);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  return page;
}

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

// Loads: the first is a cold start of the page in this browser, the median is over all.
const loads = {};
for (const [name, query] of [['start state', ''], ['with settings, tracks drawn', '?magnetfeld=630&dispersion=239&gradient=ein&target=650']]) {
  const times = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await openReady(browser, query);
    times.push(await page.evaluate(() => window.umlenkmagnet.readyAt));
    await page.close();
  }
  loads[name] = { first: times[0], median: median(times) };
}

// The rerun, timed in the page from the input event to the canvas updated.
function timeReruns(page) {
  return page.evaluate(({ steps, warmUp }) => {
    const bar = document.getElementById('ScrollBar1');
    const step = () => {
      bar.value = String(Number(bar.value) + 1);
      const start = performance.now();
      bar.dispatchEvent(new Event('input', { bubbles: true }));
      return performance.now() - start;
    };
    bar.value = '0';
    bar.dispatchEvent(new Event('input', { bubbles: true }));
    for (let i = 0; i < warmUp; ++i) {
      step();
    }
    const times = [];
    for (let i = 0; i < steps; ++i) {
      times.push(step());
    }
    return times;
  }, { steps: kSteps, warmUp: kWarmUpSteps });
}

const reruns = {};
for (const [name, query] of [['', ''], [' with a comparison held', '?vergleich=gradient:aus']]) {
  const rerunPage = await openReady(browser, query);
  reruns[name] = await timeReruns(rerunPage);
  await rerunPage.close();
}
// The diagram's whole curve along the field at dispersion 239 and target 650, as the page
// computes it in slices between its events, from the choice of the axis until it is drawn;
// and the same computation in one go, without the slices.
const diagramPage = await openReady(browser, '?magnetfeld=630&dispersion=239&gradient=ein&target=650&achse=dispersion');
const curves = await diagramPage.evaluate(async (count) => {
  const { diagram, core } = window.umlenkmagnet;
  const sliced = [];
  const whole = [];
  for (let i = 0; i < count; ++i) {
    diagram.show('dispersion');
    await diagram.whenIdle();
    let start = performance.now();
    diagram.show('magnetfeld');
    await diagram.whenIdle();
    sliced.push(performance.now() - start);
    start = performance.now();
    core._um_diagram_follow(0, 630, 239, 1, 651 + (i % 2));
    while (core._um_diagram_advance(2001)) {
      // One call computes the rest.
    }
    whole.push(performance.now() - start);
  }
  return { sliced, whole };
}, kCurves);
await diagramPage.close();

// The rerun while the diagram is open: 500 ScrollBar1 steps, each reshaping the curves
// along the dispersion, timed as a whole until the diagram shows the last step's curves.
const openDiagramPage = await openReady(browser, '?achse=dispersion');
const rerunWithDiagram = await openDiagramPage.evaluate(async (steps) => {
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
}, kSteps);
await openDiagramPage.close();

const page = await openReady(browser, '');

const traceBatches = await page.evaluate(({ warmUp, batch, batches }) => {
  const core = window.umlenkmagnet.core;
  const settings = [630, 239, 1, 650];
  for (let i = 0; i < warmUp; ++i) {
    core._um_trace(...settings);
  }
  const times = [];
  for (let b = 0; b < batches; ++b) {
    const start = performance.now();
    for (let i = 0; i < batch; ++i) {
      core._um_trace(...settings);
    }
    times.push((performance.now() - start) / batch);
  }
  return times;
}, { warmUp: kWarmUpTraces, batch: kTraceBatch, batches: kTraceBatches });
await browser.close();

const traceUs = median(traceBatches) * 1000;
const nativeUs = nativeTraceMicroseconds();
const sizeKb = statSync(singleFile).size / 1000;
const verdict = (ok) => (ok ? 'within' : 'OVER');

console.log(`Web edition in Chromium ${browser.version()}`);
for (const [name, rerun] of Object.entries(reruns)) {
  const rerunMs = median(rerun);
  console.log(`  rerun in the page${name}, median of ${kSteps} ScrollBar1 steps: ${rerunMs.toFixed(3)} ms `
    + `(${verdict(rerunMs <= 1)} 1 ms; mean ${(rerun.reduce((sum, time) => sum + time, 0) / kSteps).toFixed(3)} ms, `
    + `90th percentile ${[...rerun].sort((a, b) => a - b)[Math.floor(kSteps * 0.9)].toFixed(3)} ms; the page's clock `
    + 'ticks in about 0.1 ms)');
}
if (nativeUs) {
  const ratio = traceUs / nativeUs;
  console.log(`  trace in WebAssembly, example settings: ${traceUs.toFixed(0)} µs against ${nativeUs.toFixed(0)} µs native `
    + `BM_Trace/example: ${ratio.toFixed(2)}× (${verdict(ratio <= 2.5)} 2.5×)`);
} else {
  console.log(`  trace in WebAssembly, example settings: ${traceUs.toFixed(0)} µs (BM_Trace/example not in ${benchJson})`);
}
for (const [name, { first, median: typical }] of Object.entries(loads)) {
  console.log(`  navigation to ${name}, single file over file://: median ${typical.toFixed(0)} ms of ${kLoads}, `
    + `first ${first.toFixed(0)} ms (${verdict(typical <= 300)} 300 ms)`);
}
const curveMs = median(curves.sliced);
console.log(`  diagram's curve along the field (2 x 2001 runs) at dispersion 239, target 650, in the page's slices: `
  + `median ${curveMs.toFixed(0)} ms of ${kCurves} (${verdict(curveMs <= 250)} 250 ms); in one go: `
  + `${median(curves.whole).toFixed(0)} ms`);
console.log(`  rerun in the page with the diagram open, ${kSteps} ScrollBar1 steps timed as a whole until the diagram `
  + `is drawn: ${rerunWithDiagram.toFixed(3)} ms a step (${verdict(rerunWithDiagram <= 1)} 1 ms)`);
console.log(`  single file ${singleFile}: ${sizeKb.toFixed(0)} kB (${verdict(sizeKb <= 400)} 400 kB)`);
