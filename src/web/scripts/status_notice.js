import { sayAside, takeBack } from './live_region.js';
import { byId } from './shared.js';
import { page } from './state.js';

// A short confirmation, such as that the picture is on the clipboard: it stands where the
// notices do for as long as it takes to read, lets clicks through, and goes by itself. The
// live region says it, so screen readers, which the element itself leaves alone, hear it once.
const kShownFor = 4000;
const statusNotice = byId('statusNotice');

export function showStatusNotice(text) {
  clearTimeout(page.statusTimer);
  statusNotice.textContent = text;
  statusNotice.hidden = false;
  sayAside(text);
  page.statusTimer = setTimeout(() => {
    statusNotice.hidden = true;
    takeBack(text);
  }, kShownFor);
}
