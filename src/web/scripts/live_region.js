import { byId } from './shared.js';
import { page } from './state.js';

// The live region says where the tracks end, once the controls have been still this long,
// and while a task is open its status after that.
const kSentenceDelay = 500;
const trackSentence = byId('trackSentence');

// A drag runs the core at each of its steps. Rather than clear a timer and set one anew at
// each, one timer waits, and where the controls have changed meanwhile, it waits again for
// the rest of the delay from their last change.
let lastChange = 0;

function sayWhenStill() {
  const still = performance.now() - lastChange;
  if (still < kSentenceDelay) {
    page.sentenceTimer = setTimeout(sayWhenStill, kSentenceDelay - still);
    return;
  }
  page.sentenceTimer = 0;
  const task = page.core.taskView(page.edition);
  const sentence = page.edition.trackSentence();
  trackSentence.textContent = task ? `${sentence} ${task.status}` : sentence;
}

export function speakWhenStill() {
  lastChange = performance.now();
  if (page.sentenceTimer === 0) {
    page.sentenceTimer = setTimeout(sayWhenStill, kSentenceDelay);
  }
}

// Says nothing, as at start; page.reset() has dropped a sentence that was about to be said.
export function silence() {
  trackSentence.textContent = '';
}

// Says a short text between the tracks' sentences, which the next run's takes the place of.
export function sayAside(text) {
  trackSentence.textContent = text;
}

// Leaves the live region empty where it still holds this text, as at start, so that no stale
// confirmation stands there; taking a text away says nothing.
export function takeBack(text) {
  if (trackSentence.textContent === text) {
    trackSentence.textContent = '';
  }
}
