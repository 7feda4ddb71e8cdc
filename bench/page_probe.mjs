// Runs in the page, once the probe is on: watches the drawing area's pointer moves. For each
// move that changed the probe's lines (the page's own listener, set up earlier, has placed
// the probe by then) it takes the time from the move's event, as the browser stamped its
// input, until the rendering of the next animation frame after it is done: a message sent
// from that frame's callback is handled only after the frame's style, layout and paint.
// It keeps the stages apart too: until the event reached the page (a listener on the window
// that captures it first), the page's own handling, the wait for the frame, and its rendering.
// Moves within a frame already waited for are counted apart.
export function watchProbe() {
  const area = document.getElementById('PaintBox1');
  const lines = document.getElementById('probeLines');
  const watch = {
    latencies: [], stages: [], unchanged: 0, sameFrame: 0, last: lines.textContent,
  };
  const channel = new MessageChannel();
  let move = null;
  let reached = 0;
  channel.port1.onmessage = () => {
    const painted = performance.now();
    watch.latencies.push(painted - move.eventTime);
    watch.stages.push([move.reached - move.eventTime, move.handled - move.reached, move.frame - move.handled,
      painted - move.frame]);
    move = null;
  };
  window.addEventListener('pointermove', () => {
    reached = performance.now();
  }, { capture: true });
  area.addEventListener('pointermove', (event) => {
    if (move !== null) {
      watch.sameFrame += 1;
      return;
    }
    const text = lines.textContent;
    if (text === watch.last) {
      watch.unchanged += 1;
      return;
    }
    watch.last = text;
    move = { eventTime: event.timeStamp, reached, handled: performance.now() };
    requestAnimationFrame(() => {
      move.frame = performance.now();
      channel.port2.postMessage(null);
    });
  });
  window.umlenkmagnetProbeWatch = watch;
}

// Runs in the page: waits until the watch has seen `moves` moves, or until a second has
// passed, and returns what it has seen.
export function probeWatched(moves) {
  const watch = window.umlenkmagnetProbeWatch;
  const seen = () => watch.latencies.length + watch.unchanged + watch.sameFrame;
  const deadline = performance.now() + 1000;
  return new Promise((resolve) => {
    const look = () => {
      if (seen() >= moves || performance.now() > deadline) {
        const {
          latencies, stages, unchanged, sameFrame,
        } = watch;
        resolve({
          latencies, stages, unchanged, sameFrame,
        });
      } else {
        setTimeout(look, 2);
      }
    };
    look();
  });
}

// Runs in the page: the probe on, and where in the viewport the drawing area's pixels lie.
export function probeOn() {
  const { physics, core } = window.umlenkmagnet;
  if (document.getElementById('fieldProbe').hidden) {
    physics.probe();
  }
  const area = document.getElementById('PaintBox1');
  const box = area.getBoundingClientRect();
  return {
    left: box.left,
    top: box.top,
    scale: box.width / area.width,
    width: area.width,
    height: area.height,
    magnetCentre: core.physicsFacts().magnetCentre,
  };
}
