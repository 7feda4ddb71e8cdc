import { byId } from './shared.js';
import { page } from './state.js';

// The drawing area's menu, opened by a right click, a long press, the menu key or Shift+F10,
// and worked with the arrow keys. Ctrl+S and Ctrl+C choose its first two items directly.
// What the items do, the page's handlers give it.
const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');
const Panel3 = byId('Panel3');
const menu = byId('drawingAreaMenu');

// A touch held this long opens the drawing area's menu, as a right click does.
const kLongPress = 600;
const kLongPressSlack = 10;

// Makes the menu's items that the states name, by their actions, available or not.
export function enableMenuItems(states) {
  for (const [action, enabled] of Object.entries(states)) {
    menu.querySelector(`[data-action="${action}"]`).disabled = !enabled;
  }
}

// The text of an item, without its shortcut.
export function menuItemText(action) {
  return menu.querySelector(`[data-action="${action}"]`).firstChild.textContent;
}

function menuItems() {
  return [...menu.querySelectorAll('[role^="menuitem"]:not(:disabled)')];
}

// Opens the menu at a point of the page's viewport, kept inside the layout.
function openMenu(clientX, clientY) {
  const stage = Form1.getBoundingClientRect();
  page.focusBeforeMenu = document.activeElement;
  menu.hidden = false;
  const x = (clientX - stage.left) / page.layoutScale;
  const y = (clientY - stage.top) / page.layoutScale;
  menu.style.left = `${Math.max(0, Math.min(x, Form1.offsetWidth - menu.offsetWidth))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, Form1.offsetHeight - menu.offsetHeight))}px`;
  menuItems()[0].focus();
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

function onMenuKey(event) {
  const items = menuItems();
  const at = items.indexOf(document.activeElement);
  const moves = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 };
  if (event.key in moves) {
    items[(moves[event.key] + items.length) % items.length].focus();
    event.preventDefault();
  } else if (event.key === 'Escape' || event.key === 'Tab') {
    closeMenu(true);
    event.preventDefault();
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
    const menuKey = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey);
    const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
    if (menuKey) {
      event.preventDefault();
      openMenuAtCanvasCentre();
    } else if (command && event.key.toLowerCase() === 's') {
      event.preventDefault();
      actions.savePicture();
    } else if (command && event.key.toLowerCase() === 'c' && window.getSelection().isCollapsed) {
      // Selected text, such as a notice's, is copied as usual.
      event.preventDefault();
      actions.copyPicture();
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
  menu.addEventListener('keydown', onMenuKey);
  menu.addEventListener('click', (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (item && !item.disabled) {
      closeMenu(true);
      actions[item.dataset.action]();
    }
  });
}
