// The static server: what it serves, with which headers, and that no request leaves the site.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { fileFor, serve } from "../serve.mjs";

const root = mkdtempSync(join(tmpdir(), "quillmate-serve-"));
const site = join(root, "site");
mkdirSync(site);
writeFileSync(join(site, "index.html"), "<!doctype html>page");
writeFileSync(join(site, "quillmate.wasm"), Buffer.from([0, 97, 115, 109]));
writeFileSync(join(root, "secret.txt"), "outside the site");
mkdirSync(join(root, "private"));
writeFileSync(join(root, "private", "key.txt"), "outside the site too");
// Links out of the site, to a file and to a folder, and one that stays inside it.
symlinkSync(join(root, "secret.txt"), join(site, "secret.txt"));
symlinkSync(join(root, "private"), join(site, "private"));
symlinkSync(join(site, "index.html"), join(site, "start.html"));

let server;
let port;
before(async () => {
  server = await serve(site, { port: 0 });
  port = server.address().port;
});
after(() => new Promise((done) => server.close(done)));

// The raw request as sent (no client normalises the path first).
function get(path, headers = {}, method = "GET") {
  return new Promise((done, failed) => {
    const sent = request({ host: "127.0.0.1", port, path, method, headers }, (response) => {
      const parts = [];
      response.on("data", (part) => parts.push(part));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    });
    sent.on("error", failed);
    sent.end();
  });
}

test("files come with their content type and the cross-origin isolation headers", async () => {
  const wasm = await get("/quillmate.wasm");
  assert.equal(wasm.status, 200);
  assert.equal(wasm.headers["content-type"], "application/wasm");
  assert.equal(wasm.headers["cross-origin-opener-policy"], "same-origin");
  assert.equal(wasm.headers["cross-origin-embedder-policy"], "require-corp");
  assert.deepEqual([...wasm.body], [0, 97, 115, 109]);
});

test("brotli where the browser takes it, else gzip, else the file as it is", async () => {
  const page = "<!doctype html>page";
  for (const [accepted, encoding, unpack] of [
    ["gzip, deflate, br", "br", brotliDecompressSync],
    ["br;q=1.0, gzip;q=0.8", "br", brotliDecompressSync],
    ["gzip, br;q=0", "gzip", gunzipSync],
    ["identity", undefined, (body) => body],
  ]) {
    const answer = await get("/?scene=Perft", { "Accept-Encoding": accepted });
    assert.equal(answer.headers["content-encoding"], encoding, accepted);
    assert.equal(unpack(answer.body).toString(), page, accepted);
    assert.equal(answer.headers.vary, "Accept-Encoding");
  }
});

test("a file the browser has already is answered 304 by its ETag, one ETag per encoding", async () => {
  const plain = await get("/index.html");
  const brotli = await get("/index.html", { "Accept-Encoding": "br" });
  assert.match(plain.headers.etag, /^"[^"]+"$/);
  assert.notEqual(plain.headers.etag, brotli.headers.etag);
  for (const [headers, status] of [
    [{ "If-None-Match": plain.headers.etag }, 304],
    [{ "If-None-Match": `W/${plain.headers.etag}` }, 304],
    [{ "If-None-Match": `"other", ${plain.headers.etag}` }, 304],
    [{ "If-None-Match": brotli.headers.etag, "Accept-Encoding": "br" }, 304],
    [{ "If-None-Match": brotli.headers.etag }, 200],
    [{ "If-None-Match": '"other"' }, 200],
  ]) {
    const answer = await get("/index.html", headers);
    assert.equal(answer.status, status, JSON.stringify(headers));
    assert.equal(answer.body.length, status === 304 ? 0 : plain.body.length, JSON.stringify(headers));
    assert.ok(answer.headers.etag, "every answer names its ETag");
  }
});

test("no request reaches a file outside the site", async () => {
  for (const path of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/%2e%2e%2fsecret.txt",
                      "//../secret.txt", "/index.html%00.png", "/missing.js", "/secret.txt", "/private/key.txt"]) {
    const answer = await get(path);
    assert.equal(answer.status, 404, path);
    assert.ok(!answer.body.toString().includes("outside"), path);
  }
  assert.equal(fileFor(site, "/%E0%A4%A"), null, "a path that does not decode");
  assert.equal((await get("/start.html")).body.toString(), "<!doctype html>page", "a link that stays inside is served");
});

test("a method other than GET and HEAD is refused with the methods allowed", async () => {
  for (const method of ["POST", "PUT", "DELETE"]) {
    const answer = await get("/index.html", {}, method);
    assert.equal(answer.status, 405, method);
    assert.equal(answer.headers.allow, "GET, HEAD", method);
  }
  const head = await get("/index.html", {}, "HEAD");
  assert.equal(head.status, 200);
  assert.equal(head.body.length, 0);
});
