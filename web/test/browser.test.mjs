// The browser build played as a person would, in Debian's chromium (headless, WebGL 2 on
// SwiftShader) driven by playwright-core: on an emulated phone in portrait and landscape and
// on a tablet. What is drawn is read from the last frame's pixels, and what the game did from
// the page's test queries (the scene, the position, the selected square, whose turn it is).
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
import { addressOf, ask, DEVICES, firstFrame, framesPass, frameIntervals, gameOf, launchBrowser, near, newContext, open,
         pieceOn, pixelAt, pixelsAt, pointOf, sceneOf, summary, tapMove, tapObject, textOf, waitForGame, waitForObject,
         waitForScene } from "../driver.mjs";
import { serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.QUILLMATE_WEB_SITE || join(here, "../../build/web"));
const shots = resolve(join(site, "../web-test"));
mkdirSync(shots, { recursive: true });

const [PHONE, , TABLET] = DEVICES;

// The menu's backdrop at the corners of the screen (its baize falls off to this colour there).
const MENU_BACKDROP = [15, 23, 23];

// A middle game that no book knows, white to move: the computer's reply is a real search.
const MIDDLE_GAME = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 9";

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
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await new Promise((done) => (server ? server.close(done) : done()));
  writeFileSync(join(shots, "figures.txt"), figures.join("\n") + "\n");
});

// Until the game's opening line ("… will move first.") has gone, so a picture shows the board.
const openingLineGone = (page) =>
  page.waitForFunction(() => Module.ccall("quillmate_screen_point", "string", ["string"], ["Move First"]) === "", null,
                       { timeout: 30000 });


// The page opened on another scene (as ?scene=NAME starts it, with the menu's choices that a
// game started directly gets), after its first frames.
async function goToScene(page, scene, options = {}) {
  await page.goto(addressOf(address, scene, options));
  delete page.squarePoints;
  await firstFrame(page);
  assert.equal(await sceneOf(page), scene);
  await framesPass(page, 10);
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

// Runs `fingers(touch)`, where touch(type, points) sends CDP touch points (in CSS pixels). The
// session is let go after: one left open keeps the page from seeing the network go offline.
async function withTouches(page, fingers) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await fingers((type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points }));
  } finally {
    await cdp.detach();
  }
}

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

// Until the 3D camera stands still (e2 and h8 where they were a few frames before).
async function cameraSettled(page) {
  for (let attempt = 0; attempt < 100; attempt++) {
    const before = [await pointOf(page, "e2"), await pointOf(page, "h8")];
    await framesPass(page, 4);
    const now = [await pointOf(page, "e2"), await pointOf(page, "h8")];
    if (now.every((point, i) => distance(point, before[i]) < 0.5)) return now;
  }
  assert.fail("the 3D camera never stood still");
}

// Timed alone, before any other page draws beside it (every open page renders on the same CPUs).
describe("a first visit", () => {
  for (const device of [PHONE, TABLET]) {
    test(`a first visit's first frame and first tap on a ${device.name}`, async () => {
      const fresh = await newContext(browser, device);
      try {
        const first = await open(fresh, address);
        await tapObject(first, "SettingBtn");
        await waitForObject(first, "SettingClose");
        const [firstFrameAt, answeredAt] = await first.evaluate(() => [window.quillmate.firstFrameAt, performance.now()]);
        figure(`${device.name}, a first visit, no other page open: first frame ${Math.round(firstFrameAt)} ms, first tap ` +
               `answered (the menu's settings open) ${Math.round(answeredAt)} ms after navigation`);
      } finally {
        await fresh.close();
      }
    });
  }
});

describe("a browser or a server the game cannot run with", () => {
  test("the page says what it needs instead of failing while it starts", async () => {
    const context = await newContext(browser, PHONE);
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
      const said = await page.locator("#status").textContent();
      assert.match(said, /can't start from this address: its engine needs a page served with cross-origin isolation/);
      assert.match(said, /Open Quillmate in a current Chrome, Edge, Firefox or Safari, or update this browser/);
      assert.equal(await page.evaluate(() => typeof Module.ccall), "undefined", "the game was started anyway");
      await page.waitForLoadState("load");
      assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0,
                   "a service worker was registered for a game that cannot start");
    } finally {
      await context.close();
    }
  });

  test("without WebAssembly the page says what the player can do", async () => {
    const context = await newContext(browser, PHONE);
    try {
      const page = await context.newPage();
      await page.addInitScript(() => { delete window.WebAssembly; });
      await page.goto(address);
      await page.waitForFunction(() => window.quillmate && window.quillmate.failure, null, { timeout: 30000 });
      assert.match(await page.locator("#status").textContent(),
                   /can't run in this browser: it needs WebAssembly.*update this browser/);
    } finally {
      await context.close();
    }
  });

  test("without JavaScript the page says so in plain words", async () => {
    const context = await newContext(browser, PHONE, { javaScriptEnabled: false });
    try {
      const page = await context.newPage();
      await page.goto(address);
      assert.match(await page.locator("#no-script").innerText(), /Quillmate needs JavaScript to run/);
      assert.ok(await page.locator("#no-script").isVisible());
    } finally {
      await context.close();
    }
  });
});

