import { controlSettings, settingValue } from './settings.js';
import { page } from './state.js';

// The page's address holds the settings, a held comparison and the open diagram's axis,
// so that a bookmark or a link shows the same again. It follows the controls, and it is
// read once at start.

// The address names the comparison so, beside the settings, and the open diagram's axis.
const kComparisonParameter = 'vergleich';
const kDiagramParameter = 'achse';
// Browsers throttle faster changes of the address.
const kAddressInterval = 250;
// Parameter text quoted in a notice is cut to this many characters.
const kQuotedLength = 40;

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
    parts.push(`${kComparisonParameter}=${comparison}`);
  }
  if (diagram.isOpen()) {
    parts.push(`${kDiagramParameter}=${diagram.axis()}`);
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
export function addressFollowsControls() {
  if (page.addressTimer) {
    return;
  }
  const wait = page.lastAddressWrite + kAddressInterval - performance.now();
  if (wait <= 0) {
    writeAddress(addressQuery());
  } else {
    page.addressTimer = setTimeout(() => writeAddress(addressQuery()), wait);
  }
}

function quoted(value) {
  return value.length > kQuotedLength ? `${value.slice(0, kQuotedLength)}…` : value;
}

// The address's parameters as they were typed: percent escapes are decoded, but a "+"
// stays a plus sign, which a number may carry, where form encoding would make it a space.
function addressParameters() {
  const parameters = new Map();
  const decoded = (part) => {
    try {
      return decodeURIComponent(part);
    } catch (malformed) {
      return part;
    }
  };
  for (const pair of location.search.slice(1).split('&').filter((part) => part !== '')) {
    const equals = pair.indexOf('=');
    const name = decoded(equals < 0 ? pair : pair.slice(0, equals));
    const value = equals < 0 ? '' : decoded(pair.slice(equals + 1));
    parameters.set(name, [...(parameters.get(name) || []), value]);
  }
  return parameters;
}

// Settings from the address, as the command line takes them: the settings accepted, the
// comparison's text, the diagram's axis, and one line for the notice for each bad parameter.
export function readAddress() {
  const { core, settingNamed } = page;
  const parameters = addressParameters();
  const problems = [];
  const accepted = new Map();
  let comparison = null;
  let diagramAxis = null;
  const allowed = (setting) => core.allowedValues(setting);
  for (const [name, values] of parameters) {
    if (name === kComparisonParameter) {
      if (values.length > 1) {
        problems.push(`»${name}« steht mehrmals in der Adresse; erlaubt: ${core.comparisonAllowed()}, einmal.`);
      } else {
        [comparison] = values;
      }
      continue;
    }
    if (name === kDiagramParameter) {
      const axis = core.diagramAxisNamed(values[values.length - 1]);
      if (values.length === 1 && axis) {
        diagramAxis = axis;
      } else {
        problems.push(`»${name}=${quoted(values.join(','))}«: erlaubt ist ${core.allowedDiagramAxes()}, einmal.`);
      }
      continue;
    }
    if (!settingNamed.has(name)) {
      const known = [...settingNamed.keys(), kComparisonParameter, kDiagramParameter].join(', ');
      problems.push(`Unbekannter Parameter »${quoted(name)}«; erlaubt sind ${known}.`);
      continue;
    }
    const setting = settingNamed.get(name);
    if (values.length > 1) {
      problems.push(`»${name}« steht mehrmals in der Adresse; erlaubt ist ${allowed(setting)}, einmal.`);
      continue;
    }
    const parsed = core.parseSetting(setting, values[0]);
    if (parsed.ok) {
      accepted.set(setting, parsed.value);
    } else {
      problems.push(`»${name}=${quoted(values[0])}«: ${parsed.reason}; erlaubt ist ${allowed(setting)}.`);
    }
  }
  return {
    accepted, comparison, diagramAxis, problems,
  };
}

// The comparison's settings from the address's text, read against the settings the controls
// show; null, with a line for the notice, where the text names none.
export function readComparison(text, problems) {
  const parsed = page.core.parseComparison(text, controlSettings());
  if (parsed.ok) {
    return parsed.settings;
  }
  problems.push(`»${kComparisonParameter}=${quoted(text)}«: ${parsed.reason}; erlaubt: ${parsed.allowed}.`);
  return null;
}
