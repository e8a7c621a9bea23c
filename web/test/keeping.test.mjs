// A game in the browser is kept as on the desktop: the page is killed mid-move (its renderer
// crashed, so no pagehide reaches it) while the computer thinks, and the next visit's menu
// offers the game, whose Continue goes back to the last saved move or the one before (or the
// computer's answer, when it came and was saved before the page died), with the clocks as saved.
//
// The archive's page imports a PGN file picked in the browser, and keeps its games in the
// browser's database across a reload.
//
//   node --test web/test/   (after scripts/web --build; QUILLMATE_WEB_SITE names another site)
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { after, before, describe, test } from "node:test";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { addressOf, DEVICES, firstFrame, framesPass, launchBrowser, newContext, open, tapMove, tapObject, textOf, waitForGame,
         waitForObject, waitForScene } from "../driver.mjs";
import { serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.QUILLMATE_WEB_SITE || join(here, "../../build/web"));
const shots = resolve(join(site, "../web-test"));
mkdirSync(shots, { recursive: true });

const [PHONE] = DEVICES;

let server;
let browser;
let address;

before(async () => {
  server = await serve(site, { port: 0 });
  await server.warmed;
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await new Promise((done) => (server ? server.close(done) : done()));
});

// The 64 squares of a FEN's placement, a8 first, "." for an empty one.
const squaresOf = (fen) => fen.split(" ")[0].replace(/\d/g, (n) => ".".repeat(Number(n))).replace(/\//g, "");
// Whether `later` is `fen` after one move of black's: the computer may answer, and its answer be
// saved, between the last look at the page and its end.
const blackAnswered = (fen, later) => {
  const [before, after] = [squaresOf(fen), squaresOf(later)];
  const whiteStays = [...before].every((piece, i) => (piece >= "A" && piece <= "Z") === (after[i] >= "A" && after[i] <= "Z"));
  return fen.split(" ")[1] === "b" && later.split(" ")[1] === "w" && whiteStays && before !== after;
};

const gameOf = (page) => page.evaluate(() => Module.ccall("quillmate_game", "string", [], []).split("\n"));

describe("keeping a game", () => {
  test("a page killed while the computer thinks comes back where it was", async () => {
    const context = await newContext(browser, PHONE);
    try {
      const page = await open(context, addressOf(address, "Ai2D", { clock: "" }));
      await framesPass(page, 5);
      await tapMove(page, "e2", "e4");
      const [afterMove] = await gameOf(page);
      // The save went to the browser's database with the move: the renderer is killed, so the
      // page hears no pagehide and gets no later turn.
      await page.waitForFunction(() => !Module.quillmateStorage.busy(), null, { timeout: 10000 });
      const [fen, , turn, clocks] = await gameOf(page);
      const session = await context.newCDPSession(page);
      const crashed = new Promise((done) => page.once("crash", done));
      session.send("Page.crash").catch(() => {});  // answered by no one: the page is gone
      await crashed;
      await page.close().catch(() => {});

      const again = await open(context, addressOf(address, "0"));
      await waitForObject(again, "ContinueBtn");
      assert.equal(await textOf(again, "Opponent"), "Against Computer (Standard)");
      await again.screenshot({ path: join(shots, `${PHONE.name}-continue.png`) });
      await tapObject(again, "ContinueBtn");
      await waitForScene(again, "Ai2D");
      await framesPass(again, 5);
      const [resumed, , , resumedClocks] = await gameOf(again);
      assert.ok(resumed === fen || resumed === afterMove || blackAnswered(fen, resumed),
                `came back at ${resumed}, not ${fen}, ${afterMove} nor black's answer`);
      const seconds = (text) => text.split(" ").map(Number);
      const [white] = seconds(resumedClocks);
      assert.ok(Math.abs(white - seconds(clocks)[0]) <= 1, `white's clock came back as ${white}, was ${clocks}`);
      if (turn === "computer") await waitForGame(again, `turn === "player"`, "the computer did not think again");
      await again.screenshot({ path: join(shots, `${PHONE.name}-continued.png`) });
    } finally {
      await context.close();
    }
  });

  test("a PGN file picked on the archive's page is imported, and the games are there after a reload", async () => {
    const context = await newContext(browser, PHONE);
    try {
      const page = await open(context, addressOf(address, "Archive"));
      await waitForObject(page, "OpenPgnFile");
      const games = "[White \"Ann\"]\n[Black \"Bob\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n\n" +
                    "[White \"Cy\"]\n[Black \"Di\"]\n\n1. e4 e5 2. Ke3 *\n\n" +
                    "[White \"Ed\"]\n[Black \"Flo\"]\n\n1. d4 d5 1/2-1/2\n";
      const [chooser] = await Promise.all([page.waitForEvent("filechooser"), tapObject(page, "OpenPgnFile")]);
      await chooser.setFiles({ name: "games.pgn", mimeType: "application/x-chess-pgn", buffer: Buffer.from(games) });
      await waitForObject(page, "Question");
      const report = await textOf(page, "Question");
      assert.ok(report.startsWith("Imported 2 games.\n1 was not imported:\nGame 2 (Cy \u2013 Di): "), report);
      await page.screenshot({ path: join(shots, `${PHONE.name}-archive-imported.png`) });
      await tapObject(page, "Yes");
      await page.waitForFunction(() => !Module.quillmateStorage.busy(), null, { timeout: 10000 });
      assert.equal(await textOf(page, "Count"), "2 games, the newest first");

      await page.reload();
      await firstFrame(page);
      await waitForObject(page, "Count");
      assert.equal(await textOf(page, "Count"), "2 games, the newest first", "the imported games were not kept");
      await page.screenshot({ path: join(shots, `${PHONE.name}-archive.png`) });
    } finally {
      await context.close();
    }
  });
});
