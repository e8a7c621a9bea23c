// A small static server for the browser build: the site folder only (no path can leave it),
// the content types the browser needs (application/wasm for the WebAssembly), and the
// cross-origin isolation headers that threads need (SharedArrayBuffer), gzip where the browser
// takes it.
//   node web/serve.mjs SITE_FOLDER [--port N] [--host ADDRESS]
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { extname, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
};

const ISOLATION = {
  "Cross-Origin-Opener-Policy": "same-origin",
  "Cross-Origin-Embedder-Policy": "require-corp",
  "Cross-Origin-Resource-Policy": "same-origin",
  // The service worker keeps the offline copy; the server always sends the newest files.
  "Cache-Control": "no-cache",
  "X-Content-Type-Options": "nosniff",
};

// The file a request names inside `root`, or null when it names none (or tries to leave it).
export function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://site").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  const file = resolve(root, "." + (path.endsWith("/") ? path + "index.html" : path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// Files are read whole (the biggest is under a megabyte) and sent gzip'd to browsers that take
// it; the gzip'd copy is kept until the file changes.
const zipped = new Map();
function gzipped(file, bytes, modified) {
  const kept = zipped.get(file);
  if (kept && kept.modified === modified) return kept.bytes;
  const made = gzipSync(bytes, { level: 9 });
  zipped.set(file, { modified, bytes: made });
  return made;
}

// Starts serving; resolves to the server once it listens (port 0 picks a free one).
export function serve(folder, { port = 8080, host = "127.0.0.1" } = {}) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const file = request.method === "GET" || request.method === "HEAD" ? fileFor(root, request.url) : null;
    if (!file) {
      response.writeHead(request.method === "GET" || request.method === "HEAD" ? 404 : 405,
                         { ...ISOLATION, "Content-Type": "text/plain; charset=utf-8" });
      response.end("not found\n");
      return;
    }
    const info = statSync(file);
    let body = readFileSync(file);
    const headers = { ...ISOLATION, "Content-Type": TYPES[extname(file)] || "application/octet-stream", Vary: "Accept-Encoding" };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && extname(file) !== ".png") {
      body = gzipped(file, body, info.mtimeMs);
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && args[at + 1] ? args.splice(at, 2)[1] : fallback;
  };
  const port = Number(option("--port", "8080"));
  const host = option("--host", "127.0.0.1");
  const folder = args[0];
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("usage: node web/serve.mjs SITE_FOLDER [--port N] [--host ADDRESS]");
    process.exit(2);
  }
  serve(folder, { port, host }).then((server) => {
    const everywhere = host === "0.0.0.0" || host === "::";
    const port = server.address().port;
    console.log(`Quillmate is served at http://${everywhere ? "localhost" : host}:${port}/ (Ctrl-C stops it)`);
    if (everywhere) {
      // The addresses a phone on the same network can use (see the README for what it needs).
      const addresses = Object.values(networkInterfaces()).flat()
        .filter((i) => i && i.family === "IPv4" && !i.internal).map((i) => `http://${i.address}:${port}/`);
      if (addresses.length) console.log(`from other machines: ${addresses.join(" ")}`);
    }
  }, (error) => {
    console.error(`error: cannot serve on ${host}:${port}: ${error.message}`);
    process.exit(2);
  });
}
