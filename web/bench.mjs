// The browser build's frame costs: each scene opened alone on each emulated device in headless
// chromium (SwiftShader, so drawing is the CPU's work), left to settle, then timed over its
// animation frames, idle and then while a finger keeps the picture changing. Prints two lines a
// scene and device: the processor time the browser spent a frame (all its processes and
// threads; what a frame costs, little swayed by the machine's other work), and the intervals
// between frames (what a player would see, swayed by it).
//   node web/bench.mjs [SITE_FOLDER] [--frames N] [--scene NAME]... [--device NAME]...
//     SITE_FOLDER   the built site (build/web)
//     --frames N    frames timed a scene (60)
//     --scene NAME  only these scenes (MenuScene, Human2D, Ai2D, Human3D, Ai3D)
//     --device NAME only these devices (phone-portrait, phone-landscape, tablet)
import { resolve } from "node:path";
import { addressOf, browserCpuMillis, DEVICES, framesPass, frameIntervals, launchBrowser, newContext, open, pointOf, summary,
         tapObject } from "./driver.mjs";
import { serve } from "./serve.mjs";

let site = "build/web";
let timed = 60;
const scenes = [];
const devices = [];
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i++) {
  const value = () => {
    if (i + 1 >= args.length) {
      console.error(`error: ${args[i]} needs a value`);
      process.exit(2);
    }
    return args[++i];
  };
  if (args[i] === "--frames") timed = Number(value());
  else if (args[i] === "--scene") scenes.push(value());
  else if (args[i] === "--device") devices.push(value());
  else if (args[i].startsWith("--")) {
    console.error(`error: unknown option ${args[i]}`);
    process.exit(2);
  } else site = args[i];
}
if (!Number.isInteger(timed) || timed < 1) {
  console.error("error: --frames needs a whole number above 0");
  process.exit(2);
}
if (!scenes.length) scenes.push("MenuScene", "Human2D", "Ai2D", "Human3D", "Ai3D");
const chosen = devices.length ? DEVICES.filter((device) => devices.includes(device.name)) : DEVICES;
if (chosen.length !== (devices.length || DEVICES.length)) {
  console.error(`error: the devices are ${DEVICES.map((device) => device.name).join(", ")}`);
  process.exit(2);
}

// Where a finger goes down in each scene to keep the picture changing, and what is opened first:
// the menu's rules text scrolls, a flat board's pawn follows the finger, a 3D camera turns.
const MOVING = {
  MenuScene: { open: "RulesBtn", at: null },
  Human2D: { at: "e2" },
  Ai2D: { at: "e2" },
  Human3D: { at: "e4" },
  Ai3D: { at: "e4" },
};

// The frames timed from now until `timed` have passed: processor time a frame and intervals.
async function timeFrames(page) {
  const cpuBefore = browserCpuMillis();
  const { seen } = await frameIntervals(page, `return seen.length >= ${timed}`);
  return `processor ${((browserCpuMillis() - cpuBefore) / seen.length).toFixed(0)} ms a frame; frame intervals ${summary(seen)}`;
}

// The same while a finger goes round a small circle, so every frame is drawn anew.
async function timeFramesMoving(page, device, scene) {
  const moving = MOVING[scene];
  if (!moving) return "(no way to keep it moving)";
  if (moving.open) {
    await tapObject(page, moving.open);
    await framesPass(page, 30);
  }
  const centre = moving.at ? await pointOf(page, moving.at)
                           : { x: device.viewport.width / 2, y: device.viewport.height / 2 };
  const radius = Math.min(device.viewport.width, device.viewport.height) / 8;
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  await touch("touchStart", centre.x, centre.y);
  let going = true;
  const circling = (async () => {
    for (let step = 0; going; step++) {
      const angle = step / 10;
      await touch("touchMove", centre.x + radius * Math.sin(angle), centre.y + radius * (1 - Math.cos(angle)));
      await new Promise((done) => setTimeout(done, 16));
    }
  })();
  try {
    await framesPass(page, 10);
    return await timeFrames(page);
  } finally {
    going = false;
    await circling;
    await touch("touchEnd");
    await cdp.detach();
  }
}

const server = await serve(resolve(site), { port: 0 });
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
  for (const device of chosen) {
    const { width, height } = device.viewport;
    const pixels = `${width * device.deviceScaleFactor}x${height * device.deviceScaleFactor}`;
    for (const scene of scenes) {
      const context = await newContext(browser, device);
      try {
        const page = await open(context, addressOf(address, scene));
        // Slides, fades and the first camera turn are over by then.
        await framesPass(page, 90);
        const name = `${device.name.padEnd(16)} ${pixels.padEnd(10)} ${scene.padEnd(10)}`;
        console.log(`${name} idle    ${await timeFrames(page)}`);
        console.log(`${name} moving  ${await timeFramesMoving(page, device, scene)}`);
      } finally {
        await context.close();
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
