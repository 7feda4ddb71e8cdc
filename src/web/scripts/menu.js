import { enabledItems, onMenuKey } from './menu_items.js';
import { placeMenu, seenWithin } from './menu_place.js';
import { byId } from './shared.js';
import { page } from './state.js';

// The drawing area's menu, opened by a right click, a long press, the menu key or Shift+F10,
// and worked with the arrow keys. What the items do, the page's handlers give it.
const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');
const Panel3 = byId('Panel3');
const menu = byId('drawingAreaMenu');

// A touch held this long opens the drawing area's menu, as a right click does.
const kLongPress = 600;
const kLongPressSlack = 10;

// The text of an item, without its shortcut.
export function menuItemText(action) {
  return menu.querySelector(`[data-action="${action}"]`).firstChild.textContent;
}

function menuItems() {
  return [...menu.querySelectorAll('[role^="menuitem"]:not(:disabled)')];
}

// Opens the menu at a point of the page's viewport, kept inside the layout where it is seen.
function openMenu(clientX, clientY) {
  page.focusBeforeMenu = document.activeElement;
  menu.hidden = false;
  const point = {
    left: clientX, right: clientX, top: clientY, bottom: clientY,
  };
  placeMenu(menu, point, seenWithin(Form1.getBoundingClientRect()), page.layoutScale);
  enabledItems(menu)[0].focus();
}

function openMenuAtCanvasCentre() {
  const area = PaintBox1.getBoundingClientRect();
  openMenu(area.left + area.width / 2, area.top + area.height / 2);
}

export function closeMenu(restoreFocus) {
  if (menu.hidden) {
    return;
  }
  menu.hidden = true;
  const focus = page.focusBeforeMenu;
  if (restoreFocus && focus && focus.isConnected) {
    focus.focus();
  }
}

// A touch held still opens the menu where it is; moving the finger first is a scroll or a drag.
function openOnLongPress() {
  let press = null;
  PaintBox1.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') {
      return;
    }
    const { clientX, clientY } = event;
    press = { clientX, clientY, timer: setTimeout(() => openMenu(clientX, clientY), kLongPress) };
  });
  const endPress = () => {
    if (press) {
      clearTimeout(press.timer);
      press = null;
    }
  };
  PaintBox1.addEventListener('pointermove', (event) => {
    if (press && Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > kLongPressSlack) {
      endPress();
    }
  });
  PaintBox1.addEventListener('pointerup', endPress);
  PaintBox1.addEventListener('pointercancel', endPress);
}

// The actions are the items' handlers, each under its item's data-action.
export function setUpMenu(actions) {
  PaintBox1.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    openMenu(event.clientX, event.clientY);
  });
  openOnLongPress();
  document.addEventListener('keydown', (event) => {
    if (!Panel3.hidden) {
      return;
    }
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      event.preventDefault();
      openMenuAtCanvasCentre();
    }
  });
  // The menu key also asks the browser for its own menu; the drawing area's stands instead.
  document.addEventListener('contextmenu', (event) => {
    if (!menu.hidden) {
      event.preventDefault();
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target)) {
      closeMenu(false);
    }
  });
  menu.addEventListener('keydown', (event) => onMenuKey(menu, event, closeMenu));
  menu.addEventListener('click', (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (item && !item.disabled) {
      closeMenu(true);
      actions[item.dataset.action]();
    }
  });
}
