// Runs in the page, before the frame and probe measurements: window.umlenkmagnetBench with
// timeWork(work), the milliseconds that one call of work takes, and the clock's tick.
//
// Chromium's clock ticks in tenths of a millisecond, Firefox's (as the benchmark sets it) in
// 20 µs; WebKit's ticks in whole milliseconds, coarser than the work of a frame. On such a
// clock the work starts just after a tick, and afterwards a loop reads the clock until the
// next tick: the ticks passed less the loop's time, which its reads per millisecond give,
// are the work's time. The loop's pace is measured over twenty ticks once before.
export function installWorkTimer() {
  const kCoarsestFineTick = 0.2;
  const kCalibrationTicks = 20;
  const untilTick = () => {
    const start = performance.now();
    let now = start;
    let reads = 0;
    while (now === start) {
      now = performance.now();
      reads += 1;
    }
    return { now, reads };
  };
  let tick = Infinity;
  for (let i = 0; i < 10; ++i) {
    const before = untilTick().now;
    tick = Math.min(tick, untilTick().now - before);
  }
  const timer = { tick };
  if (tick <= kCoarsestFineTick) {
    timer.timeWork = (work) => {
      const start = performance.now();
      work();
      return performance.now() - start;
    };
  } else {
    let readsPerMs = 0;
    // The first round warms the loop up; the second measures it.
    for (let round = 0; round < 2; ++round) {
      const from = untilTick().now;
      let reads = 0;
      let to = from;
      for (let i = 0; i < kCalibrationTicks; ++i) {
        const passed = untilTick();
        reads += passed.reads;
        to = passed.now;
      }
      readsPerMs = reads / (to - from);
    }
    timer.readsPerMs = readsPerMs;
    timer.timeWork = (work) => {
      const start = untilTick().now;
      work();
      const { now, reads } = untilTick();
      return Math.max(0, now - start - reads / readsPerMs);
    };
  }
  window.umlenkmagnetBench = timer;
  return { tick, readsPerMs: timer.readsPerMs ?? null };
}
