// The page around the game, as a phone's player meets it: what the log costs, a graphics
// context the browser takes back, one download on a first visit, Back, the storage the browser
// keeps, sharing, what the page says to people and screen readers, and a new version deployed
// while the game is open. Each runs in a fresh browser context of an emulated phone.
//
//   node --test web/test/   (after scripts/web --build; QUILLMATE_WEB_SITE names another site)
import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { after, before, describe, test } from "node:test";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { writeServiceWorker } from "../assemble.mjs";
import { addressOf, DEVICES, firstFrame, framesPass, launchBrowser, near, newContext, open, pixelAt, pointOf, tapMove,
         tapObject, waitForGame, waitForObject, waitForScene } from "../driver.mjs";
import { serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.QUILLMATE_WEB_SITE || join(here, "../../build/web"));
const shots = resolve(join(site, "../web-test"));
mkdirSync(shots, { recursive: true });

const [PHONE] = DEVICES;
const MENU_BACKDROP = [15, 23, 23];

let server;
let browser;
let address;
const answers = [];

before(async () => {
  server = await serve(site, { port: 0, onAnswer: (answer) => answers.push(answer) });
  await server.warmed;
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await new Promise((done) => (server ? server.close(done) : done()));
});

// A fresh phone (its own storage, cache and service worker), closed after `body(context)`.
async function onAFreshPhone(body, options = {}) {
  const context = await newContext(browser, PHONE, options);
  try {
    await body(context);
  } finally {
    await context.close();
  }
}

// What the console got, by level, from now on.
function consoleOf(page) {
  const seen = { log: [], warning: [], error: [] };
  page.on("console", (message) => seen[message.type()]?.push(message.text()));
  return seen;
}

const statusText = (page) => page.locator("#status").evaluate((line) => (line.style.display === "none" ? "" : line.textContent));

describe("the log", () => {
  test("a computer move in an ending of promotions logs only what a player needs, and the page keeps a short ring", async () => {
    await onAFreshPhone(async (context) => {
      const page = await context.newPage();
      const heard = consoleOf(page);
      await page.goto(addressOf(address, "Ai2D", { fen: "4k3/PPP5/8/8/3K4/8/5ppp/8 w - - 0 1" }));
      await firstFrame(page);
      await framesPass(page, 5);
      await tapMove(page, "d4", "d5");
      await waitForGame(page, `turn === "player" && fen.split(" ")[1] === "w"`, "the computer did not reply");
      const kept = await page.evaluate(() => window.quillmate.log);
      assert.ok(kept.every((line) => /^(warning|error): /.test(line)), `debug lines were kept: ${kept.slice(0, 3).join(" | ")}`);
      assert.ok(heard.log.length < 20, `${heard.log.length} debug lines reached the console`);
      // Asked for, every line comes, and the page still keeps only its last ones.
      await page.goto(addressOf(address, "Perft", { log: "all" }));
      await firstFrame(page);
      await page.keyboard.press("Space");
      await page.waitForFunction(() => window.quillmate.log.some((line) => /^Num nodes: 197281/.test(line)), null,
                                 { timeout: 120000 });
      const ring = await page.evaluate(() => window.quillmate.log.length);
      assert.ok(ring <= 500, `the page kept ${ring} lines`);
    });
  });
});

describe("a lost graphics context", () => {
  test("the page says so while it is lost, and the same picture comes back with the context", async () => {
    await onAFreshPhone(async (context) => {
      const page = await open(context, addressOf(address, "MenuScene"));
      await framesPass(page, 10);
      const loseContext = () => page.evaluate(() => {
        window.quillmateLoser = document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context");
        window.quillmateLoser.loseContext();
      });
      await loseContext();
      await page.waitForFunction(() => /picture was lost/.test(document.getElementById("status").textContent), null,
                                 { timeout: 10000 });
      await framesPass(page, 5);  // the game goes on underneath
      await page.screenshot({ path: join(shots, `${PHONE.name}-context-lost.png`) });
      await page.evaluate(() => window.quillmateLoser.restoreContext());
      await page.waitForFunction(() => document.getElementById("status").style.display === "none", null, { timeout: 10000 });
      await framesPass(page, 5);
      assert.ok(near(await pixelAt(page, { x: 4, y: 4 }), MENU_BACKDROP), "the menu is drawn again");
      // Its text and pictures too: the settings open and are drawn.
      await tapObject(page, "SettingBtn");
      await waitForObject(page, "SettingClose");
      await framesPass(page, 5);
      await page.screenshot({ path: join(shots, `${PHONE.name}-context-restored.png`) });
      assert.equal(await statusText(page), "");
    });
  });
});