for (const device of DEVICES) {
  describe(`on a ${device.name.replace("-", " in ")} (${device.viewport.width}x${device.viewport.height}, ` +
           `${device.deviceScaleFactor}x)`, () => {
    let context;
    let page;
    before(async () => {
      context = await newContext(browser, device);
      page = await open(context, address);
    });
    after(async () => context?.close());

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
      const { width, height } = device.viewport;
      await withTouches(page, async (touch) => {
        await touch("touchStart", [{ x: width / 2 - 20, y: height / 2, id: 1 }, { x: width / 2 + 20, y: height / 2, id: 2 }]);
        for (let step = 1; step <= 5; step++)
          await touch("touchMove", [{ x: width / 2 - 20 - 15 * step, y: height / 2 - 20 * step, id: 1 },
                                    { x: width / 2 + 20 + 15 * step, y: height / 2 - 20 * step, id: 2 }]);
        await touch("touchEnd", []);
      });
      await framesPass(page, 2);
      const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
      assert.deepEqual(view, { x: 0, y: 0, scale: 1 });
    });

    test("a game started with the menu's buttons (names typed on the on-screen and a hardware keyboard): the first tap " +
         "starts the sound, e2 then e4 moves the pawn", async () => {
      // Headless chromium lets pages play at once; a phone keeps the sound suspended until a
      // gesture, as here.
      await page.evaluate(() => AL.currentCtx.audioCtx.suspend());
      for (const choice of ["Unlimited first", "2D", "Two players not chosen"]) {
        await tapObject(page, choice);
        await framesPass(page, 2);
      }
      await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running", null, { timeout: 10000 });
      // The first gesture also took the page full screen.
      await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 10000 });
      await tapObject(page, "StartBtn");
      await waitForObject(page, "StartGame");
      const nameIs = (field, name) =>
        page.waitForFunction(([field, name]) => Module.ccall("quillmate_text", "string", ["string"], [field]) === name,
                             [field, name], { timeout: 10000 })
          .catch(async () => assert.equal(await textOf(page, field), name, `the name typed into ${field}`));
      // The first name on the phone's on-screen keyboard: the field's tap gives the page's
      // hidden input the focus (a phone shows its keyboard then), whose changes are typed;
      // like most phones' keyboards, this one writes "Am", then corrects the word to "Ann".
      await tapObject(page, "user1");
      await page.waitForFunction(() => document.activeElement && document.activeElement.tagName === "INPUT", null,
                                 { timeout: 10000 });
      await page.keyboard.insertText("Am");
      await nameIs("user1", "Am");
      await page.evaluate(() => {
        document.activeElement.value = "Ann";
        document.activeElement.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText", data: "Ann" }));
      });
      await nameIs("user1", "Ann");
      // The second on keys, as a hardware keyboard types (a key a frame: a press and its
      // release that come between two frames are split).
      await tapObject(page, "user2");
      await framesPass(page, 2);
      await page.keyboard.type("Bob");
      await nameIs("user2", "Bob");
      await page.screenshot({ path: join(shots, `${device.name}-players.png`) });
      const tappedAt = await page.evaluate(() => performance.now());
      await tapObject(page, "StartGame");
      await waitForScene(page, "Human2D");
      const answeredAt = await page.evaluate(() => performance.now());
      assert.notEqual(await page.evaluate(() => document.activeElement.tagName), "INPUT", "the keyboard stayed up in the game");
      figure(`${device.name}: "Start the game" answered (the game shown) ${Math.round(answeredAt - tappedAt)} ms after the tap`);
      delete page.squarePoints;
      await framesPass(page, 10);
      assert.equal(await textOf(page, "Player 1"), "Ann", "the HUD shows the name typed in the menu");

      const before = await squareColours(page);
      await tapMove(page, "e2", "e4");
      const { placement } = await gameOf(page);
      assert.equal(pieceOn(placement, "e4"), "P");
      assert.equal(pieceOn(placement, "e2"), "");
      await waitForSquareChange(page, ["e4"], before, "the pawn is not drawn on e4");
      await waitForSquareChange(page, ["e2"], before, "the pawn is still drawn on e2");
      await openingLineGone(page);
      await page.screenshot({ path: join(shots, `${device.name}-human2d.png`) });
    });

    test("Ai2D: after e2-e4 the computer replies", async () => {
      await goToScene(page, "Ai2D");
      const before = await squareColours(page);
      await tapMove(page, "e2", "e4");
      await waitForGame(page, `fen.split(" ")[1] === "w"`, "the computer did not reply");
      // Our move left black's half as it was; the reply changed it.
      const blackSide = SQUARES.filter((square) => Number(square[1]) >= 5);
      await waitForSquareChange(page, blackSide, before, "the computer's reply is not drawn");
      await framesPass(page, 20);
      await openingLineGone(page);
      await page.screenshot({ path: join(shots, `${device.name}-ai2d.png`) });
    });

    test("Ai2D: out of the book the computer searches on a worker while the page keeps drawing", async () => {
      await goToScene(page, "Ai2D", { fen: MIDDLE_GAME });
      await tapMove(page, "a2", "a3");
      await waitForGame(page, `turn === "computer"`, "the computer was not asked to move");
      const { seen, frames: drawn } = await frameIntervals(page,
        `return Module.ccall("quillmate_game", "string", [], []).split("\\n")[2] === "player"`);
      const { fen } = await gameOf(page);
      assert.equal(fen.split(" ")[1], "w", "the computer did not move");
      // A search on the page's own thread would hold every frame until it ended.
      assert.ok(drawn >= 3, `only ${drawn} frames were drawn while the computer thought`);
      figure(`${device.name}: frames while the computer thought (Ai2D, a middle game, ${seen.length} frames): ${summary(seen)}`);
    });

    test("Human3D: a pinch zooms, a one-finger drag from an empty square turns the camera and selects nothing, " +
         "a tap selects a piece", async () => {
      await goToScene(page, "Human3D");
      const { width, height } = device.viewport;
      let [e2, h8] = await cameraSettled(page);
      await openingLineGone(page);
      await page.screenshot({ path: join(shots, `${device.name}-human3d.png`) });

      const spanBefore = distance(await pointOf(page, "a1"), h8);
      await withTouches(page, async (touch) => {
        await touch("touchStart", [{ x: width / 2 - 30, y: height / 2, id: 1 }, { x: width / 2 + 30, y: height / 2, id: 2 }]);
        for (let step = 1; step <= 10; step++) {
          await touch("touchMove", [{ x: width / 2 - 30 - 8 * step, y: height / 2, id: 1 },
                                    { x: width / 2 + 30 + 8 * step, y: height / 2, id: 2 }]);
          await framesPass(page, 1);
        }
        await touch("touchEnd", []);
      });
      [e2, h8] = await cameraSettled(page);
      const spanAfter = distance(await pointOf(page, "a1"), h8);
      assert.ok(spanAfter > spanBefore * 1.05, `the board did not grow under the pinch (a1 to h8: ${spanBefore} → ${spanAfter})`);

      // A drag that starts on the empty e4 turns the camera round the board (one that starts on
      // a piece would carry the piece).
      const e4 = await pointOf(page, "e4");
      await withTouches(page, async (touch) => {
        // Another finger than the pinch's, which are lifted by now.
        await touch("touchStart", [{ x: e4.x, y: e4.y, id: 3 }]);
        await framesPass(page, 2);
        for (let step = 1; step <= 10; step++) {
          await touch("touchMove", [{ x: e4.x + 12 * step, y: e4.y, id: 3 }]);
          await framesPass(page, 1);
        }
        await touch("touchEnd", []);
      });
      const [turnedE2] = await cameraSettled(page);
      if (distance(turnedE2, e2) <= 10) {
        const log = await page.evaluate(() => window.quillmate.log.slice(-10));
        assert.fail(`the drag did not turn the camera (e2 at ${JSON.stringify(e2)}, then ${JSON.stringify(turnedE2)}; ` +
                    `the log's last lines: ${log.join(" | ")})`);
      }
      assert.equal((await gameOf(page)).selected, "-", "the drag selected a piece");
      await page.screenshot({ path: join(shots, `${device.name}-human3d-turned.png`) });

      await page.touchscreen.tap(turnedE2.x, turnedE2.y);
      await waitForGame(page, `selected === "e2"`, "the tap on the e2 pawn did not select it");
    });

    if (device === PHONE) phoneBetweenVisits(() => ({ context, page }));
  });
}

