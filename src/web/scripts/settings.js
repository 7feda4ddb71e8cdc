import { byId } from './shared.js';
import { page } from './state.js';

// As in the window, the controls are the settings: the three scroll bars and the gradient's
// radio buttons hold them, and the page reads them from there.
const RadioButton1 = byId('RadioButton1');
const RadioButton2 = byId('RadioButton2');

// The scroll bars in page.scrollBars, in the order start() makes them.
export const [fieldScaleBar, dispersionBar, targetBar] = [0, 1, 2];

function isGradient(setting) {
  return setting === page.settingNamed.get(RadioButton1.closest('[data-setting]').dataset.setting);
}

// The value of the setting, from the control that holds it; the gradient is 1 for on.
export function settingValue(setting) {
  if (isGradient(setting)) {
    return RadioButton1.checked ? 1 : 0;
  }
  return page.scrollBars.find((bar) => bar.setting === setting).position;
}

// Shows the settings, as the core gives them, in the controls, without a run.
export function showSettings(settings) {
  const bars = page.scrollBars;
  bars[fieldScaleBar].show(settings.fieldScalePosition);
  bars[dispersionBar].show(settings.dispersionPosition);
  (settings.gradientOn ? RadioButton1 : RadioButton2).checked = true;
  bars[targetBar].show(settings.targetTop);
}

// The four settings as the core takes them.
export function controlSettings() {
  const bars = page.scrollBars;
  return {
    fieldScalePosition: bars[fieldScaleBar].position,
    dispersionPosition: bars[dispersionBar].position,
    gradientOn: RadioButton1.checked,
    targetTop: bars[targetBar].position,
  };
}

// Every control at the setting it has at start.
export function showStartSettings() {
  for (const bar of page.scrollBars) {
    bar.reset();
  }
  RadioButton1.checked = true;
}
