import { page } from './state.js';

// A scroll bar as the window has it: a position within its range that changes by
// SmallChange, LargeChange or to either end, and a change handler that runs only when
// the position takes a new value. The bar is made from its row of the page's table of scroll
// bars: its element, its setting by the core's name, the label that shows its value and its
// change handler.
export function makeScrollBar({
  element, setting: settingName, valueLabel, change,
}) {
  const { core } = page;
  const setting = core.Setting[settingName];
  const range = core.scrollRange(setting);
  const bar = {
    element,
    setting,
    valueLabel,
    min: range.min,
    max: range.max,
    smallChange: range.smallChange,
    largeChange: range.largeChange,
    start: core.startValue(setting),
    position: 0,
    setPosition(value) {
      const position = Math.min(bar.max, Math.max(bar.min, Math.round(value)));
      if (position === bar.position) {
        return;
      }
      bar.show(position);
      change();
    },
    reset() {
      bar.show(bar.start);
    },
    // The position, and its value beside the caption and for screen readers, as the core writes it.
    show(position) {
      bar.position = position;
      element.value = String(position);
      const value = core.scrollBarValue(setting, position, page.decimalSeparator);
      valueLabel.textContent = value;
      element.setAttribute('aria-valuetext', value);
    },
  };
  element.min = String(bar.min);
  element.max = String(bar.max);
  bar.reset();
  // Dragging with mouse or touch, every position on the way.
  element.addEventListener('input', () => bar.setPosition(element.valueAsNumber));
  element.addEventListener('keydown', (event) => onScrollBarKey(bar, event));
  return bar;
}

// Left and up step towards the minimum, right and down towards the maximum, whichever
// way the bar lies; on the vertical bar, whose minimum is at the top, up moves the target up.
function onScrollBarKey(bar, event) {
  const steps = {
    ArrowLeft: -bar.smallChange,
    ArrowUp: -bar.smallChange,
    ArrowRight: bar.smallChange,
    ArrowDown: bar.smallChange,
    PageUp: -bar.largeChange,
    PageDown: bar.largeChange,
  };
  if (event.altKey || event.ctrlKey || event.metaKey) {
    return;
  }
  if (event.key in steps) {
    bar.setPosition(bar.position + steps[event.key]);
  } else if (event.key === 'Home') {
    bar.setPosition(bar.min);
  } else if (event.key === 'End') {
    bar.setPosition(bar.max);
  } else {
    return;
  }
  event.preventDefault();
}
