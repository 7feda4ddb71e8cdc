import { closeMenu as closeDrawingAreaMenu } from './menu.js';
import { enabledItems, onMenuKey } from './menu_items.js';
import { placeMenu } from './menu_place.js';
import { byId } from './shared.js';

// The menu button "Menü" and its menu: the core's menus, each a group of items under its
// title, as the build step wrote them into the page. A click, a tap, Enter, Space or the arrow
// keys open it, the arrow keys move among its items, and Escape closes it, giving the focus
// back to the button. The keys that the core gives an item choose it while the menu is closed.
const button = byId('menuButton');
const menu = byId('pageMenu');

function openMenu(last) {
  closeDrawingAreaMenu(false);
  menu.hidden = false;
  button.setAttribute('aria-expanded', 'true');
  placeMenu(menu, button.getBoundingClientRect());
  const items = enabledItems(menu);
  items[last ? items.length - 1 : 0]?.focus();
}

function closeMenu(restoreFocus) {
  if (menu.hidden) {
    return;
  }
  menu.hidden = true;
  button.setAttribute('aria-expanded', 'false');
  if (restoreFocus) {
    button.focus();
  }
}

// Whether the keys an item names in ARIA's notation ("Control+S", "F1") are those pressed;
// the command key of a Mac stands for the control key.
function pressed(keys, event) {
  const names = keys.split('+');
  const key = names.pop();
  return event.key.toLowerCase() === key.toLowerCase() && (event.ctrlKey || event.metaKey) === names.includes('Control')
    && event.shiftKey === names.includes('Shift') && event.altKey === names.includes('Alt');
}

// Whether the page takes an item's keys from the browser: not the full screen's, which is the
// browser's own key for the same, nor the copy's where text is selected, such as a notice's,
// which is copied as usual; nor anything while a dialog stands over the page.
function takesKeys(item) {
  const { action } = item.dataset;
  return action !== 'fullScreen' && !item.disabled && (action !== 'copyPicture' || window.getSelection().isCollapsed)
    && !document.querySelector('dialog[open]');
}

// The actions are the items' handlers, each under its item's data-action; every item of the
// core's menus has one. Where the browser cannot show the page full screen, its item is left
// out.
export function setUpPageMenu(actions) {
  const items = [...menu.querySelectorAll('[role^="menuitem"]')];
  for (const item of items) {
    if (!(item.dataset.action in actions)) {
      throw new Error(`the menu's item ${item.dataset.action} has no handler`);
    }
  }
  if (document.fullscreenEnabled !== true) {
    menu.querySelector('[data-action="fullScreen"]')?.remove();
  }
  const choose = (item) => {
    closeMenu(true);
    actions[item.dataset.action]();
  };
  button.addEventListener('click', () => (menu.hidden ? openMenu(false) : closeMenu(true)));
  button.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      openMenu(event.key === 'ArrowUp');
    }
  });
  menu.addEventListener('keydown', (event) => onMenuKey(menu, event, closeMenu));
  menu.addEventListener('click', (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (item && !item.disabled) {
      choose(item);
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target) && !button.contains(event.target)) {
      closeMenu(false);
    }
  });
  const keyed = items.filter((item) => item.hasAttribute('aria-keyshortcuts'));
  document.addEventListener('keydown', (event) => {
    const item = keyed.find((candidate) => pressed(candidate.getAttribute('aria-keyshortcuts'), event));
    if (item && item.isConnected && takesKeys(item)) {
      event.preventDefault();
      choose(item);
    }
  });
}
