import { byId } from './shared.js';
import { page } from './state.js';

// As in the window, the controls are the settings: the three scroll bars and the gradient's
// radio buttons hold them, and the page reads them from there.
const RadioButton1 = byId('RadioButton1');
const RadioButton2 = byId('RadioButton2');

// The scroll bar that holds the setting, as page.scrollBars has them.
export function scrollBarOf(setting) {
  return page.scrollBars.find((bar) => bar.setting === setting);
}

// The value of the setting, from the control that holds it; the gradient is 1 for on.
export function settingValue(setting) {
  if (setting === page.core.Setting.Gradient) {
    return RadioButton1.checked ? 1 : 0;
  }
  return scrollBarOf(setting).position;
}

// Shows the settings, as the core gives them, in the controls, without a run.
export function showSettings(settings) {
  for (const bar of page.scrollBars) {
    bar.show(page.core.settingOf(settings, bar.setting));
  }
  (settings.gradientOn ? RadioButton1 : RadioButton2).checked = true;
}

// The four settings as the core takes them, each from the control that holds it.
export function controlSettings() {
  const { core } = page;
  let settings = core.startSettings();
  for (const setting of page.settingNamed.values()) {
    settings = core.withSetting(settings, setting, settingValue(setting));
  }
  return settings;
}

// Every control at the setting it has at start: the open task's start, or the settings' own.
export function showStartSettings() {
  showSettings(page.core.taskStartSettings(page.edition));
}
