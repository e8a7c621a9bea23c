// A small static server for the browser build: the site folder only (no path and no symbolic
// link can leave it), the content types the browser needs (application/wasm for the
// WebAssembly), the cross-origin isolation headers that threads need (SharedArrayBuffer),
// brotli or gzip where the browser takes it, and an ETag on every file so that a browser that
// has it already is answered "304 Not Modified" without the bytes.
//   node web/serve.mjs SITE_FOLDER [--port N] [--host ADDRESS]
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, realpathSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { brotliCompress, constants, gzip } from "node:zlib";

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
  // The service worker keeps the offline copy; the browser asks again every time, and the
  // ETag lets an unchanged file be answered with 304.
  "Cache-Control": "no-cache",
  "X-Content-Type-Options": "nosniff",
};

const ALLOWED = "GET, HEAD";

const inside = (root, path) => path === root || path.startsWith(root + sep);

// The file a request names inside `root`, or null when it names none or leaves the folder,
// by its path or by a symbolic link on the way.
export function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://site").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  const file = resolve(root, "." + (path.endsWith("/") ? path + "index.html" : path));
  if (!inside(root, file)) return null;
  try {
    if (!inside(realpathSync(root), realpathSync(file))) return null;
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// The encodings a request's Accept-Encoding takes ("br;q=0" refuses brotli).
function acceptedEncodings(header = "") {
  const taken = new Set();
  for (const part of header.split(",")) {
    const [name, ...parameters] = part.trim().toLowerCase().split(";");
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

// Whether an If-None-Match header names the ETag (weak or strong, or "*").
function matches(header, etag) {
  if (!header) return false;
  return header.split(",").some((tag) => {
    const t = tag.trim();
    return t === "*" || t.replace(/^W\//, "") === etag;
  });
}

const squeeze = {
  br: (bytes) => promisify(brotliCompress)(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }),
  gzip: (bytes) => promisify(gzip)(bytes, { level: 9 }),
};

// Every file's bytes, its ETag and its compressed copies, kept until the file changes. The
// copies are made once, off the server's thread (brotli at its best takes seconds for the
// WebAssembly); requests that come meanwhile wait for the same copy.
class Files {
  constructor() {
    this.kept = new Map();
  }

  entry(file) {
    const info = statSync(file);
    const stamp = `${info.mtimeMs} ${info.size}`;
    let entry = this.kept.get(file);
    if (!entry || entry.stamp !== stamp) {
      const bytes = readFileSync(file);
      const tag = createHash("sha256").update(bytes).digest("base64url").slice(0, 22);
      entry = { stamp, bytes, tag, copies: {} };
      this.kept.set(file, entry);
    }
    return entry;
  }

  // The body, its encoding (null for none) and its ETag (one per encoding, as each is a
  // representation of its own).
  async representation(file, encodings) {
    const entry = this.entry(file);
    const encoding = extname(file) === ".png" ? null : ["br", "gzip"].find((name) => encodings.has(name)) || null;
    if (!encoding) return { body: entry.bytes, encoding, etag: `"${entry.tag}"` };
    entry.copies[encoding] ??= squeeze[encoding](entry.bytes);
    return { body: await entry.copies[encoding], encoding, etag: `"${entry.tag}-${encoding}"` };
  }

  // Starts making the copies of every file under `root`, so the first visit need not wait.
  warm(root) {
    const made = [];
    const walk = (folder) => {
      for (const item of readdirSync(folder, { withFileTypes: true })) {
        const path = join(folder, item.name);
        if (item.isDirectory()) walk(path);
        else if (item.isFile()) made.push(this.representation(path, new Set(["br"])), this.representation(path, new Set(["gzip"])));
      }
    };
    walk(root);
    return Promise.all(made).then(() => undefined);
  }
}

// Starts serving; resolves to the server once it listens (port 0 picks a free one). Its
// `warmed` promise resolves once every file's compressed copies are made. `onAnswer`, when
// given, hears of each answer: { method, path, status, bytes } (the body's bytes as sent).
export function serve(folder, { port = 8080, host = "127.0.0.1", onAnswer = null } = {}) {
  const root = resolve(folder);
  const files = new Files();
  const answer = (request, response, status, headers, body) => {
    response.writeHead(status, { ...ISOLATION, ...headers });
    const sent = request.method === "HEAD" || !body ? undefined : body;
    response.end(sent);
    onAnswer?.({ method: request.method, path: request.url, status, bytes: sent ? sent.length : 0 });
  };
  const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      answer(request, response, 405, { Allow: ALLOWED, "Content-Type": "text/plain; charset=utf-8" },
             "only GET and HEAD\n");
      return;
    }
    const file = fileFor(root, request.url);
    if (!file) {
      answer(request, response, 404, { "Content-Type": "text/plain; charset=utf-8" }, "not found\n");
      return;
    }
    let shown;
    try {
      shown = await files.representation(file, acceptedEncodings(request.headers["accept-encoding"]));
    } catch {
      answer(request, response, 404, { "Content-Type": "text/plain; charset=utf-8" }, "not found\n");
      return;
    }
    const headers = { ETag: shown.etag, Vary: "Accept-Encoding" };
    if (matches(request.headers["if-none-match"], shown.etag)) {
      answer(request, response, 304, headers, null);
      return;
    }
    headers["Content-Type"] = TYPES[extname(file)] || "application/octet-stream";
    if (shown.encoding) headers["Content-Encoding"] = shown.encoding;
    headers["Content-Length"] = shown.body.length;
    answer(request, response, 200, headers, shown.body);
  });
  server.warmed = files.warm(root).catch(() => undefined);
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
