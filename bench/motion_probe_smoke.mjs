// Whether the benchmark's measurements of the motion's frames and the probe still measure
// what they say, in Chromium, at a few frames and moves, once as it is and once with the CPU
// slowed down; scripts/bench judges their times, this judges none. Each frame timed belongs to
// the motion played, each move reaches the probe and changes its lines, and the times are
// taken on the page's one clock.
//
// Usage: node bench/motion_probe_smoke.mjs WEB_DIR
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { kExampleSearch, measureMotionAndProbe } from './motion_probe_bench.mjs';
import { kEngines } from '../tests/web/conformance/engines.mjs';

const kFrames = 30;
const kMoves = 8;
// Far longer than any frame or move takes, and far shorter than the time since the page's
// start, which a time stamped on another clock would show.
const kLongestMs = 1000;

const address = pathToFileURL(join(process.argv[2], 'umlenkmagnet.html')).href + kExampleSearch;
const engine = await kEngines.chromium();
try {
  for (const rate of [1, 6]) {
    const { motion, probe } = await measureMotionAndProbe(engine, address, { rate, frames: kFrames, moves: kMoves });
    assert.ok(motion.work.length >= kFrames, `${motion.work.length} frames`);
    assert.ok(motion.work.every((ms) => ms >= 0 && ms < kLongestMs), `frames' work ${motion.work}`);
    assert.ok(motion.plays >= 1 && motion.time > 0, `the motion played ${motion.plays} times, to ${motion.time} ns`);
    assert.ok(motion.interval > 0 && motion.interval < kLongestMs, `a frame every ${motion.interval} ms`);
    assert.equal(probe.unchanged, 0, 'moves that left the probe\'s lines as they were');
    assert.equal(probe.latencies.length, kMoves, `moves measured: ${probe.latencies.length}`);
    assert.ok(probe.latencies.every((ms) => ms > 0 && ms < kLongestMs), `latencies ${probe.latencies}`);
    assert.ok(probe.stages.flat().every((ms) => ms >= 0), `stages ${probe.stages}`);
  }
  assert.deepEqual(await engine.problems(), []);
} finally {
  await engine.close();
}
console.log('The motion\'s frames and the probe were measured.');
