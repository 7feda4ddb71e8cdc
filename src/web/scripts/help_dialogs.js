import { byId } from './shared.js';

// The help menu's dialogs: the page's keys, the lesson's steps and what "Über Umlenkmagnet"
// says, as the build step wrote them from the core. Each stands over the whole page, also
// over "Info", closes with Escape or its "Schließen", and gives the focus back to where it was.
// Each dialog is named after its item's action: "guideDialog" for "Anleitung".
let focusBefore = null;

// Shows the dialog of a help menu's item by the item's action.
export function showHelp(action) {
  focusBefore = document.activeElement;
  const dialog = byId(`${action}Dialog`);
  dialog.showModal();
  dialog.scrollTop = 0;
  dialog.querySelector('.close').focus();
}

export function setUpHelpDialogs() {
  for (const dialog of document.querySelectorAll('dialog.help')) {
    dialog.querySelector('.close').addEventListener('click', () => dialog.close());
    // Escape closes the dialog alone, also over "Info", which takes its own Escape otherwise.
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        dialog.close();
      }
    });
    dialog.addEventListener('close', () => {
      if (focusBefore && focusBefore.isConnected) {
        focusBefore.focus();
      }
    });
  }
}
