// Runs in the page, after installWorkTimer: the motion played at the page's settings until
// at least `frames` of its animation frames have passed, again from the start whenever it
// ends. Every animation frame callback that the page asks for meanwhile is timed with the
// work timer, which wraps requestAnimationFrame for the while; nothing else asks for frames
// while the motion plays. Returns each frame's work in milliseconds, the frames' times, how
// often the motion was started and its time in nanoseconds at the last frame.
export async function timeMotionFrames({ frames }) {
  const { physics } = window.umlenkmagnet;
  const { timeWork } = window.umlenkmagnetBench;
  const original = window.requestAnimationFrame;
  const nextFrame = () => new Promise((resolve) => {
    original.call(window, resolve);
  });
  const work = [];
  const stamps = [];
  let plays = 0;
  let time = 0;
  window.requestAnimationFrame = (callback) => original.call(window, (stamp) => {
    stamps.push(stamp);
    work.push(timeWork(() => callback(stamp)));
  });
  try {
    if (!physics.motionState().open) {
      physics.motion();
      plays += Number(physics.motionState().playing);
    }
    while (work.length < frames) {
      if (!physics.motionState().playing) {
        document.getElementById('motionPlay').click();
        plays += 1;
      }
      await nextFrame();
    }
    time = physics.motionState().time;
    physics.motion();
  } finally {
    window.requestAnimationFrame = original;
  }
  return {
    work, stamps, plays, time,
  };
}
