// The browser build played as a person would, in Debian's chromium (headless, WebGL 2 on
// SwiftShader) driven by playwright-core: on an emulated phone in portrait and landscape and
// on a tablet. What is drawn is read from the last frame's pixels and the page's test queries.
//
//   node --test web/test/   (after scripts/web --build; QUILLMATE_WEB_SITE names another site)
//
// Figures (first frame, first tap answered, frames while the computer thinks) are printed and
// written to build/web-test/figures.txt; nothing here asserts on how fast anything is.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { after, before, beforeEach, describe, test } from "node:test";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.QUILLMATE_WEB_SITE || join(here, "../../build/web"));
const shots = resolve(join(site, "../web-test"));
mkdirSync(shots, { recursive: true });

const DEVICES = [
  { name: "phone-portrait", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { name: "phone-landscape", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 },
  { name: "tablet", viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
];

// The menu's backdrop at the corners of the screen (its baize falls off to this colour there).
const MENU_BACKDROP = [15, 23, 23];

let server;
let browser;
let address;
const figures = [];

function figure(line) {
  figures.push(line);
  console.log(`figure: ${line}`);
}

before(async () => {
  server = await serve(site, { port: 0 });
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.QUILLMATE_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
});

after(async () => {
  await browser?.close();
  await new Promise((done) => (server ? server.close(done) : done()));
  writeFileSync(join(shots, "figures.txt"), figures.join("\n") + "\n");
});

function newContext(device) {
  return browser.newContext({ viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor,
                              isMobile: true, hasTouch: true });
}

// Loads the page on a scene and waits for its first frame; a failure shown on the page fails.
async function open(context, scene = "0") {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(`${address}?scene=${encodeURIComponent(scene)}`);
  await firstFrame(page, errors);
  return page;
}

async function firstFrame(page, errors = []) {
  await page.waitForFunction(() => window.quillmate && (window.quillmate.firstFrameAt !== null || window.quillmate.failure),
                             null, { timeout: 60000 });
  const failure = await page.evaluate(() => window.quillmate.failure);
  assert.equal(failure, null, `the page failed: ${failure}\n${errors.join("\n")}`);
}

const ask = (page, name, returns, types = [], args = []) =>
  page.evaluate(([name, returns, types, args]) => Module.ccall(name, returns, types, args), [name, returns, types, args]);

const frames = (page) => ask(page, "quillmate_frames", "number");
const sceneOf = (page) => ask(page, "quillmate_scene", "string");

// Waits for `count` more frames to be drawn.
async function framesPass(page, count) {
  const target = (await frames(page)) + count;
  await page.waitForFunction((target) => Module.ccall("quillmate_frames", "number", [], []) >= target, target,
                             { timeout: 60000 });
}

// Where an object is on the page, in CSS pixels; null when the scene has no such object.
async function pointOf(page, objectName) {
  const answer = await ask(page, "quillmate_screen_point", "string", ["string"], [objectName]);
  if (!answer) return null;
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const [x, y] = answer.split(" ").map(Number);
  return { x: x / ratio, y: y / ratio };
}

// The last frame's colours at points given in CSS pixels, as [r, g, b] (null outside it).
async function pixelsAt(page, points) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const asked = points.map((p) => `${Math.round(p.x * ratio)} ${Math.round(p.y * ratio)}`).join("\n");
  const answer = await ask(page, "quillmate_pixels", "string", ["string"], [asked]);
  return answer.trim().split("\n").map((word) => (word === "-" ? null : [0, 2, 4].map((i) => parseInt(word.slice(i, i + 2), 16))));
}

const pixelAt = async (page, point) => (await pixelsAt(page, [point]))[0];

const near = (a, b, tolerance = 6) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

async function tapObject(page, objectName) {
  const point = await pointOf(page, objectName);
  assert.ok(point, `"${objectName}" is not in scene ${await sceneOf(page)}`);
  await page.touchscreen.tap(point.x, point.y);
  return point;
}

// Until an object of this name is shown (a panel opened).
async function waitForObject(page, name) {
  await page.waitForFunction((name) => Module.ccall("quillmate_screen_point", "string", ["string"], [name]) !== "", name,
                             { timeout: 30000 });
}

async function waitForScene(page, name) {
  await page.waitForFunction((name) => Module.ccall("quillmate_scene", "string", [], []) === name, name,
                             { timeout: 30000 });
}

// The scene's own checks on the page opened on it (as the address ?scene=NAME starts it, with
// the menu's choices a game started directly gets).
async function inScene(page, scene, check) {
  await page.goto(`${address}?scene=${scene}`);
  delete page.squarePoints;
  await firstFrame(page);
  assert.equal(await sceneOf(page), scene);
  await framesPass(page, 10);
  await check();
}

const SQUARES = [..."abcdefgh"].flatMap((file) => [1, 2, 3, 4, 5, 6, 7, 8].map((rank) => `${file}${rank}`));

// The colour at the centre of every square, by name; the squares' places are asked once a scene.
async function squareColours(page) {
  if (!page.squarePoints) {
    page.squarePoints = {};
    for (const square of SQUARES) {
      const point = await pointOf(page, square);
      if (point) page.squarePoints[square] = point;
    }
  }
  const names = Object.keys(page.squarePoints);
  const colours = await pixelsAt(page, names.map((name) => page.squarePoints[name]));
  return Object.fromEntries(names.map((name, i) => [name, colours[i]]));
}

async function waitForSquareChange(page, squares, before, what) {
  for (let attempt = 0; attempt < 300; attempt++) {
    const now = await squareColours(page);
    const changed = squares.filter((square) => before[square] && now[square] && !near(before[square], now[square], 10));
    if (changed.length) return changed;
    await framesPass(page, 2);
  }
  assert.fail(`no square of ${squares.join(" ")} changed: ${what}`);
}

// Timed alone, before any other page draws beside it (every open page renders on the same CPUs).
describe("a first visit", () => {
  test("a first visit's first frame and first tap", async () => {
    const fresh = await newContext(DEVICES[0]);
    try {
      const first = await open(fresh);
      await tapObject(first, "SettingBtn");
      await waitForObject(first, "SettingClose");
      const [firstFrameAt, answeredAt] = await first.evaluate(() => [window.quillmate.firstFrameAt, performance.now()]);
      figure(`${DEVICES[0].name}, a first visit, no other page open: first frame ${Math.round(firstFrameAt)} ms, first tap ` +
             `answered (the menu's settings open) ${Math.round(answeredAt)} ms after navigation`);
    } finally {
      await fresh.close();
    }
  });
});

describe("served without cross-origin isolation", () => {
  test("the page says what it needs instead of failing while it starts", async () => {
    const context = await newContext(DEVICES[0]);
    try {
      const page = await context.newPage();
      // The same files, without the headers that make the page cross-origin isolated.
      await page.route("**/*", async (route) => {
        const response = await route.fetch();
        const headers = { ...response.headers() };
        delete headers["cross-origin-opener-policy"];
        delete headers["cross-origin-embedder-policy"];
        await route.fulfill({ response, headers });
      });
      await page.goto(address);
      await page.waitForFunction(() => window.quillmate && window.quillmate.failure, null, { timeout: 30000 });
      assert.match(await page.locator("#status").textContent(), /needs its page served with cross-origin isolation/);
      assert.equal(await page.evaluate(() => typeof Module.ccall), "undefined", "the game was started anyway");
    } finally {
      await context.close();
    }
  });
});

// A page of the menu on the device for the tests of one describe block.
function pageOn(device) {
  const opened = {};
  before(async () => {
    opened.context = await newContext(device);
    opened.page = await open(opened.context);
  });
  after(async () => opened.context?.close());
  return opened;
}

for (const device of DEVICES) {
  describe(`on a ${device.name.replace("-", " in ")} (${device.viewport.width}x${device.viewport.height}, ` +
           `${device.deviceScaleFactor}x)`, () => {
    const opened = pageOn(device);
    let page;
    let context;
    beforeEach(() => ({ page, context } = opened));

    test("the menu's first frame fills the canvas at the device's pixel ratio", async () => {
      const size = await page.evaluate(() => {
        const canvas = document.getElementById("canvas");
        return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
      });
      assert.equal(size.cssWidth, device.viewport.width);
      assert.equal(size.cssHeight, device.viewport.height);
      assert.equal(size.width, device.viewport.width * device.deviceScaleFactor);
      assert.equal(size.height, device.viewport.height * device.deviceScaleFactor);
      assert.ok(near(await pixelAt(page, { x: 4, y: 4 }), MENU_BACKDROP), "the menu's backdrop is drawn");
      const firstFrameAt = await page.evaluate(() => window.quillmate.firstFrameAt);
      figure(`${device.name}: first frame ${Math.round(firstFrameAt)} ms after navigation`);
      await page.screenshot({ path: join(shots, `${device.name}-menu.png`) });
    });

    test("the page never scrolls or zooms itself under a drag or a pinch", async () => {
      const cdp = await context.newCDPSession(page);
      const { width, height } = device.viewport;
      const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await touch("touchStart", [{ x: width / 2 - 20, y: height / 2, id: 1 }, { x: width / 2 + 20, y: height / 2, id: 2 }]);
      for (let step = 1; step <= 5; step++)
        await touch("touchMove", [{ x: width / 2 - 20 - 15 * step, y: height / 2 - 20 * step, id: 1 },
                                  { x: width / 2 + 20 + 15 * step, y: height / 2 - 20 * step, id: 2 }]);
      await touch("touchEnd", []);
      await framesPass(page, 2);
      const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
      assert.deepEqual(view, { x: 0, y: 0, scale: 1 });
    });

    test("the menu's developer page opens a tool scene, the first tap starts the sound and goes full screen", async () => {
      // Headless chromium lets pages play at once; a phone keeps the sound suspended until a
      // gesture, as here.
      await page.evaluate(() => AL.currentCtx.audioCtx.suspend());
      await tapObject(page, "SettingBtn");
      await framesPass(page, 2);
      await tapObject(page, "Developer");
      await framesPass(page, 2);
      const tappedAt = await page.evaluate(() => performance.now());
      await tapObject(page, "Perft");
      await waitForScene(page, "Perft");
      const answeredAt = await page.evaluate(() => performance.now());
      await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running", null, { timeout: 10000 });
      // The first gesture also took the page full screen.
      await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 10000 });
      figure(`${device.name}: a tap answered (its scene shown) ${Math.round(answeredAt - tappedAt)} ms after it`);
      await framesPass(page, 3);
      await page.screenshot({ path: join(shots, `${device.name}-perft.png`) });
      if (device.name === "phone-portrait") {
        // Keys reach the game, and the rules core counts right in WebAssembly too.
        const logged = (pattern) => page.waitForFunction((pattern) => window.quillmate.log.some((line) => new RegExp(pattern).test(line)),
                                                         pattern, { timeout: 120000 });
        await page.keyboard.press("Space");
        await logged("^Num nodes: 197281 at depth: 4");
        await tapObject(page, "Fast suite");
        await logged("^Suite passed");
        assert.ok(!(await page.evaluate(() => window.quillmate.log.some((line) => /Failed/.test(line)))));
      }
      await ask(page, "quillmate_load_scene", null, ["string"], ["MenuScene"]);
      await waitForScene(page, "MenuScene");
    });

    test("Human2D: a tap on e2, then on e4, moves the pawn", async () => {
      await inScene(page, "Human2D", async () => {
        const before = await squareColours(page);
        await tapObject(page, "e2");
        await framesPass(page, 3);
        await tapObject(page, "e4");
        await waitForSquareChange(page, ["e4"], before, "the pawn did not arrive on e4");
        await waitForSquareChange(page, ["e2"], before, "the pawn did not leave e2");
        await page.screenshot({ path: join(shots, `${device.name}-human2d.png`) });
      });
    });

    test("Ai2D: after e2-e4 the computer replies", async () => {
      await inScene(page, "Ai2D", async () => {
        const before = await squareColours(page);
        await tapObject(page, "e2");
        await framesPass(page, 3);
        await tapObject(page, "e4");
        await waitForSquareChange(page, ["e4"], before, "the pawn did not arrive on e4");
        // Our move leaves black's half as it was; the reply (a book move may come within a
        // quarter of a second, before any later look) changes it.
        const blackSide = SQUARES.filter((square) => Number(square[1]) >= 5);
        await waitForSquareChange(page, blackSide, before, "the computer did not reply");
        await page.screenshot({ path: join(shots, `${device.name}-ai2d.png`) });
      });
    });

    test("Human3D: a pinch zooms the board", async () => {
      await inScene(page, "Human3D", async () => {
        const cdp = await context.newCDPSession(page);
        const { width, height } = device.viewport;
        const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
        const before = await page.screenshot();
        await touch("touchStart", [{ x: width / 2 - 30, y: height / 2, id: 1 }, { x: width / 2 + 30, y: height / 2, id: 2 }]);
        for (let step = 1; step <= 10; step++) {
          await touch("touchMove", [{ x: width / 2 - 30 - 10 * step, y: height / 2, id: 1 },
                                    { x: width / 2 + 30 + 10 * step, y: height / 2, id: 2 }]);
          await framesPass(page, 1);
        }
        await touch("touchEnd", []);
        await framesPass(page, 10);
        const afterPinch = await page.screenshot({ path: join(shots, `${device.name}-human3d-pinched.png`) });
        assert.notDeepEqual(afterPinch, before, "the view did not change under the pinch");
      });
    });
  });
}

