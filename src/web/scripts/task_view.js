import { copyText } from './copy_text.js';
import { fitToViewport } from './fit.js';
import { scrollBarOf } from './settings.js';
import { byId, setText } from './shared.js';
import { page } from './state.js';
import pageTexts from '../page_texts.json';

// The task that the address opened: its panel beside the simulation with the question as
// plain text, the goal and, after each run, the status the core gives, and where the tracks
// solve the task "Geschafft" and the pupil's code to copy. The settings that the task fixes
// have their controls disabled, out of the Tab order, and say why to a screen reader;
// "Beispiel", which would set them, is disabled too.
const taskPanel = byId('taskPanel');
const heading = byId('taskHeading');
const question = byId('taskQuestion');
const goal = byId('taskGoal');
const status = byId('taskStatus');
const solved = byId('taskSolved');
const code = byId('taskCode');
const lockedDescription = byId('lockedDescription');

// The controls that hold a setting: its scroll bar, or the gradient's two radio buttons, each
// with the labels that show its caption and value.
function controlsOf(setting) {
  if (setting === page.core.Setting.Gradient) {
    const group = byId('RadioButton1').closest('[role="radiogroup"]');
    return { controls: [byId('RadioButton1'), byId('RadioButton2')], labels: [byId('Label3'), ...group.querySelectorAll('label')] };
  }
  const bar = scrollBarOf(setting);
  return { controls: [bar.element], labels: [...bar.element.labels, bar.valueLabel] };
}

function lock(setting) {
  const { controls, labels } = controlsOf(setting);
  for (const control of controls) {
    control.disabled = true;
    control.setAttribute('aria-describedby', `${lockedDescription.id} ${control.getAttribute('aria-describedby')}`);
  }
  for (const label of labels) {
    label.classList.add('locked');
  }
}

// After each change of the model: the status, and the code where the tracks solve the task.
export function taskFollows() {
  const view = page.core.taskView(page.edition);
  if (!view) {
    return;
  }
  setText(status, view.status);
  solved.hidden = !view.solved;
  taskPanel.classList.toggle('solved', view.solved);
  code.value = view.code;
}

// Opens the task that the model started with, if any: locks what it fixes and shows its panel.
export function showTask() {
  const task = page.core.openTask(page.edition);
  if (!task) {
    return;
  }
  const free = new Set(task.free.map((name) => page.settingNamed.get(name)));
  for (const setting of page.settingNamed.values()) {
    if (!free.has(setting)) {
      lock(setting);
    }
  }
  byId('Button4').disabled = true;
  const view = page.core.taskView(page.edition);
  setText(heading, view.heading);
  setText(question, view.question);
  question.hidden = view.question === '';
  setText(goal, view.goal);
  taskPanel.hidden = false;
  taskFollows();
  fitToViewport();
}

export function setUpTaskView() {
  byId('taskCopyCode').addEventListener('click', () => copyText(code, solved.querySelector('.copied'), pageTexts.codeCopied));
}
