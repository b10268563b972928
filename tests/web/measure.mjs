// The web build's figures (docs/web.md), measured, never asserted:
//   node tests/web/measure.mjs [runs]
// the gzip download, the first frame after a cold navigation (a new profile each run), frames a
// second in the workshop while a finger turns the view at DPR 1 and 2, the pixel ratio the page
// settles on by itself on a DPR 2 screen, and the wasm heap there.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  buildDir, controls, launch, newProfile, open, serve, tap, until, untilButton, untilScene,
} from './page.mjs';

const runs = Number(process.argv[2] || 3);
const range = (xs, digits = 0) => {
  const s = [...xs].sort((a, b) => a - b);
  const f = (x) => x.toFixed(digits);
  return s.length > 1 ? `${f(s[0])}–${f(s[s.length - 1])} (median ${f(s[s.length >> 1])})` : f(s[0]);
};

let total = 0;
for (const name of ['index.html', 'voltaryx.js', 'voltaryx.wasm', 'voltaryx.data']) {
  const bytes = fs.readFileSync(path.join(buildDir, name));
  const gz = zlib.gzipSync(bytes, { level: 9 }).length;
  total += gz;
  console.log(`${name}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(gz / 1e6).toFixed(2)} MB`);
}
console.log(`download (gzip): ${(total / 1e6).toFixed(2)} MB`);

// A finger turning the view back and forth on the right half for `ms`, and the page's animation
// frames a second meanwhile.
async function turning(page, ms) {
  const cdp = await page.createCDPSession();
  const counting = page.evaluate((ms) => new Promise((resolve) => {
    let n = 0;
    const start = performance.now();
    const tick = (t) => {
      ++n;
      if (t - start < ms) requestAnimationFrame(tick);
      else resolve(n / ((t - start) / 1000));
    };
    requestAnimationFrame(tick);
  }), ms);
  const at = (x) => [{ x, y: 420, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(300) });
  const t0 = Date.now();
  for (let k = 0; Date.now() - t0 < ms + 200; ++k) {
    await cdp.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: at(300 + 60 * Math.sin(k / 6)) });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  return counting;
}

// Runs: the screen's pixel ratio, and whether the page's own choice is fixed to it (?dpr=N) or
// left to the page, which lowers it while frames come slowly.
const kinds = [{ dpr: 1, fixed: true }, { dpr: 2, fixed: true }, { dpr: 2, fixed: false }];
const server = await serve();
const first = [], fps = kinds.map(() => []), heap = [], settled = [];
try {
  for (let i = 0; i < runs; ++i) {
    for (const [k, { dpr, fixed }] of kinds.entries()) {
      const browser = await launch(newProfile());
      try {
        const page = await open(browser, server.url, { dpr, fixed });
        await untilScene(page, 'MainMenu', 60);
        if (k === 0) {
          first.push(await until('the first frame', () =>
            page.evaluate(() => Module.vxFirstFrame), 30));
        }
        await tap(page, await untilButton(page, 'On_Click_LoadGameplay'));
        await untilScene(page, 'Level', 30);
        await until('the workshop', async () => {
          const c = await controls(page);
          return c && c.texts.some((t) => /^CLEANED/.test(t.text));
        }, 30);
        await new Promise((r) => setTimeout(r, 2500));
        // The first seconds of turning are slower (what is first seen is made ready): the count
        // starts after them; left to the page, the ratio is given time to settle meanwhile.
        await turning(page, fixed ? 5000 : 12000);
        fps[k].push(await turning(page, 3000));
        if (!fixed) settled.push(await page.evaluate(() => window.vxPixelRatio()));
        if (k === 0) heap.push(await page.evaluate(() => Module.HEAP8.length / 1e6));
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  server.stop();
}
console.log(`first frame after navigation, cold: ${range(first)} ms`);
console.log(`workshop frames/s turning the view, DPR 1: ${range(fps[0], 1)}`);
console.log(`workshop frames/s turning the view, DPR 2: ${range(fps[1], 1)}`);
console.log(`the page's own ratio on a DPR 2 screen: ${range(settled, 2)}, frames/s there ` +
  `${range(fps[2], 1)}`);
console.log(`wasm heap in the workshop: ${range(heap, 1)} MB`);
