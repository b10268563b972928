// The web build's figures (docs/web.md), measured, never asserted:
//   node tests/web/measure.mjs [runs]
// the gzip download, the first frame after a cold navigation (a new profile each run), frames a
// second in the workshop while a finger turns the view at DPR 1 and 2, and the wasm heap there.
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

const server = await serve();
const first = [], fps = { 1: [], 2: [] }, heap = [];
try {
  for (let i = 0; i < runs; ++i) {
    for (const dpr of [1, 2]) {
      const browser = await launch(newProfile());
      try {
        const page = await open(browser, server.url, { dpr });
        await untilScene(page, 'MainMenu', 60);
        if (dpr === 1) {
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
        // A finger turning the view back and forth on the right half for three seconds, and
        // the page's animation frames counted meanwhile.
        const cdp = await page.createCDPSession();
        const counting = page.evaluate(() => new Promise((resolve) => {
          let n = 0;
          const start = performance.now();
          const tick = (t) => {
            ++n;
            if (t - start < 3000) requestAnimationFrame(tick);
            else resolve(n / ((t - start) / 1000));
          };
          requestAnimationFrame(tick);
        }));
        const at = (x) => [{ x, y: 420, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(300) });
        const t0 = Date.now();
        for (let k = 0; Date.now() - t0 < 3200; ++k) {
          await cdp.send('Input.dispatchTouchEvent',
            { type: 'touchMove', touchPoints: at(300 + 60 * Math.sin(k / 6)) });
          await new Promise((r) => setTimeout(r, 16));
        }
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        fps[dpr].push(await counting);
        if (dpr === 1) heap.push(await page.evaluate(() => Module.HEAP8.length / 1e6));
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  server.stop();
}
console.log(`first frame after navigation, cold: ${range(first)} ms`);
console.log(`workshop frames/s turning the view, DPR 1: ${range(fps[1], 1)}`);
console.log(`workshop frames/s turning the view, DPR 2: ${range(fps[2], 1)}`);
console.log(`wasm heap in the workshop: ${range(heap, 1)} MB`);
