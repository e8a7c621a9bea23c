// The browser build's game review: the review scene opened alone on an emulated phone in
// headless chromium, timed from its first frame until every position of its game is analysed
// (the "learn from your mistakes" button says how many mistakes it found). The scene reviews
// the developer page's sample game (the first of assets/pgn/GameViewer.pgn) at the review's
// node budget, on the browser's three review threads. Prints one line a run.
//   node web/review-bench.mjs [SITE_FOLDER] [--runs N]
//     SITE_FOLDER  the built site (build/web)
//     --runs N     reviews timed, each in a new page (3)
import { resolve } from "node:path";
import { addressOf, DEVICES, launchBrowser, newContext, open, textOf } from "./driver.mjs";
import { serve } from "./serve.mjs";

let site = "build/web";
let runs = 3;
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--runs" && i + 1 < args.length) runs = Number(args[++i]);
  else if (args[i].startsWith("--")) {
    console.error(`error: unknown option ${args[i]}`);
    process.exit(2);
  } else site = args[i];
}
if (!Number.isInteger(runs) || runs < 1) {
  console.error("error: --runs needs a whole number above 0");
  process.exit(2);
}

const server = await serve(resolve(site), { port: 0 });
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
  const device = DEVICES[0];
  for (let run = 1; run <= runs; run++) {
    const context = await newContext(browser, device);
    try {
      const page = await open(context, addressOf(address, "Review"));
      const started = Date.now();
      // While the review runs the button ends with an ellipsis; then it counts the mistakes.
      await page.waitForFunction(() => {
        const caption = Module.ccall("quillmate_text", "string", ["string"], ["Learn"]);
        return caption !== "" && !caption.endsWith("\u2026");
      }, null, { timeout: 600000, polling: 100 });
      const seconds = (Date.now() - started) / 1000;
      const caption = await textOf(page, "Learn");
      console.log(`run ${run}  ${device.name}  whole review ${seconds.toFixed(1)} s  (${caption.replace("\n", " ")})`);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
