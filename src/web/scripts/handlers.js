import { addressQuery, writeAddress } from './address.js';
import { showCsvKinds } from './csv_kinds.js';
import { canvasPng, download, proposedFileName } from './downloads.js';
import { showHelp } from './help_dialogs.js';
import { closeMenu, menuItemText } from './menu.js';
import { coverMenuItems } from './menu_items.js';
import { noticeShown, showNotice } from './notice.js';
import { savedPicture, showReadout } from './painting.js';
import { physicsActions } from './physics_views.js';
import { Button1Click, modelChanged, showStartState } from './run.js';
import { makeScrollBar } from './scroll_bars.js';
import { scrollBarOf } from './settings.js';
import { byId } from './shared.js';
import { page } from './state.js';
import { showStatusNotice } from './status_notice.js';
import { taskActions } from './task_dialogs.js';
import pageTexts from '../page_texts.json';

// The handlers of the controls, under the window's names, and of the drawing area's menu.
// As in the window, every handler that changes a setting ends with a click on "Start".
const simulation = byId('simulation');
const Panel3 = byId('Panel3');
const RadioButton1 = byId('RadioButton1');
const RadioButton2 = byId('RadioButton2');
const Button1 = byId('Button1');
const Button2 = byId('Button2');
const Button3 = byId('Button3');
const Button4 = byId('Button4');
const Button5 = byId('Button5');

function ScrollBar1Change() {
  Button1.click();
}

function ScrollBar2Change() {
  Button1.click();
  showReadout();
}

// The target's top follows the bar; the run shows it at its new place.
function ScrollBar3Change() {
  Button1.click();
}

// The run shows the map that belongs to the checked radio button.
function RadioButton1Click() {
  Button1.click();
}

function RadioButton2Click() {
  Button1.click();
}

// "Beispiel" sets the field and the dispersion; the gradient and the target stay as they are.
function Button4Click() {
  const { core } = page;
  for (const setting of [core.Setting.FieldScale, core.Setting.Dispersion]) {
    scrollBarOf(setting).setPosition(core.exampleValue(setting));
  }
  Button1.click();
}

// A page cannot close its tab, so "Ende" resets the model and returns the page to its start,
// the open task's start where there is one, whose address keeps the task.
function Button3Click() {
  page.diagram.close();
  showStartState();
  writeAddress(page.core.openTask(page.edition) ? addressQuery() : '');
}

function Button2Click() {
  closeMenu(false);
  Panel3.hidden = false;
  simulation.inert = true;
  page.diagram.cover(true);
  page.electrons.cover(true);
  coverMenuItems(true);
  Button5.focus();
}

function Button5Click() {
  Panel3.hidden = true;
  simulation.inert = false;
  page.diagram.cover(false);
  page.electrons.cover(false);
  coverMenuItems(false);
  Button1.click();
  Button2.focus();
}

// Where the browser can show the page full screen, "Vollbild" switches it on and off. A
// browser may still refuse, as it may any full screen, and the page then stays as it is.
function toggleFullScreen() {
  // Where these are missing (Safari before 16.4), fullscreenEnabled is too, and the item is left out.
  // eslint-disable-next-line compat/compat
  const change = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
  change.catch(() => {});
}

// The handlers of the menus' items, each under its item's data-action: the core's text names
// the item's action.
export const menuActions = {
  async copyPicture() {
    try {
      if (!navigator.clipboard || typeof ClipboardItem === 'undefined') {
        throw new Error('no clipboard');
      }
      // Where ClipboardItem is missing (Firefox before 127), the check above says so instead.
      // eslint-disable-next-line compat/compat
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': canvasPng(savedPicture()) })]);
      showStatusNotice(pageTexts.pictureCopied);
    } catch (refusal) {
      const savePicture = menuItemText('savePicture');
      showNotice([pageTexts.clipboardRefused.replace('%1', savePicture)]);
    }
  },
  async savePicture() {
    download(await canvasPng(savedPicture()), proposedFileName(page.core.SavedOutput.Picture));
  },
  saveTracks() {
    showCsvKinds();
  },
  holdComparison() {
    modelChanged(page.edition.holdShownTracks());
  },
  clearComparison() {
    modelChanged(page.edition.clearComparison());
  },
  openDiagram() {
    page.electrons.close();
    page.diagram.show(page.diagram.axis());
  },
  ...physicsActions,
  ...taskActions,
  print() {
    window.print();
  },
  fullScreen: toggleFullScreen,
  info() {
    Button2.click();
  },
  guide: () => showHelp('guide'),
  shortcuts: () => showHelp('shortcuts'),
  about: () => showHelp('about'),
};

// The scroll bars, in the order of the page: each bar's element, the setting it holds by the
// core's name, the label that shows its value, and its change handler.
const scrollBarTable = [
  {
    element: byId('ScrollBar1'), setting: 'FieldScale', valueLabel: byId('Label8'), change: ScrollBar1Change,
  },
  {
    element: byId('ScrollBar2'), setting: 'Dispersion', valueLabel: byId('Label9'), change: ScrollBar2Change,
  },
  {
    element: byId('ScrollBar3'), setting: 'TargetTop', valueLabel: byId('Label10'), change: ScrollBar3Change,
  },
];

export function setUpHandlers() {
  page.scrollBars = scrollBarTable.map(makeScrollBar);
  Button1.addEventListener('click', Button1Click);
  RadioButton1.addEventListener('change', RadioButton1Click);
  RadioButton2.addEventListener('change', RadioButton2Click);
  Button4.addEventListener('click', Button4Click);
  Button3.addEventListener('click', Button3Click);
  Button2.addEventListener('click', Button2Click);
  Button5.addEventListener('click', Button5Click);
  // Escape returns from the info panel wherever the focus is, also after a click on its
  // text, which leaves it on the page's body; otherwise it closes a notice shown.
  document.addEventListener('keydown', (event) => {
    // The menu takes its own Escape first.
    if (event.key !== 'Escape' || event.defaultPrevented) {
      return;
    }
    if (!Panel3.hidden) {
      event.preventDefault();
      Button5.click();
    } else if (noticeShown()) {
      event.preventDefault();
      showNotice([]);
    }
  });
}
