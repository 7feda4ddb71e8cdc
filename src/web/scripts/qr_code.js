/*! qrcode-generator: QR Code Generator for JavaScript
 * Copyright (c) 2009 Kazuhiko Arase
 * Licensed under the MIT license:
 * Permission is hereby granted, free of charge, to any person obtaining a copy of this software and
 * associated documentation files (the "Software"), to deal in the Software without restriction,
 * including without limitation the rights to use, copy, modify, merge, publish, distribute,
 * sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions: The above copyright notice and this
 * permission notice shall be included in all copies or substantial portions of the Software.
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT
 * NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM,
 * DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT
 * OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 */
import qrcode from 'qrcode-generator';

// The library's notice above stands in the page's script, which carries the library's code:
// the bundler keeps comments that begin with "/*!".

// A link as a QR code on a canvas, each module a whole number of the screen's pixels, so that
// it stays sharp, with the quiet zone of four modules about it that readers need. The code
// takes the room given, its modules up to kLargestModule CSS pixels: the dialogs give it room
// for at least 4 pixels a module on a projector's 1024 × 768, readable from the back of a
// classroom, and on a phone the width of its screen.
const kQuietZone = 4;
const kLargestModule = 8;

export function drawQrCode(canvas, text, roomWidth) {
  // Medium error correction, which keeps a 600-byte link within version 19 (93 modules).
  const code = qrcode(0, 'M');
  code.addData(text, 'Byte');
  code.make();
  const count = code.getModuleCount();
  const modules = count + 2 * kQuietZone;
  const ratio = window.devicePixelRatio || 1;
  const module = Math.max(1, Math.min(Math.floor(kLargestModule * ratio), Math.floor((roomWidth * ratio) / modules)));
  const size = modules * module;
  canvas.width = size;
  canvas.height = size;
  canvas.style.width = `${size / ratio}px`;
  canvas.style.height = `${size / ratio}px`;
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, size, size);
  context.fillStyle = '#000';
  for (let row = 0; row < count; ++row) {
    for (let column = 0; column < count; ++column) {
      if (code.isDark(row, column)) {
        context.fillRect((column + kQuietZone) * module, (row + kQuietZone) * module, module, module);
      }
    }
  }
}
