import { byId } from './shared.js';

// The notice: one line for each thing that went wrong, such as a bad parameter of the
// address or a clipboard that refused the picture; no lines close it.
const notice = byId('notice');
const noticeLines = byId('noticeLines');

export function showNotice(lines) {
  noticeLines.replaceChildren(...lines.map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
  notice.hidden = lines.length === 0;
}

export const noticeShown = () => !notice.hidden;

export function setUpNotice() {
  byId('noticeClose').addEventListener('click', () => showNotice([]));
}
