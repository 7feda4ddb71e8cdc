import { settingValue } from './settings.js';
import { page } from './state.js';

// The page's address holds the settings, a held comparison and the open diagram's axis,
// so that a bookmark or a link shows the same again. It follows the controls, and it is
// read once at start.

// Browsers throttle faster changes of the address.
const kAddressInterval = 250;

function addressQuery() {
  const { core, diagram } = page;
  const parts = [];
  for (const [name, setting] of page.settingNamed) {
    const value = core.settingText(setting, settingValue(setting));
    parts.push(`${encodeURIComponent(name)}=${encodeURIComponent(value)}`);
  }
  const held = page.edition.comparisonSettings();
  if (held) {
    // Colons and commas may stand in a query as they are, which keeps the pairs readable.
    const comparison = encodeURIComponent(core.comparisonText(held)).replace(/%3A/g, ':').replace(/%2C/g, ',');
    parts.push(`${core.comparisonName()}=${comparison}`);
  }
  if (diagram.isOpen()) {
    parts.push(`${core.diagramAxisName()}=${diagram.axis()}`);
  }
  return `?${parts.join('&')}`;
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
function addressParameters() {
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