describe("a first visit", () => {
  test("downloads every file of the game once: the service worker keeps what the page fetched", async () => {
    await onAFreshPhone(async (context) => {
      answers.length = 0;
      // A link slow enough that the page is still fetching when a worker would start.
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.emulateNetworkConditions",
                     { offline: false, latency: 40, downloadThroughput: (8 * 1024 * 1024) / 8, uploadThroughput: -1 });
      await page.goto(address);
      await firstFrame(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length > 0 && (await (await caches.open(names[0])).keys()).length >= 10;
      }, null, { timeout: 60000, polling: 200 });
      const sent = {};
      for (const { path, status, bytes } of answers)
        if (status === 200) sent[path.split("?")[0]] = [...(sent[path.split("?")[0]] || []), bytes];
      for (const file of ["/quillmate.wasm", "/quillmate.data", "/quillmate.js", "/quillmate.worker.js"])
        assert.equal(sent[file]?.length, 1, `${file} was sent ${sent[file]?.length ?? 0} times`);
      const total = Object.values(sent).flat().reduce((a, b) => a + b, 0);
      console.log(`figure: a first visit sent ${(total / 1024).toFixed(0)} KB in ${Object.keys(sent).length} files`);
    });
  });
});

describe("Back", () => {
  test("in a game it opens the pause panel and stays; on the menu it asks first", async () => {
    await onAFreshPhone(async (context) => {
      const page = await context.newPage();
      await page.goto("about:blank");
      await page.goto(addressOf(address, "Human2D"));
      await firstFrame(page);
      await framesPass(page, 5);
      await tapMove(page, "e2", "e4");  // the first tap also lets the page keep Back
      await page.goBack();
      await waitForObject(page, "Resume");
      assert.match(page.url(), /scene=Human2D/);
      await page.screenshot({ path: join(shots, `${PHONE.name}-back-in-game.png`) });
      // Back to the menu from the panel (a game in progress asks first), then Back again: the
      // page asks.
      await tapObject(page, "Back to menu");
      await waitForObject(page, "Yes");
      await tapObject(page, "Yes");
      await waitForScene(page, "MenuScene");
      await framesPass(page, 5);
      await page.goBack();
      await page.locator("#leave").waitFor({ state: "visible", timeout: 10000 });
      await page.screenshot({ path: join(shots, `${PHONE.name}-back-on-menu.png`) });
      await page.locator("#leave-stay").click();
      assert.ok(await page.locator("#leave").isHidden());
      assert.match(page.url(), /127\.0\.0\.1/);
      await page.goBack();
      await page.locator("#leave-go").click();
      await page.waitForURL("about:blank", { timeout: 10000 });
    });
  });
});

