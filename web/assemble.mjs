// Completes the browser build's site folder (where the build put quillmate.js, .wasm, .data and
// .worker.js): the page, the manifest, the icons, and the service worker with the list of every
// file and a version made from their contents.
//   node web/assemble.mjs SITE_FOLDER
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { drawIcon } from "./icon.mjs";

const here = dirname(fileURLToPath(import.meta.url));

export const SITE_FILES = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png",
                           "quillmate.js", "quillmate.wasm", "quillmate.data", "quillmate.worker.js"];

// The service worker for the files as they now are in `site`: a changed file makes a new
// version (the browser test deploys one this way).
export function writeServiceWorker(site) {
  const version = createHash("sha256");
  for (const file of SITE_FILES) version.update(readFileSync(join(site, file)));
  const worker = readFileSync(join(here, "service-worker.js"), "utf8")
    .replace("__VERSION__", version.digest("hex").slice(0, 16))
    .replace("__FILES__", JSON.stringify(["./", ...SITE_FILES]));
  writeFileSync(join(site, "service-worker.js"), worker);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const site = process.argv[2];
  if (!site || !existsSync(join(site, "quillmate.js"))) {
    console.error(`error: ${site || "(no folder given)"} holds no quillmate.js; build the web preset first`);
    process.exit(2);
  }
  copyFileSync(join(here, "index.html"), join(site, "index.html"));
  copyFileSync(join(here, "manifest.webmanifest"), join(site, "manifest.webmanifest"));
  writeFileSync(join(site, "icon-192.png"), drawIcon(192, false));
  writeFileSync(join(site, "icon-512.png"), drawIcon(512, false));
  writeFileSync(join(site, "icon-maskable-512.png"), drawIcon(512, true));
  writeServiceWorker(site);
  console.log(`site ready in ${site}`);
}
