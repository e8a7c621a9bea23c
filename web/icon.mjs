// The app's icon, drawn here: a pawn on a corner of a warm board, as PNG bytes. Shapes are
// tested per sample (4x4 samples a pixel) and the PNG is written with node's zlib.
import { deflateSync } from "node:zlib";

const LIGHT = [240, 217, 181];
const DARK = [181, 136, 99];
const PAWN = [250, 246, 236];
const OUTLINE = [52, 38, 30];

// Shapes in units of the icon's side, origin top left.
function insidePawn(x, y, grow) {
  const head = Math.hypot(x - 0.5, y - 0.33) <= 0.105 + grow;
  const collar = ((x - 0.5) / (0.13 + grow)) ** 2 + ((y - 0.455) / (0.035 + grow)) ** 2 <= 1;
  const t = (y - 0.46) / 0.25;
  const body = t >= -grow * 4 && t <= 1 && Math.abs(x - 0.5) <= 0.075 + 0.1 * Math.max(0, t) ** 1.6 + grow;
  const base = y >= 0.69 - grow && y <= 0.78 + grow && Math.abs(x - 0.5) <= 0.22 + grow;
  return head || collar || body || base;
}

function insideRoundedSquare(x, y, radius) {
  const dx = Math.max(radius - x, 0, x - (1 - radius));
  const dy = Math.max(radius - y, 0, y - (1 - radius));
  return dx * dx + dy * dy <= radius * radius;
}

// RGBA of one sample; `maskable` icons fill the square and keep the pawn in the safe zone.
function sample(x, y, maskable) {
  if (!maskable && !insideRoundedSquare(x, y, 0.18)) return [0, 0, 0, 0];
  const square = (Math.floor(x * 4) + Math.floor(y * 4)) % 2 === 0 ? LIGHT : DARK;
  const scale = maskable ? 0.78 : 1;
  const px = 0.5 + (x - 0.5) / scale;
  const py = 0.5 + (y - 0.5) / scale;
  if (insidePawn(px, py, 0)) return [...PAWN, 255];
  if (insidePawn(px, py, 0.022)) return [...OUTLINE, 255];
  return [...square, 255];
}

export function drawIcon(size, maskable) {
  const n = 4;
  const pixels = Buffer.alloc(size * size * 4);
  for (let row = 0; row < size; row++) {
    for (let column = 0; column < size; column++) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const colour = sample((column + (sx + 0.5) / n) / size, (row + (sy + 0.5) / n) / size, maskable);
          for (let c = 0; c < 3; c++) sum[c] += colour[c] * colour[3];
          sum[3] += colour[3];
        }
      }
      const at = (row * size + column) * 4;
      for (let c = 0; c < 3; c++) pixels[at + c] = sum[3] ? Math.round(sum[c] / sum[3]) : 0;
      pixels[at + 3] = Math.round(sum[3] / (n * n));
    }
  }
  return encodePng(size, size, pixels);
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// RGBA8 rows from the top to a PNG file's bytes.
export function encodePng(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}