describe("the storage the browser keeps", () => {
  test("asks to be kept once the player has something to lose, and saves again after the site's data is deleted", async () => {
    await onAFreshPhone(async (context) => {
      const page = await open(context, address);
      const heard = consoleOf(page);
      const storage = () => page.evaluate(() => ({ asked: Module.quillmateStorage.asked, busy: Module.quillmateStorage.busy() }));
      const settled = () => page.waitForFunction(() => !Module.quillmateStorage.busy(), null, { timeout: 30000 });
      await settled();
      assert.equal((await storage()).asked, false, "asked before there was anything to keep");
      // A game of the archive, as the game writes it.
      await page.evaluate(() => Module.FS.writeFile("/data/kept-game.pgn", "1. e4 e5 *\n"));
      await settled();
      await page.waitForFunction(() => Module.quillmateStorage.asked, null, { timeout: 10000 });
      // The site's data deleted under the running page, then another save.
      const cdp = await context.newCDPSession(page);
      await cdp.send("Storage.clearDataForOrigin", { origin: address.replace(/\/$/, ""), storageTypes: "indexeddb" });
      await cdp.detach();
      await page.evaluate(() => Module.FS.writeFile("/data/kept-game.pgn", "1. d4 d5 *\n"));
      await settled();
      await page.evaluate(() => Module.FS.writeFile("/data/second.pgn", "1. c4 *\n"));
      await settled();
      assert.deepEqual(heard.warning.filter((line) => /could not be saved|in flight/.test(line)), []);
      await page.reload();
      await firstFrame(page);
      assert.equal(await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/data/kept-game.pgn"))), "1. d4 d5 *\n");
      assert.ok(await page.evaluate(() => Module.FS.analyzePath("/data/second.pgn").exists));
      assert.deepEqual(heard.warning.filter((line) => /in flight/.test(line)), [], "two syncs ran at once after the reload");
      // The settings say where the games are and whether the browser keeps them.
      await tapObject(page, "SettingBtn");
      await page.waitForFunction(() => /^Saved in this browser: [\d.]+ MB of [\d.]+ [MG]B\. (Kept for good|The browser may clear it)/
                                   .test(Module.ccall("quillmate_text", "string", ["string"], ["StorageLine"])), null,
                                 { timeout: 10000 });
      await page.screenshot({ path: join(shots, `${PHONE.name}-settings-storage.png`) });
    });
  });
});

describe("sharing", () => {
  // A share sheet as a phone's browser has one (run in the page): it needs the tap's user
  // activation, and it may refuse.
  const shareSheet = (refuses) => {
    window.quillmateShares = [];
    navigator.share = (data) => {
      const active = navigator.userActivation.isActive;
      window.quillmateShares.push({ text: data.text, active });
      if (!active) return Promise.reject(new DOMException("no user activation", "NotAllowedError"));
      return window.quillmateRefuse ? Promise.reject(new DOMException("refused", "NotAllowedError")) : Promise.resolve();
    };
    window.quillmateRefuse = refuses;
  };

  test("Share as the first tap of a visit shares, and the full screen waits for a later tap", async () => {
    await onAFreshPhone(async (context) => {
      await context.addInitScript(shareSheet, false);
      const page = await open(context, address);
      await tapObject(page, "ShareBtn");
      await page.waitForFunction(() => window.quillmateShares.length === 1, null, { timeout: 10000 });
      const [shared] = await page.evaluate(() => window.quillmateShares);
      assert.ok(shared.active, "the share came without the tap's activation");
      assert.match(shared.text, /^Quillmate: /);
      assert.equal(await page.evaluate(() => document.fullscreenElement), null);
      await tapObject(page, "RulesBtn");
      await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10000 });
    });
  });

  test("a game is shared from its pause panel: the game's PGN, within the tap's activation", async () => {
    await onAFreshPhone(async (context) => {
      await context.addInitScript(shareSheet, false);
      const page = await context.newPage();
      await page.goto(addressOf(address, "Human2D"));
      await firstFrame(page);
      await framesPass(page, 5);
      await tapMove(page, "e2", "e4");
      await tapObject(page, "Pause");
      await waitForObject(page, "Share");
      await tapObject(page, "Share");
      await page.waitForFunction(() => window.quillmateShares.length === 1, null, { timeout: 10000 });
      const [shared] = await page.evaluate(() => window.quillmateShares);
      assert.ok(shared.active, "the share came without the tap's activation");
      assert.match(shared.text, /\[White "Player 1"\]/);
      assert.match(shared.text, /1\. e4 \*/);
      await waitForObject(page, "Resume");  // the pause panel is back
      await page.screenshot({ path: join(shots, `${PHONE.name}-game-shared.png`) });
    });
  });

  const withoutShareSheet = () => { delete Navigator.prototype.share; };
  for (const [how, setUp, arg] of [["a refused share", shareSheet, true], ["a browser without a share sheet", withoutShareSheet]]) {
    test(`${how} copies the text and says so`, async () => {
      await onAFreshPhone(async (context) => {
        await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: address });
        await context.addInitScript(setUp, arg);
        const page = await open(context, address);
        await tapObject(page, "ShareBtn");
        await page.locator("#said").waitFor({ state: "visible", timeout: 10000 });
        assert.match(await page.locator("#said").textContent(), /text is copied/);
        assert.match(await page.evaluate(() => navigator.clipboard.readText()), /^Quillmate: /);
        if (await pointOf(page, "SharePanel")) {
          // The panel's text reads on a phone: at least 12 CSS pixels.
          for (const name of ["Subject", "Text", "Status"]) {
            const size = await page.evaluate((name) => Module.ccall("quillmate_text_pixels", "number", ["string"], [name]) /
                                                       window.devicePixelRatio, name);
            assert.ok(size >= 12, `${name} is drawn at ${size.toFixed(1)} CSS pixels`);
          }
        }
        await page.screenshot({ path: join(shots, `${PHONE.name}-share-copied-${how.split(" ").pop()}.png`) });
      });
    });
  }
});

