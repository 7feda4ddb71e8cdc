import { download, proposedFileName } from './downloads.js';
import { byId } from './shared.js';
import { page } from './state.js';

// Saving the tracks or the electrons' table from the menu asks which kind of CSV to write, as
// the window's save dialog does: the spreadsheet's first where the browser's decimal
// separator is a comma. Plain buttons work in every browser, where a file picker with types
// would not. The question's title names what is saved; the page's template gives both.
const csvKinds = byId('csvKinds');
const csvKindButtons = byId('csvKindButtons');
const csvKindsTitle = byId('csvKindsTitle');

function saveTracksAs(kind) {
  const csv = page.edition.tracksCsv(kind, page.decimalSeparator);
  download(new Blob([csv], { type: 'text/csv' }), proposedFileName(page.core.SavedOutput.Tracks));
}

function closeCsvKinds() {
  csvKinds.hidden = true;
  if (page.focusBeforeMenu && page.focusBeforeMenu.isConnected) {
    page.focusBeforeMenu.focus();
  }
}

// Asks for the kind, then saves as the save given does with it: the tracks, or what the
// title's data attribute of that name says.
export function showCsvKinds(save = saveTracksAs, title = 'tracks') {
  const { core } = page;
  csvKindsTitle.textContent = csvKindsTitle.dataset[title];
  const { Comma, Spreadsheet } = core.CsvKind;
  const kinds = core.spreadsheetCsvIsDefault(page.decimalSeparator) ? [Spreadsheet, Comma] : [Comma, Spreadsheet];
  csvKindButtons.replaceChildren(...kinds.map((kind) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = core.csvKindName(kind);
    button.addEventListener('click', () => {
      closeCsvKinds();
      save(kind);
    });
    return button;
  }));
  csvKinds.hidden = false;
  csvKindButtons.firstElementChild.focus();
}

export function setUpCsvKinds() {
  byId('csvKindsCancel').addEventListener('click', closeCsvKinds);
  csvKinds.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      closeCsvKinds();
    }
  });
}
