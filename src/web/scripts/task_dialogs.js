import { diagramAxisSetting, pageBase } from './address.js';
import { copyText } from './copy_text.js';
import { showHelp } from './help_dialogs.js';
import { drawQrCode } from './qr_code.js';
import { controlSettings, scrollBarOf } from './settings.js';
import { byId } from './shared.js';
import { page } from './state.js';
import pageTexts from '../page_texts.json';

// The menu's "Teilen …", "Aufgabe stellen …" and "Code prüfen …". The first two give a link
// on the page's own address, which the core makes: the view as the controls show it, or the
// task set from the settings as they are. Each link has "Link kopieren", the browser's own
// sharing where it has one, and its QR code; where only this computer reaches the page's
// address (a file, or a server on this computer) the core's sentence says how to publish it,
// and no QR code stands for a link that pupils cannot open.
const shareDialog = byId('shareDialog');
const setTaskDialog = byId('setTaskDialog');
const freeSettings = byId('taskFreeSettings');
const hits = byId('taskHits');
const spot = byId('taskSpot');
const questionText = byId('taskQuestionText');
const codeText = byId('checkCodeText');
const verdict = byId('checkCodeVerdict');

// The room of the QR code: the dialog's width, and on a screen as low as a projector's the
// height that leaves the rest of the dialog in view.
const kRestOfDialogHeight = 260;

function makeLinkPart(dialog) {
  const part = byId('linkPart').content.firstElementChild.cloneNode(true);
  dialog.querySelector('.link-slot').append(part);
  const field = part.querySelector('.link');
  part.querySelector('.copy-link').addEventListener('click', () => copyText(field, part.querySelector('.copied'),
    pageTexts.linkCopied));
  const share = part.querySelector('.share-link');
  // Where the browser shares links itself (phones and tablets mostly), it offers its own ways.
  share.hidden = typeof navigator.share !== 'function';
  share.addEventListener('click', () => navigator.share({ url: field.value }).catch(() => {}));
  return part;
}

// Shows the core's link, {ok, link, fault}, in its part of a dialog.
function showLink(part, link) {
  const fault = part.querySelector('.link-fault');
  fault.textContent = link.fault;
  fault.hidden = link.ok;
  part.querySelector('.link-label').hidden = !link.ok;
  part.querySelector('.link-buttons').hidden = !link.ok;
  part.querySelector('.link').value = link.link;
  const local = link.ok && page.core.onlyThisComputer(link.link);
  const sentence = part.querySelector('.local-address');
  sentence.textContent = local ? page.core.localAddressSentence() : '';
  sentence.hidden = !local;
  const canvas = part.querySelector('.qr-code');
  canvas.hidden = !link.ok || local;
  if (!canvas.hidden) {
    const room = Math.min(part.clientWidth, window.innerHeight - kRestOfDialogHeight);
    drawQrCode(canvas, link.link, room);
  }
}

let sharePart = null;
let taskPart = null;

function showShare() {
  showHelp('share');
  showLink(sharePart, page.core.sharedLink(pageBase(), page.edition, controlSettings(), diagramAxisSetting()));
}

// The task as the dialog sets it, from the settings as the controls show them.
function taskLink() {
  const free = [...freeSettings.querySelectorAll('input:checked')].map((box) => box.value);
  if (free.length === 0) {
    return { ok: false, link: '', fault: page.core.noFreeSettingSentence() };
  }
  const goal = { minimumHits: Number(hits.value), widestSpot: spot.value === '' ? undefined : Number(spot.value) };
  const link = page.core.taskLink(pageBase(), {
    start: controlSettings(), free, goal, question: questionText.value,
  });
  // The link says when the question is too long for it; what else a question may not hold,
  // such as a control character pasted in, its reading says.
  const fault = link.ok && questionText.value !== '' ? page.core.questionFault(questionText.value) : '';
  return fault === '' ? link : { ok: false, link: '', fault };
}

function showSetTask() {
  showHelp('setTask');
  freeSettings.querySelector('input').focus();
  showLink(taskPart, taskLink());
}

function showCheckCode() {
  showHelp('checkCode');
  codeText.focus();
}

function checkCode() {
  verdict.textContent = page.core.checkCode(page.edition, codeText.value, page.decimalSeparator).verdict;
}

// A setting's caption, as its control shows it.
function captionOf(setting) {
  const bar = scrollBarOf(setting);
  return (bar ? bar.element.labels[0] : byId('Label3')).textContent;
}

function option(value, text) {
  const element = document.createElement('option');
  element.value = String(value);
  element.textContent = text;
  return element;
}

export const taskActions = {
  share: showShare,
  setTask: showSetTask,
  checkCode: showCheckCode,
};

export function setUpTaskDialogs() {
  const { core } = page;
  sharePart = makeLinkPart(shareDialog);
  taskPart = makeLinkPart(setTaskDialog);
  for (const [name, setting] of page.settingNamed) {
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.value = name;
    const label = document.createElement('label');
    label.append(box, ` ${captionOf(setting)}`);
    freeSettings.append(label);
  }
  for (let count = 1; count <= core.particleCount(); ++count) {
    hits.append(option(count, String(count)));
  }
  hits.value = String(core.particleCount());
  for (let width = 1; width <= core.widestSpot(); ++width) {
    spot.append(option(width, String(width)));
  }
  setTaskDialog.addEventListener('input', () => showLink(taskPart, taskLink()));
  byId('checkCodeButton').addEventListener('click', checkCode);
  codeText.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      checkCode();
    }
  });
}
