// The motion's frames and the probe in the page, for scripts/bench: each frame's work while
// the motion plays at the example settings, and the time from a move of the mouse over the
// drawing area until the probe's new lines are painted. Both are judged by their 95th
// percentile, so that one frame in twenty may miss the mark, and no more.
import {
  fineMs, median, ms, percentile, verdict,
} from './figures.mjs';
import { timeMotionFrames } from './page_motion.mjs';
import { probeOn, probeWatched, watchProbe } from './page_probe.mjs';
import { installWorkTimer } from './page_work_timer.mjs';

export const kExampleSearch = '?magnetfeld=630&dispersion=239&gradient=ein&target=650';
const kMotionFrames = 240;
const kProbeMoves = 60;
const kFrameBudgetMs = 2;
const kSlowFrameBudgetMs = 8;
const kOneFrameMs = 1000 / 60;

// Where the mouse goes in turn, in the viewport's pixels from the magnet's centre: each
// point farther from the one before than the probe's cross reaches, which would take the move.
const kProbeOffsets = [[-80, -30], [40, 20], [-40, 40], [80, -10], [0, -50], [-60, 10], [60, 50], [20, -20]];

async function motionFrames(engine, frames) {
  const clock = await engine.evaluate(installWorkTimer);
  const {
    work, stamps, plays, time,
  } = await engine.evaluate(timeMotionFrames, { frames });
  const intervals = stamps.slice(1).map((stamp, i) => stamp - stamps[i]);
  return {
    clock, work, interval: median(intervals), plays, time,
  };
}

async function probeLatencies(engine, moves) {
  const area = await engine.evaluate(probeOn);
  await engine.evaluate(watchProbe);
  const centreX = area.left + (area.magnetCentre.x + 0.5) * area.scale;
  const centreY = area.top + (area.magnetCentre.y + 0.5) * area.scale;
  let seen = null;
  for (let i = 0; i < moves; ++i) {
    const [dx, dy] = kProbeOffsets[i % kProbeOffsets.length];
    await engine.move(centreX + dx, centreY + dy);
    seen = await engine.evaluate(probeWatched, i + 1);
  }
  return { ...seen, moves };
}

// Measures in the page at this address, opened anew, with the CPU slowed down where a rate
// other than 1 is given.
export async function measureMotionAndProbe(engine, address, { rate = 1, frames = kMotionFrames, moves = kProbeMoves } = {}) {
  await engine.open(address);
  if (rate !== 1) {
    await engine.slowDown(rate);
  }
  try {
    const motion = await motionFrames(engine, frames);
    const probe = await probeLatencies(engine, moves);
    return { motion, probe };
  } finally {
    if (rate !== 1) {
      await engine.slowDown(1);
    }
  }
}

function clockText({ tick, readsPerMs }) {
  return readsPerMs ? `clock ticks ${fineMs(tick)}, timed from tick to tick` : `clock ticks ${fineMs(tick)}`;
}

export function printMotionAndProbe({ motion, probe }, rate = 1) {
  const slowed = rate === 1 ? '' : ` with the CPU slowed down ${rate}×`;
  const budget = rate === 1 ? kFrameBudgetMs : kSlowFrameBudgetMs;
  const p95 = percentile(motion.work, 0.95);
  console.log(`  motion's frame${slowed}, example settings: median ${fineMs(median(motion.work))}, `
    + `95th percentile ${fineMs(p95)} of ${motion.work.length} frames' work, a frame every ${ms(motion.interval)} `
    + `(${clockText(motion.clock)}) (95th percentile ${verdict(p95 <= budget)} ${budget} ms)`);
  const {
    latencies, unchanged, sameFrame, moves,
  } = probe;
  const late = latencies.length ? percentile(latencies, 0.95) : NaN;
  const unseen = Math.max(0, moves - latencies.length - unchanged - sameFrame);
  const apart = [[unchanged, 'left the lines as they were'], [sameFrame, 'came in a frame already waited for'],
    [unseen, 'reached no listener']].filter(([count]) => count > 0).map(([count, what]) => `${count} ${what}`);
  console.log(`  probe${slowed}, pointer move to its new lines painted: median ${ms(median(latencies))}, `
    + `95th percentile ${ms(late)} of ${latencies.length} of ${moves} moves`
    + `${apart.length ? ` (${apart.join(', ')})` : ''} (95th percentile ${verdict(late <= kOneFrameMs)} ${kOneFrameMs.toFixed(1)} ms)`);
  const stage = (index) => ms(median(probe.stages.map((stages) => stages[index])));
  console.log(`    its stages (medians): until the page has the event ${stage(0)}, the page's handling ${stage(1)}, `
    + `the wait for the next frame ${stage(2)}, the frame's rendering ${stage(3)}`);
}