describe("the page speaks to people", () => {
  test("zoom is allowed, the canvas has a name, and a screen reader hears each move and the result", async () => {
    await onAFreshPhone(async (context) => {
      const page = await open(context, addressOf(address, "Human2D", { fen: "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2" }));
      const viewport = await page.locator('meta[name="viewport"]').getAttribute("content");
      assert.doesNotMatch(viewport, /user-scalable=no|maximum-scale/);
      assert.equal(await page.locator("#canvas").getAttribute("aria-label"), "Quillmate chess game");
      assert.equal(await page.locator("#spoken").getAttribute("aria-live"), "polite");
      const spoken = () => page.locator("#spoken").textContent();
      await framesPass(page, 5);
      await tapMove(page, "g2", "g4");
      await page.waitForFunction(() => document.getElementById("spoken").textContent === "White: pawn to g4", null,
                                 { timeout: 10000 }).catch(async () => assert.fail(`the region said "${await spoken()}"`));
      await tapMove(page, "d8", "h4");
      await page.waitForFunction(() => /^Checkmate: Black wins$/.test(document.getElementById("spoken").textContent), null,
                                 { timeout: 10000 }).catch(async () => assert.fail(`the region said "${await spoken()}"`));
    });
  });
});

describe("a new version deployed while the game is open", () => {
  test('the page says "A new version is ready", and its button reloads into it', async () => {
    const copy = mkdtempSync(join(tmpdir(), "quillmate-deploy-"));
    cpSync(site, copy, { recursive: true });
    const second = await serve(copy, { port: 0 });
    const secondAddress = `http://127.0.0.1:${second.address().port}/`;
    try {
      await onAFreshPhone(async (context) => {
        const page = await open(context, secondAddress);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
        // The new build: a changed page, and so a new worker.
        const html = readFileSync(join(copy, "index.html"), "utf8");
        writeFileSync(join(copy, "index.html"), html.replace("<head>", '<head>\n<meta name="deployed" content="second">'));
        writeServiceWorker(copy);
        await page.reload();
        await firstFrame(page);
        await page.locator("#update").waitFor({ state: "visible", timeout: 30000 });
        assert.match(await page.locator("#update").textContent(), /A new version is ready/);
        await page.screenshot({ path: join(shots, `${PHONE.name}-new-version.png`) });
        await Promise.all([page.waitForEvent("load", { timeout: 30000 }), page.locator("#update-now").click()]);
        await firstFrame(page);
        assert.equal(await page.locator('meta[name="deployed"]').getAttribute("content"), "second");
      });
    } finally {
      await new Promise((done) => second.close(done));
      rmSync(copy, { recursive: true, force: true });
    }
  });
});

describe("a hidden page during a game", () => {
  test("shows no app-open ad when the player comes back; pagehide and pageshow reach the game", async () => {
    await onAFreshPhone(async (context) => {
      const page = await open(context, addressOf(address, "Human2D", { log: "all" }));
      await page.touchscreen.tap(2, 2);
      await page.waitForFunction(() => window.quillmate.log.some((line) => line.startsWith("App open ad loaded")), null,
                                 { timeout: 30000 });
      const setHidden = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
      await setHidden(true);
      await setHidden(false);
      await framesPass(page, 60);
      assert.equal(await page.evaluate(() => Module.ccall("quillmate_screen_point", "string", ["string"], ["FullScreenAd app-open"])), "");
      assert.ok(await page.evaluate(() => window.quillmate.log.some((line) => /App State changed to : Foreground/.test(line))));
      // A page being left (or put in the back-forward cache) tells the game at once, and the data
      // folder's write-out starts in the same turn: the page may get no other.
      const paused = () => page.evaluate(() => Module.ccall("quillmate_paused", "number", [], []));
      const writing = await page.evaluate(() => {
        Module.FS.writeFile("/data/left-behind.txt", "kept");
        window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true }));
        return Module.quillmateStorage.running;
      });
      assert.equal(await paused(), 1, "the game did not hear of the page being left");
      assert.ok(writing, "the write-out waited for a later turn");
      await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pageshow", { persisted: true })));
      await framesPass(page, 2);
      assert.equal(await paused(), 0);
    });
  });
});

describe("small things on the board", () => {
  test("a promotion from a game started at a position puts the opening card away, and a selection keeps the last move marked", async () => {
    await onAFreshPhone(async (context) => {
      const page = await open(context, addressOf(address, "Human2D", { fen: "8/4P1k1/8/8/8/8/6K1/8 w - - 0 1" }));
      await framesPass(page, 5);
      assert.ok(await pointOf(page, "Move First"), "the opening card is up");
      await tapObject(page, "e7");
      await waitForGame(page, `selected === "e7"`, "the pawn was not selected");
      await tapObject(page, "e8");
      await page.waitForFunction(() => Module.ccall("quillmate_screen_point", "string", ["string"], ["Move First"]) === "",
                                 null, { timeout: 5000 })
        .catch(() => assert.fail("the opening card stayed under the promotion card"));
      await page.screenshot({ path: join(shots, `${PHONE.name}-promotion-from-position.png`) });

      await page.goto(addressOf(address, "Human2D"));
      await firstFrame(page);
      await framesPass(page, 5);
      await tapMove(page, "e2", "e4");
      await framesPass(page, 30);  // the slide is over
      const e2 = await pointOf(page, "e2");
      const marked = await pixelAt(page, e2);
      await tapObject(page, "e7");
      await waitForGame(page, `selected === "e7"`, "the black pawn was not selected");
      await framesPass(page, 3);
      assert.ok(near(await pixelAt(page, e2), marked, 10), "the last move's mark went with the selection");
    });
  });
});

