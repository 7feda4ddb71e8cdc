// What the page's two menus share, the menu button's and the drawing area's: which of their
// items can be chosen, and the keys that move among them. An item is out of reach where the
// core's states say so, and, where it acts on the simulation, while "Info" covers it, as the
// simulation's controls are. An item that switches a view on and off is a menuitemcheckbox,
// and counts as an item all the same.
// The menus' items stand in the page from its start; they are looked up once, at the first
// change, and each change that leaves every state as it was, as most runs do, changes nothing.
const available = {};
let covered = false;
let items = null;

function showReach() {
  items ??= [...document.querySelectorAll('.menu [role^="menuitem"]')];
  for (const item of items) {
    item.disabled = available[item.dataset.action] === false || (covered && 'simulation' in item.dataset);
  }
}

// Makes the items that the core's states name, by their actions, available or not.
export function enableMenuItems(states) {
  const changed = items === null || Object.keys(states).some((action) => available[action] !== states[action]);
  Object.assign(available, states);
  if (changed) {
    showReach();
  }
}

// While "Info" shows, the items that act on the simulation are out of reach.
export function coverMenuItems(infoShown) {
  covered = infoShown;
  showReach();
}

export function enabledItems(menu) {
  return [...menu.querySelectorAll('[role^="menuitem"]:not(:disabled)')];
}

// The arrow keys, Home and End move the focus among a menu's items, round at either end;
// Escape and Tab close it, and the focus goes back to where it was. Returns whether the key
// was the menu's.
export function onMenuKey(menu, event, close) {
  const items = enabledItems(menu);
  const at = items.indexOf(document.activeElement);
  const moves = {
    ArrowDown: at + 1, ArrowUp: (at < 0 ? 0 : at) - 1, Home: 0, End: items.length - 1,
  };
  if (event.key in moves && items.length > 0) {
    items[(moves[event.key] + items.length) % items.length].focus();
  } else if (event.key === 'Escape' || event.key === 'Tab') {
    close(true);
  } else {
    return false;
  }
  event.preventDefault();
  return true;
}