// On the phone, after its games: pause and resume, what is kept over a reload, and offline.
function phoneBetweenVisits(opened) {
  test("a hidden page pauses the game and its sound; back on it, the sound resumes and the app-open ad shows", async () => {
    const { page } = opened();
    await goToScene(page, "MenuScene", { log: "all" });
    const paused = () => ask(page, "quillmate_paused", "number");
    const setHidden = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await page.touchscreen.tap(2, 2);  // a gesture, so the sound may run
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running", null, { timeout: 10000 });
    await page.waitForFunction(() => window.quillmate.log.some((line) => line.startsWith("App open ad loaded")), null,
                               { timeout: 30000 });
    assert.equal(await paused(), 0);
    await setHidden(true);
    assert.equal(await paused(), 1, "the game was not told at once that the page is hidden");
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "suspended", null, { timeout: 10000 });
    await setHidden(false);
    await framesPass(page, 2);
    assert.equal(await paused(), 0);
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running", null, { timeout: 10000 });
    // Coming back to the app shows its app-open ad, which closes at once.
    await waitForObject(page, "FullScreenAd app-open");
    await page.screenshot({ path: join(shots, `${PHONE.name}-app-open-ad.png`) });
    await tapObject(page, "Close");
    await page.waitForFunction(() => Module.ccall("quillmate_screen_point", "string", ["string"], ["FullScreenAd app-open"]) === "",
                               null, { timeout: 10000 });
  });

  test("an ad watched in the shop is still counted after a reload, and RandomNumbers.txt is kept", async () => {
    const { page } = opened();
    assert.deepEqual(await page.evaluate(() => window.quillmate.log.filter((line) => /could not be/.test(line))), []);
    await tapObject(page, "shopBtn");
    await waitForObject(page, "rewardBtn");
    const [count, needed] = (await textOf(page, "rewardText")).split("/").map(Number);
    const watched = `${count + 1}/${needed}`;
    // The menu asks for its rewarded ad as it starts; a tap before it is ready shows a toast.
    for (let attempt = 0; !(await pointOf(page, "FullScreenAd rewarded")); attempt++) {
      assert.ok(attempt < 20, "the shop never showed a rewarded ad");
      await tapObject(page, "rewardBtn");
      await framesPass(page, 15);
    }
    // It can be closed once its countdown is over.
    await waitForObject(page, "Close");
    await page.screenshot({ path: join(shots, `${PHONE.name}-rewarded-ad.png`) });
    await tapObject(page, "Close");
    await page.waitForFunction((watched) => Module.ccall("quillmate_text", "string", ["string"], ["rewardText"]) === watched,
                               watched, { timeout: 30000 });
    await page.waitForFunction(() => Module.quillmateStorage && !Module.quillmateStorage.busy(), null, { timeout: 30000 });
    await page.reload();
    await firstFrame(page);
    await tapObject(page, "shopBtn");
    await waitForObject(page, "rewardBtn");
    assert.equal(await textOf(page, "rewardText"), watched, "the count was lost over the reload");
    const numbers = await page.evaluate(() => Module.FS.analyzePath("/data/RandomNumbers.txt").exists);
    assert.ok(numbers, "RandomNumbers.txt, written when the computer first thought, is still there");
  });

  test("a second visit works offline from the service worker's copy", async () => {
    const { context, page } = opened();
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker claims the page it was installed from.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    await context.setOffline(true);
    try {
      await page.reload();
      await firstFrame(page);
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      assert.ok(near(await pixelAt(page, { x: 4, y: 4 }), MENU_BACKDROP));
      await page.screenshot({ path: join(shots, `${PHONE.name}-offline.png`) });
    } finally {
      await context.setOffline(false);
    }
  });

  test("the rules core counts right in WebAssembly (the developer page's Perft)", async () => {
    const { page } = opened();
    await goToScene(page, "MenuScene", { log: "all" });
    await tapObject(page, "SettingBtn");
    await framesPass(page, 2);
    await tapObject(page, "Developer");
    await framesPass(page, 2);
    await tapObject(page, "Perft");
    await waitForScene(page, "Perft");
    const logged = (pattern) => page.waitForFunction((pattern) => window.quillmate.log.some((line) => new RegExp(pattern).test(line)),
                                                     pattern, { timeout: 120000 });
    await page.keyboard.press("Space");
    await logged("^Num nodes: 197281 at depth: 4");
    await tapObject(page, "Fast suite");
    await logged("^Suite passed");
    assert.ok(!(await page.evaluate(() => window.quillmate.log.some((line) => /Failed/.test(line)))));
  });
}
