// A first visit to the browser build, timed on an emulated phone in headless chromium: the bytes
// the server sends (brotli, every file once), and the first frame after navigation on the local
// server, with the processor slowed four times, and through a slow mobile link (1.6 Mbit/s, 150 ms
// round trip). Each run is a fresh browser context, so nothing is cached. Prints the figures;
// asserts nothing.
//   node web/first-visit.mjs [SITE_FOLDER] [--runs N]
import { resolve } from "node:path";
import { DEVICES, firstFrame, launchBrowser, newContext } from "./driver.mjs";
import { serve } from "./serve.mjs";
import { slowLink } from "./slow-link.mjs";

let site = "build/web";
let runs = 3;
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--runs" && i + 1 < args.length) runs = Number(args[++i]);
  else if (args[i].startsWith("--")) {
    console.error(`error: unknown option ${args[i]} (node web/first-visit.mjs [SITE_FOLDER] [--runs N])`);
    process.exit(2);
  } else site = args[i];
}
if (!Number.isInteger(runs) || runs < 1) {
  console.error("error: --runs needs a whole number above 0");
  process.exit(2);
}

const [PHONE] = DEVICES;
const answers = [];
const server = await serve(resolve(site), { port: 0, onAnswer: (answer) => answers.push(answer) });
await server.warmed;
const link = await slowLink({ target: server.address().port, bitsPerSecond: 1.6e6, roundTripMs: 150 });
const local = `http://127.0.0.1:${server.address().port}/`;
const slow = `http://127.0.0.1:${link.address().port}/`;
const browser = await launchBrowser();

// One first visit: ms from navigation to the first frame, and the bytes the server sent until
// the service worker has its copy.
async function visit(address, cpuSlowdown) {
  const context = await newContext(browser, PHONE);
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpuSlowdown });
    answers.length = 0;
    await page.goto(address);
    await firstFrame(page);
    const at = await page.evaluate(() => window.quillmate.firstFrameAt);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length > 0 && (await (await caches.open(names[0])).keys()).length >= 10;
    }, null, { timeout: 120000, polling: 200 });
    const sent = answers.filter((answer) => answer.status === 200).reduce((total, answer) => total + answer.bytes, 0);
    return { at, sent };
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  for (const [name, address, cpu] of [["local server", local, 1], ["local server, CPU 4x slower", local, 4],
                                      ["1.6 Mbit/s link, 150 ms round trip", slow, 1]]) {
    const seen = [];
    for (let run = 0; run < runs; run++) seen.push(await visit(address, cpu));
    const times = seen.map((s) => Math.round(s.at));
    console.log(`${name.padEnd(36)} first frame ${String(median(times)).padStart(5)} ms (runs: ${times.join(", ")}); ` +
                `sent ${(median(seen.map((s) => s.sent)) / 1024).toFixed(0)} KB`);
  }
} finally {
  await browser.close();
  link.close();
  server.close();
}
