import { byId } from './shared.js';
import { page } from './state.js';

// "Die Physik dahinter": the core's sections as headings and paragraphs in a dialog of the
// page's own, outside the scaled layout, so that its text keeps the page's size and reflows.
// The build wrote the sections into the dialog with a placeholder for the decimal separator.
const dialog = byId('physicsDialog');
const sections = byId('physicsSections');
const kDecimalPlaceholder = '\u0001';

export function showPhysics() {
  const withSeparator = (text) => text.replaceAll(kDecimalPlaceholder, page.decimalSeparator);
  sections.replaceChildren(...JSON.parse(dialog.dataset.sections).flatMap(({ heading, paragraphs }) => {
    const title = document.createElement('h3');
    title.textContent = withSeparator(heading);
    return [title, ...paragraphs.map((text) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = withSeparator(text);
      return paragraph;
    })];
  }));
  if (!dialog.open) {
    dialog.showModal();
  }
  dialog.scrollTop = 0;
}

export function setUpPhysicsDialog() {
  byId('physicsClose').addEventListener('click', () => dialog.close());
}
