// Driving the browser build in Debian's chromium (headless, WebGL 2 on SwiftShader) through
// playwright-core, as the browser test and the frame benchmark both do: the emulated devices,
// the page opened on a scene, the game's test queries (Module.ccall), taps on named objects,
// and the page's own frame intervals.
import { readdirSync, readFileSync } from "node:fs";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";

// Linux counts processor time in ticks of 1/100 s.
const CLOCK_TICKS = 100;

export const DEVICES = [
  { name: "phone-portrait", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { name: "phone-landscape", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 },
  { name: "tablet", viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
];

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.QUILLMATE_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
}

// `more` adds to (or changes) the context's options.
export function newContext(browser, device, more = {}) {
  return browser.newContext({ viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor,
                              isMobile: true, hasTouch: true, ...more });
}

// The page's address for a scene and the desktop game's other options ({ fen: "…" }).
export function addressOf(site, scene = "0", options = {}) {
  const query = new URLSearchParams({ scene, ...options });
  return `${site}?${query}`;
}

// Until the page shows its first frame; a failure shown on the page throws.
export async function firstFrame(page, errors = []) {
  await page.waitForFunction(() => window.quillmate && (window.quillmate.firstFrameAt !== null || window.quillmate.failure),
                             null, { timeout: 60000 });
  const failure = await page.evaluate(() => window.quillmate.failure);
  if (failure !== null) throw new Error(`the page failed: ${failure}\n${errors.join("\n")}`);
}

// A new page of the context on the address, after its first frame.
export async function open(context, address) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(address);
  await firstFrame(page, errors);
  return page;
}

export const ask = (page, name, returns, types = [], args = []) =>
  page.evaluate(([name, returns, types, args]) => Module.ccall(name, returns, types, args), [name, returns, types, args]);

export const frames = (page) => ask(page, "quillmate_frames", "number");
export const sceneOf = (page) => ask(page, "quillmate_scene", "string");

// Until `count` more frames are drawn.
export async function framesPass(page, count) {
  const target = (await frames(page)) + count;
  await page.waitForFunction((target) => Module.ccall("quillmate_frames", "number", [], []) >= target, target,
                             { timeout: 60000 });
}

// Where an object is on the page, in CSS pixels; null when the scene has no such object.
export async function pointOf(page, objectName) {
  const answer = await ask(page, "quillmate_screen_point", "string", ["string"], [objectName]);
  if (!answer) return null;
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const [x, y] = answer.split(" ").map(Number);
  return { x: x / ratio, y: y / ratio };
}

export async function tapObject(page, objectName) {
  const point = await pointOf(page, objectName);
  if (!point) throw new Error(`"${objectName}" is not in scene ${await sceneOf(page)}`);
  await page.touchscreen.tap(point.x, point.y);
  return point;
}

export async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((name) => Module.ccall("quillmate_scene", "string", [], []) === name, name, { timeout });
}

// The intervals between the page's animation frames, in ms, from now until `stop(seen)` (the
// body of a function of the intervals so far, run in the page) returns something true; with
// what it returned and the game frames drawn meanwhile.
export function frameIntervals(page, stop) {
  return page.evaluate((stop) => new Promise((done) => {
    const seen = [];
    let last = performance.now();
    const startFrames = Module.ccall("quillmate_frames", "number", [], []);
    const until = new Function("seen", stop);
    const tick = () => {
      const now = performance.now();
      seen.push(now - last);
      last = now;
      const result = until(seen);
      if (result) done({ result, seen, frames: Module.ccall("quillmate_frames", "number", [], []) - startFrames });
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }), stop);
}

// "median …, 95th percentile …, worst …" of frame intervals.
export function summary(seen) {
  const sorted = [...seen].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
  return `median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms, worst ${sorted[sorted.length - 1].toFixed(1)} ms`;
}

// The processor time used so far by every process this one started (the browser and its own),
// in ms (Linux: from /proc). Frames are drawn in the browser's GPU process (SwiftShader) on many
// threads, so this counts the work a frame costs whatever else the machine runs, where frame
// intervals do not.
export function browserCpuMillis() {
  const stats = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      // pid (name) state ppid … utime stime: the fields after the name's closing parenthesis.
      const text = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = text.slice(text.lastIndexOf(")") + 2).split(" ");
      stats.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // it ended meanwhile
    }
  }
  const startedHere = (pid) => {
    for (let at = stats.get(pid)?.parent; at > 1 && stats.has(at); at = stats.get(at).parent) if (at === process.pid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, { ticks: used }] of stats) if (startedHere(pid)) ticks += used;
  return (ticks * 1000) / CLOCK_TICKS;
}

// What is on the screen and in the game.

// The last frame's colours at points given in CSS pixels, as [r, g, b] (null outside it).
export async function pixelsAt(page, points) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const asked = points.map((p) => `${Math.round(p.x * ratio)} ${Math.round(p.y * ratio)}`).join("\n");
  const answer = await ask(page, "quillmate_pixels", "string", ["string"], [asked]);
  return answer.trim().split("\n").map((word) => (word === "-" ? null : [0, 2, 4].map((i) => parseInt(word.slice(i, i + 2), 16))));
}

export const pixelAt = async (page, point) => (await pixelsAt(page, [point]))[0];

export const near = (a, b, tolerance = 6) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

// The game on the screen: its position, the selected square ("-" for none) and whose turn it
// is ("player" or "computer").
export async function gameOf(page) {
  const [fen, selected, turn] = (await ask(page, "quillmate_game", "string")).split("\n");
  return { fen, placement: fen.split(" ")[0], selected, turn };
}

// The piece on a square of a FEN's placement ("" for an empty square).
export function pieceOn(placement, square) {
  const rank = placement.split("/")[8 - Number(square[1])];
  let file = 0;
  for (const c of rank) {
    if (/\d/.test(c)) file += Number(c);
    else if (file++ === square.charCodeAt(0) - 97) return c;
    if (file > square.charCodeAt(0) - 97) return "";
  }
  return "";
}

// Until the game's state passes the test (polled once a frame).
export async function waitForGame(page, test, what) {
  const body = `const [fen, selected, turn] = Module.ccall("quillmate_game", "string", [], []).split("\\n");
                return fen !== undefined && (${test})`;
  try {
    await page.waitForFunction(new Function(body), null, { timeout: 60000 });
  } catch (error) {
    assert.fail(`${what} (the game: ${JSON.stringify(await gameOf(page))})`);
  }
}

export async function waitForObject(page, name) {
  await page.waitForFunction((name) => Module.ccall("quillmate_screen_point", "string", ["string"], [name]) !== "", name,
                             { timeout: 30000 });
}

export const textOf = (page, name) => ask(page, "quillmate_text", "string", ["string"], [name]);

// Taps one square, then the other, as a player moves a piece on the flat board: the first
// tap selects the piece, the second moves it.
export async function tapMove(page, from, to) {
  await tapObject(page, from);
  await waitForGame(page, `selected === "${from}"`, `the tap on ${from} did not select its piece`);
  await tapObject(page, to);
  await waitForGame(page, `selected === "-"`, `the tap on ${to} did not make the move`);
}
