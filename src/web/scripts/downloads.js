import { controlSettings } from './settings.js';
import { page } from './state.js';

// Files the page hands to the browser, which saves them as its downloads.

// The canvas's pixels as a PNG file.
export function canvasPng(canvasElement) {
  return new Promise((resolve, reject) => {
    canvasElement.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png');
  });
}

export function download(blob, fileName) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The name the core proposes for the file, after the settings and the comparison held.
export function proposedFileName(kind) {
  return page.edition.fileName(kind, controlSettings());
}