describe("a game on a phone", () => {
  test("goes through a lost context, a hidden tab (both clocks stand), Back and a reload without losing anything",
       async () => {
    await onAFreshPhone(async (context) => {
      const page = await open(context, addressOf(address, "Ai2D", { clock: "" }));
      await framesPass(page, 5);
      await tapMove(page, "e2", "e4");
      await waitForGame(page, `turn === "player" && fen.split(" ")[1] === "w"`, "the computer did not reply");
      const position = () => page.evaluate(() => Module.ccall("quillmate_game", "string", [], []).split("\n")[0]);
      const fen = await position();
      // The graphics context taken and given back.
      await page.evaluate(() => {
        window.quillmateLoser = document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context");
        window.quillmateLoser.loseContext();
      });
      await page.waitForFunction(() => /picture was lost/.test(document.getElementById("status").textContent), null, { timeout: 10000 });
      await page.evaluate(() => window.quillmateLoser.restoreContext());
      await page.waitForFunction(() => document.getElementById("status").style.display === "none", null, { timeout: 10000 });
      await framesPass(page, 5);
      assert.equal(await position(), fen);
      await page.screenshot({ path: join(shots, `${PHONE.name}-journey-restored.png`) });
      // A hidden tab, then back.
      const setHidden = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
      const clocks = () => page.evaluate(() => Module.ccall("quillmate_game", "string", [], []).split("\n")[3]);
      await setHidden(true);
      assert.equal(await page.evaluate(() => Module.ccall("quillmate_paused", "number", [], [])), 1);
      const hiddenAt = await clocks();
      await framesPass(page, 60);  // a real hidden page gets no frames; these would run the clock
      assert.equal(await clocks(), hiddenAt, "a clock ran while the page was hidden");
      await setHidden(false);
      await framesPass(page, 10);
      assert.equal(await position(), fen);
      // Back: the pause panel, and the game resumes where it was.
      await page.goBack();
      await waitForObject(page, "Resume");
      await page.screenshot({ path: join(shots, `${PHONE.name}-journey-back.png`) });
      await tapObject(page, "Resume");
      await framesPass(page, 5);
      assert.equal(await position(), fen);
      await tapMove(page, "d2", "d4");
      await waitForGame(page, `turn === "player" && fen.split(" ")[1] === "w"`, "the game did not go on");
      await page.screenshot({ path: join(shots, `${PHONE.name}-journey-after.png`) });

      // Left for the menu's address, then reloaded: each time the menu offers the game, and
      // Continue goes back to it where it was, white's clock (running while the player thinks)
      // within a second of where it stood as the page went, black's as it was.
      const game = async () => {
        const [fenNow, , , clockText] =
          await page.evaluate(() => Module.ccall("quillmate_game", "string", [], []).split("\n"));
        const [white, black] = clockText.split(" ").map(Number);
        return { fen: fenNow, white, black };
      };
      for (const leave of [() => page.goto(addressOf(address, "0")), () => page.reload()]) {
        const before = await game();
        const leftAt = Date.now();
        await leave();
        await firstFrame(page);
        await waitForObject(page, "ContinueBtn");
        await tapObject(page, "ContinueBtn");
        await waitForScene(page, "Ai2D");
        await framesPass(page, 5);
        const after = await game();
        const away = (Date.now() - leftAt) / 1000;  // at most: the time closed is not counted
        assert.equal(after.fen, before.fen, "the game came back at another position");
        assert.ok(Math.abs(after.black - before.black) < 0.05, `black's clock came back at ${after.black}, was ${before.black}`);
        assert.ok(after.white <= before.white + 0.05 && after.white >= before.white - away - 1,
                  `white's clock came back at ${after.white}, was ${before.white} with ${away} s away`);
      }
      await page.screenshot({ path: join(shots, `${PHONE.name}-journey-reloaded.png`) });
    });
  });
});
