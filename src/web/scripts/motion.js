import { drawingAreaBox } from './drawing_area_box.js';
import { byId, cssColour, kFontFamilies, setText } from './shared.js';
import { page } from './state.js';

// "Bewegung": the five electrons as numbered dots moving along the tracks shown, all from
// the start together, each at its own speed in the reading, as the core's ElectronMotion
// places them. A bar plays, pauses and steps them and chooses the speed; it shows the time
// in nanoseconds. The dots lie on a canvas of their own over the drawing area, so that the
// model's picture and every picture saved stay as they are. A frame is asked for only while
// the motion plays. Opened, it plays at once, or stands paused at the start where the user
// prefers reduced motion. Any run stops it and takes the dots away.
const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');
const layer = byId('motionLayer');
const bar = byId('motionBar');
const playButton = byId('motionPlay');
const speedChoice = byId('motionSpeed');
const timeOutput = byId('motionTime');
const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');

// A dot's radius in drawing-area pixels, and at least in the screen's pixels where the drawing
// area is shown small; the bar's margin from the drawing area's corner in the layout's pixels.
const kDotRadius = 7;
const kSmallestDotRadius = 8;
const kBarMargin = 8;

const state = {
  open: false, motion: null, time: 0, playing: false, frame: 0, lastFrame: 0,
};
const context = layer.getContext('2d');

// The layer over the drawing area, in the screen's pixels, and the bar in its lower left
// corner, where the picture has white room beside the target. Where the drawing area is
// shown small, as on a phone, and the bar keeps its buttons a finger's size, it would reach
// the tracks there; it stands in the upper left corner instead, above the entry line and
// beneath the legend that a held comparison puts there.
function fitLayer() {
  if (!state.open) {
    return;
  }
  const box = drawingAreaBox();
  Object.assign(layer.style, {
    left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`, height: `${box.height}px`,
  });
  const width = Math.round(box.devicePixels * PaintBox1.width);
  const height = Math.round(box.devicePixels * PaintBox1.height);
  if (layer.width !== width || layer.height !== height) {
    layer.width = width;
    layer.height = height;
  }
  bar.style.left = `${box.left + kBarMargin}px`;
  const below = document.documentElement.dataset.arrangement === 'window';
  const legendBottom = page.legendBox ? ((page.legendBox.y + page.legendBox.height) * box.width) / PaintBox1.width : 0;
  bar.style.top = `${below ? box.top + box.height - kBarMargin - bar.offsetHeight : box.top + legendBottom + kBarMargin}px`;
  drawDots();
}

function drawDots() {
  context.clearRect(0, 0, layer.width, layer.height);
  const { core, decimalSeparator } = page;
  setText(timeOutput, core.motionTime(state.time, decimalSeparator));
  if (!state.motion) {
    return;
  }
  const facts = core.physicsFacts();
  const scale = layer.width / PaintBox1.width;
  const radius = Math.max(kDotRadius * scale, kSmallestDotRadius * window.devicePixelRatio);
  const dots = state.motion.dotsAt(state.time);
  context.font = `bold ${Math.round(radius * 1.4)}px ${kFontFamilies}`;
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  context.lineWidth = Math.max(1, radius / 5);
  for (let i = 0; i < dots.length; i += 2) {
    const x = (dots[i] + 0.5) * scale;
    const y = (dots[i + 1] + 0.5) * scale;
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    context.fillStyle = cssColour(facts.dotColour);
    context.fill();
    context.strokeStyle = cssColour(facts.numberColour);
    context.stroke();
    context.fillStyle = cssColour(facts.numberColour);
    context.fillText(String(i / 2 + 1), x, y + radius * 0.05);
  }
}

function speedFactor() {
  return Number(speedChoice.value);
}

function showPlaying(playing) {
  state.playing = playing;
  setText(playButton, playing ? playButton.dataset.pause : playButton.dataset.play);
}

function pause() {
  window.cancelAnimationFrame(state.frame);
  state.frame = 0;
  showPlaying(false);
}

function nextFrame(now) {
  const { motion } = state;
  const seconds = Math.max(0, now - state.lastFrame) / 1000;
  state.lastFrame = now;
  state.time = Math.min(motion.duration(), state.time + (seconds * motion.duration()) / motion.playingSeconds(speedFactor()));
  drawDots();
  if (state.time >= motion.duration()) {
    pause();
  } else {
    state.frame = requestAnimationFrame(nextFrame);
  }
}

// The motion of the tracks shown, made when first needed after a run.
function motion() {
  if (!state.motion) {
    state.motion = page.core.motionOf(page.edition);
  }
  return state.motion;
}

export function playMotion() {
  if (state.playing || !motion()) {
    return;
  }
  if (state.time >= state.motion.duration()) {
    state.time = 0;
  }
  showPlaying(true);
  state.lastFrame = performance.now();
  state.frame = requestAnimationFrame(nextFrame);
}

export function pauseMotion() {
  pause();
}

// One "Schritt" of the core's time forward or back; the motion stands still after it.
export function stepMotion(direction) {
  pause();
  if (!motion()) {
    return;
  }
  const step = page.core.physicsFacts().stepNanoseconds;
  state.time = Math.max(0, Math.min(state.motion.duration(), state.time + direction * step));
  drawDots();
}

// A run stops the motion: the dots go, and the next "Abspielen" moves along the new tracks.
export function stopMotion() {
  pause();
  if (state.motion) {
    state.motion.delete();
    state.motion = null;
  }
  state.time = 0;
  drawDots();
  // The run may have brought or taken away the legend that the bar stands beneath.
  fitLayer();
}

export function setMotion(open) {
  if (state.open === open) {
    return;
  }
  state.open = open;
  bar.hidden = !open;
  layer.hidden = !open;
  stopMotion();
  if (open) {
    fitLayer();
    motion();
    drawDots();
    if (!reducedMotion.matches) {
      playMotion();
    }
  }
}

export const motionIsOpen = () => state.open;

// What the page's tests and benchmark read of the motion: its time and whether it plays.
export const motionState = () => ({ time: state.time, playing: state.playing, open: state.open });

export function setUpMotion() {
  const { core } = page;
  speedChoice.replaceChildren(...core.motionSpeeds().map(({ factor, text }) => {
    const option = document.createElement('option');
    option.value = String(factor);
    option.textContent = text;
    return option;
  }));
  speedChoice.value = String(core.motionSpeeds().at(-1).factor);
  playButton.addEventListener('click', () => (state.playing ? pause() : playMotion()));
  byId('motionStepBack').addEventListener('click', () => stepMotion(-1));
  byId('motionStepForward').addEventListener('click', () => stepMotion(1));
  page.afterFit.push(fitLayer);
}
