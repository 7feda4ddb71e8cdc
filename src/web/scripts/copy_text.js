import pageTexts from '../page_texts.json';

// Copies a link or a code to the clipboard and says so for a moment beside its button, in a
// status element of its own: a dialog over the page leaves the page's live region out of
// reach. Where the browser refuses, the field that shows the text is selected instead, so
// that the user's own copy takes it.
const kShownFor = 4000;
const timers = new WeakMap();

function confirm(status, text) {
  clearTimeout(timers.get(status));
  status.textContent = text;
  timers.set(status, setTimeout(() => {
    status.textContent = '';
  }, kShownFor));
}

export async function copyText(field, status, copied) {
  try {
    if (!navigator.clipboard) {
      throw new Error('no clipboard');
    }
    await navigator.clipboard.writeText(field.value);
    confirm(status, copied);
  } catch (refusal) {
    field.focus();
    field.select();
    confirm(status, pageTexts.copyRefused);
  }
}
