// The static server: what it serves, with which headers, and that no request leaves the site.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { gunzipSync } from "node:zlib";
import { fileFor, serve } from "../serve.mjs";

const root = mkdtempSync(join(tmpdir(), "quillmate-serve-"));
const site = join(root, "site");
mkdirSync(site);
writeFileSync(join(site, "index.html"), "<!doctype html>page");
writeFileSync(join(site, "quillmate.wasm"), Buffer.from([0, 97, 115, 109]));
writeFileSync(join(root, "secret.txt"), "outside the site");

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
  const page = await get("/?scene=Perft", { "Accept-Encoding": "gzip, br" });
  assert.equal(page.headers["content-encoding"], "gzip");
  assert.equal(gunzipSync(page.body).toString(), "<!doctype html>page");
});

test("no request reaches a file outside the site", async () => {
  for (const path of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/%2e%2e%2fsecret.txt",
                      "//../secret.txt", "/index.html%00.png", "/missing.js"]) {
    const answer = await get(path);
    assert.equal(answer.status, 404, path);
    assert.ok(!answer.body.toString().includes("outside"), path);
  }
  assert.equal(fileFor(site, "/%E0%A4%A"), null, "a path that does not decode");
  assert.equal((await get("/index.html", {}, "POST")).status, 405);
});
