// What the page's scripts and the diagram's share: finding an element, the core's colours
// and the window's font as a canvas takes them, and setting a text only where it changed.

export const byId = (id) => document.getElementById(id);

// The window's font, in which the canvases write their texts: the style sheet's, which is
// loaded before the scripts.
export const kFontFamilies = getComputedStyle(document.documentElement).getPropertyValue('--font-families').trim();

// A colour as the core gives it, red in the lowest byte, written as CSS takes it.
export function cssColour(colourValue) {
  return `#${[0, 8, 16].map((shift) => ((colourValue >> shift) & 0xff).toString(16).padStart(2, '0')).join('')}`;
}

// Leaves an element alone where its text is already the value, so that a live region does
// not speak it again.
export function setText(element, value) {
  if (element.textContent !== value) {
    element.textContent = value;
  }
}