describe("on a phone, between visits", () => {
  const device = DEVICES[0];
  const opened = pageOn(device);
  let page;
  let context;
  beforeEach(() => ({ page, context } = opened));

  const saved = (page) =>
    page.waitForFunction(() => Module.quillmateStorage && !Module.quillmateStorage.busy(), null, { timeout: 30000 });

  test("a hidden page pauses the game and its sound, and showing it again resumes them", async () => {
    const paused = () => ask(page, "quillmate_paused", "number");
    const sound = () => page.evaluate(() => AL.currentCtx.audioCtx.state);
    const setHidden = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await page.touchscreen.tap(2, 2);  // a gesture, so the sound may run
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running", null, { timeout: 10000 });
    assert.equal(await paused(), 0);
    await setHidden(true);
    assert.equal(await paused(), 1, "the game was not told at once that the page is hidden");
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "suspended", null, { timeout: 10000 });
    await setHidden(false);
    await framesPass(page, 2);
    assert.equal(await paused(), 0);
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running", null, { timeout: 10000 });
    assert.equal(await sound(), "running");
  });

  test("the computer thinks on a worker while the page keeps drawing", async () => {
    // A middle game without book moves: the game's settings think for a second.
    const fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 9";
    // Frame intervals, from the page's own animation frames, until `stop()` says so.
    const intervals = (stop) => page.evaluate((stop) => new Promise((done) => {
      const seen = [];
      let last = performance.now();
      const startFrames = Module.ccall("quillmate_frames", "number", [], []);
      const tick = () => {
        const now = performance.now();
        seen.push(now - last);
        last = now;
        const result = new Function("seen", stop)(seen);
        if (result) done({ result, seen, frames: Module.ccall("quillmate_frames", "number", [], []) - startFrames });
        else requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    }), stop);
    const summary = (seen) => {
      const sorted = [...seen].sort((a, b) => a - b);
      const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
      return `median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms, worst ${sorted[sorted.length - 1].toFixed(1)} ms`;
    };
    const idle = await intervals("return seen.length >= 40");
    figure(`${device.name}: 40 frames of the menu with nothing thinking: ${summary(idle.seen)}`);
    const measured = intervals('return Module.ccall("quillmate_thought", "string", [], [])');
    await ask(page, "quillmate_think", null, ["string", "number"], [fen, 1000]);
    const { result: answer, seen, frames: drawn } = await measured;
    const [move, depth, positions] = answer.split(" ");
    assert.match(move, /^[a-h][1-8][a-h][1-8][qrbn]?$/);
    // A search on the page's own thread would hold every frame until it ended.
    assert.ok(drawn >= 3, `only ${drawn} frames were drawn while the computer thought`);
    figure(`${device.name}: while the computer thought for 1000 ms: ${drawn} frames, ${summary(seen)} ` +
           `(answer ${move}, depth ${depth}, ${positions} positions evaluated)`);
  });

  test("a changed preference and RandomNumbers.txt are kept over a reload", async () => {
    assert.deepEqual(await page.evaluate(() => window.quillmate.log.filter((line) => /could not be/.test(line))), []);
    const stamp = `kept ${Date.now()}`;
    await ask(page, "quillmate_set_preference", null, ["string", "string"], ["browserTest", stamp]);
    await saved(page);
    await page.reload();
    await firstFrame(page);
    assert.equal(await ask(page, "quillmate_preference", "string", ["string"], ["browserTest"]), stamp);
    const numbers = await page.evaluate(() => Module.FS.analyzePath("/data/RandomNumbers.txt").exists);
    assert.ok(numbers, "RandomNumbers.txt, written when the computer first thought, is still there");
  });

  test("a second visit works offline from the service worker's copy", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker claims the page it was installed from.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    await context.setOffline(true);
    try {
      await page.reload();
      await firstFrame(page);
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      assert.ok(near(await pixelAt(page, { x: 4, y: 4 }), MENU_BACKDROP));
      await page.screenshot({ path: join(shots, `${device.name}-offline.png`) });
    } finally {
      await context.setOffline(false);
    }
  });
});
