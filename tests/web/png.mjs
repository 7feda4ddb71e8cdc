// Reads the pixels of an 8-bit RGB or RGBA PNG without interlacing, as the program and
// Chromium write them, so that pictures are compared independently of any browser.
import { inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kBytesPerPixel = { 2: 3, 6: 4 };

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) {
    return left;
  }
  return toUp <= toUpLeft ? up : upLeft;
}

function predicted(filter, left, up, upLeft) {
  switch (filter) {
    case 0: return 0;
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) >> 1;
    case 4: return paeth(left, up, upLeft);
    default: throw new Error(`unknown PNG row filter ${filter}`);
  }
}

/// { width, height, rgb } with rgb three bytes a pixel, row by row.
export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(kSignature)) {
    throw new Error('not a PNG file');
  }
  let header = null;
  const compressed = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    } else if (kind === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  if (!header || header.depth !== 8 || !(header.colour in kBytesPerPixel) || header.interlace !== 0) {
    throw new Error('only 8-bit RGB or RGBA PNG files without interlacing are read');
  }
  const { width, height } = header;
  const bpp = kBytesPerPixel[header.colour];
  const rows = inflateSync(Buffer.concat(compressed));
  const stride = width * bpp;
  const raw = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = rows[y * (stride + 1)];
    const source = rows.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const line = raw.subarray(y * stride, (y + 1) * stride);
    const previous = y > 0 ? raw.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; ++x) {
      const left = x >= bpp ? line[x - bpp] : 0;
      const up = previous[x];
      line[x] = (source[x] + predicted(filter, left, up, x >= bpp ? previous[x - bpp] : 0)) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) {
    raw.copy(rgb, i * 3, i * bpp, i * bpp + 3);
  }
  return { width, height, rgb };
}
