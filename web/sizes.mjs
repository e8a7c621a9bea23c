// The download a first visit makes: each file of the game as sent, gzip'd and brotli'd (what a
// server that compresses would send), and the totals.
//   node web/sizes.mjs SITE_FOLDER
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const site = process.argv[2] || "build/web";
const files = ["quillmate.wasm", "quillmate.data", "quillmate.js", "quillmate.worker.js", "index.html",
               "service-worker.js", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];
const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + " KB";
const total = { raw: 0, gzip: 0, brotli: 0 };
console.log(`${"file".padEnd(24)}${"as is".padStart(11)}${"gzip -9".padStart(11)}${"brotli".padStart(11)}`);
for (const file of files) {
  const bytes = readFileSync(join(site, file));
  const sizes = {
    raw: bytes.length,
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
  for (const key in total) total[key] += sizes[key];
  console.log(`${file.padEnd(24)}${kb(sizes.raw)} ${kb(sizes.gzip)} ${kb(sizes.brotli)}`);
}
console.log(`${"total".padEnd(24)}${kb(total.raw)} ${kb(total.gzip)} ${kb(total.brotli)}`);
