import { byId } from './shared.js';
import { page } from './state.js';

// The live region says where the tracks end, once the controls have been still this long,
// and while a task is open its status after that.
const kSentenceDelay = 500;
const trackSentence = byId('trackSentence');

export function speakWhenStill() {
  clearTimeout(page.sentenceTimer);
  page.sentenceTimer = setTimeout(() => {
    const task = page.core.taskView(page.edition);
    const sentence = page.edition.trackSentence();
    trackSentence.textContent = task ? `${sentence} ${task.status}` : sentence;
  }, kSentenceDelay);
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
