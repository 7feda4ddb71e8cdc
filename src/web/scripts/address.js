import { controlSettings } from './settings.js';
import { page } from './state.js';

// The page's address holds the settings, a held comparison, the open diagram's axis and the
// open task, so that a bookmark or a link shows the same again; the core writes its query.
// It follows the controls, and it is read once at start.

// Browsers throttle faster changes of the address.
const kAddressInterval = 250;

// The open diagram's axis as the core takes it, or undefined while the diagram is closed.
export function diagramAxisSetting() {
  const { diagram } = page;
  return diagram.isOpen() ? page.settingNamed.get(diagram.axis()) : undefined;
}

// The query of the view as the controls, the model and the diagram show it; while a task is
// open, the task's own, which opens it again at its start.
export function addressQuery() {
  return page.core.addressQuery(page.edition, controlSettings(), diagramAxisSetting());
}

// The page's own address, as a link is made from it: without its query and its fragment.
export function pageBase() {
  return location.href.split(/[?#]/)[0];
}

// Writes the query into the address at once; the empty query leaves the page's plain address.
export function writeAddress(query) {
  clearTimeout(page.addressTimer);
  page.addressTimer = 0;
  page.lastAddressWrite = performance.now();
  history.replaceState(null, '', location.pathname + query + location.hash);
}

// The address follows the controls at most every 250 ms, and once more after the last change.
// A browser may run a timer a few milliseconds early, so a timer that comes too soon only
// sets the next one for the rest of the wait.
export function addressFollowsControls() {
  if (page.addressTimer) {
    return;
  }
  const wait = page.lastAddressWrite + kAddressInterval - performance.now();
  if (wait <= 0) {
    writeAddress(addressQuery());
  } else {
    page.addressTimer = setTimeout(() => {
      page.addressTimer = 0;
      addressFollowsControls();
    }, Math.ceil(wait));
  }
}

// The address's parameters as they were typed, [name, value] in their order: percent escapes
// are decoded, but a "+" stays a plus sign, which a number may carry, where form encoding
// would make it a space.
export function addressParameters() {
  const decoded = (part) => {
    try {
      return decodeURIComponent(part);
    } catch (malformed) {
      return part;
    }
  };
  return location.search.slice(1).split('&').filter((part) => part !== '').map((pair) => {
    const equals = pair.indexOf('=');
    return [decoded(equals < 0 ? pair : pair.slice(0, equals)), equals < 0 ? '' : decoded(pair.slice(equals + 1))];
  });
}

// The address read by the core, as the command line reads its values: {settings,
// settingsGiven, comparison, diagramAxis, task, faults}, with one German line for each fault.
export function readAddress() {
  return page.core.readNamedValues(addressParameters());
}
