import { byId } from './shared.js';
import { page } from './state.js';

// Where the drawing area is shown smaller than its pixels, some engines pick every
// n-th pixel, which breaks the one-pixel tracks into dashes. There a canvas of the
// screen's own pixels lies over it, and each change is copied into it with smoothing,
// which blends every pixel in. The drawing area beneath still takes the pointer.
const PaintBox1 = byId('PaintBox1');
const pictureView = document.createElement('canvas');
pictureView.id = 'PaintBox1View';
pictureView.setAttribute('aria-hidden', 'true');
pictureView.hidden = true;

// Puts the view over the drawing area, hidden until the drawing area is shown smaller.
export function addPictureView() {
  PaintBox1.after(pictureView);
}

// Shows the view where the drawing area, shown at the box given, is smaller than its pixels.
export function fitPictureView(smaller, shown) {
  pictureView.hidden = !smaller;
  if (!smaller) {
    return;
  }
  pictureView.width = Math.round(shown.width * window.devicePixelRatio);
  pictureView.height = Math.round(shown.height * window.devicePixelRatio);
  Object.assign(pictureView.style, {
    left: `${PaintBox1.offsetLeft}px`,
    top: `${PaintBox1.offsetTop}px`,
    width: `${PaintBox1.offsetWidth}px`,
    height: `${PaintBox1.offsetHeight}px`,
  });
  copyToPictureView();
}

function copyToPictureView() {
  page.pictureViewFrame = 0;
  const view = pictureView.getContext('2d');
  view.imageSmoothingEnabled = true;
  view.imageSmoothingQuality = 'high';
  view.drawImage(PaintBox1, 0, 0, pictureView.width, pictureView.height);
}

// Copies the drawing area into the view once before the next frame, however often it changed.
export function pictureChanged() {
  if (!pictureView.hidden && !page.pictureViewFrame) {
    page.pictureViewFrame = requestAnimationFrame(copyToPictureView);
  }
}
