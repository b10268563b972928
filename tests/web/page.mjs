// The game's page in Debian's Chromium, headless, as a phone: a 390×844 touch screen. The tests
// act through touches only (CDP touch events, which the browser treats as a finger's) and aim
// them with what the page shows a player (web_controls.h): the scene, the buttons a tap would
// press now and where they are.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
export const root = path.resolve(here, '../..');
export const buildDir = process.env.VX_WEB_BUILD || path.join(root, 'build/web');
export const shotsDir = process.env.VX_WEB_SHOTS || path.join(buildDir, 'test-shots');

// Serves the build on 127.0.0.1 at a free port; resolves to { url, stop }.
export async function serve() {
  const server = spawn(process.execPath, [path.join(root, 'web/serve.mjs'), buildDir, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  let text = '';
  for await (const chunk of server.stdout) {
    text += chunk;
    const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
    if (m) return { url: m[0], stop: () => server.kill() };
  }
  throw new Error('the page server did not start');
}

const profiles = [];
export function newProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'voltaryx-profile-'));
  profiles.push(dir);
  return dir;
}
// The profile folders made so far, removed (after the browsers on them have closed).
export function removeProfiles() {
  for (const dir of profiles.splice(0)) fs.rmSync(dir, { recursive: true, force: true });
}

// A browser on the profile folder (the same folder again is the same phone, its storage kept).
export async function launch(profile) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=user-gesture-required',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--no-first-run', '--no-default-browser-check',
    '--metrics-recording-only', '--disable-features=Translate,MediaRouter'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true, userDataDir: profile, args });
}

// A phone's rule for sound, kept whatever the headless browser's own policy (and puppeteer's
// evaluate counts as a gesture): a sound context starts suspended, and resume() starts it only
// within a second of an event that activates a page (a touchend, a pointerup of a finger, a
// mousedown, a key; not a touchstart).
function phoneSoundRule() {
  const Real = window.AudioContext || window.webkitAudioContext;
  if (!Real) return;
  let activeUntil = -1;
  const activate = (e) => {
    if (!e.isTrusted || (e.type === 'pointerup' && e.pointerType === 'mouse')) return;
    activeUntil = performance.now() + 1000;
  };
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
    window.addEventListener(type, activate, { capture: true });
  class PhoneAudioContext extends Real {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      if (performance.now() > activeUntil) return Promise.resolve();
      return super.resume();
    }
  }
  window.AudioContext = PhoneAudioContext;
  window.webkitAudioContext = PhoneAudioContext;
}

export async function open(browser, url, { dpr = 1 } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (process.env.VX_WEB_VERBOSE) console.log('page:', m.text()); });
  await page.evaluateOnNewDocument(phoneSoundRule);
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true,
    deviceScaleFactor: dpr });
  await page.goto(url + (dpr !== 1 ? `?dpr=${dpr}` : ''), { waitUntil: 'load' });
  return page;
}

// What the page shows a player; null until the game runs.
export function controls(page) {
  return page.evaluate(() => {
    if (typeof Module === 'undefined' || !Module.ccall || !Module.calledRun) return null;
    const c = JSON.parse(Module.ccall('vx_web_controls', 'string'));
    // Screen pixels (origin bottom-left) to the page's CSS pixels.
    const canvas = Module.canvas;
    const sx = canvas.clientWidth / canvas.width, sy = canvas.clientHeight / canvas.height;
    for (const b of [...c.buttons, ...c.sliders, ...c.things,
      ...(c.panel ? c.panel.buttons : [])]) {
      b.x = b.x * sx;
      b.y = (canvas.height - b.y) * sy;
    }
    return c;
  });
}

export async function until(what, check, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const got = await check();
    if (got) return got;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export function untilScene(page, scene, seconds = 30) {
  return until(`the scene ${scene}`, async () => {
    const c = await controls(page);
    return c && c.scene === scene ? c : null;
  }, seconds);
}

// The button bound to the operation, once a tap would press it.
export function untilButton(page, operation, seconds = 30) {
  return until(`a button for ${operation}`, async () => {
    const c = await controls(page);
    return c && c.buttons.find((b) => b.operation === operation);
  }, seconds);
}

// A finger held on the stick, pushed up (forward) for the time given.
export async function walkForward(page, stick, ms) {
  const cdp = await page.createCDPSession();
  const at = (y) => [{ x: stick.x, y, id: 2, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(stick.y) });
  for (let k = 1; k <= 6; ++k) {
    await cdp.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: at(stick.y - 10 * k) });
    await new Promise((r) => setTimeout(r, 20));
  }
  await new Promise((r) => setTimeout(r, ms));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Turns the view and walks, as a player's eyes and thumbs would, until the button bound to
// `operation` shows: the thing named is brought near the middle of the view with look drags,
// then walked to with the stick.
export async function aimAndWalk(page, thing, operation, { stick, steps = 80 } = {}) {
  const middle = await page.evaluate(() => ({ x: Module.canvas.clientWidth / 2,
    y: Module.canvas.clientHeight / 2 }));
  const look = { x: middle.x * 1.3, y: middle.y };
  let gain = null;  // how far the thing moves on screen for a pixel of drag
  for (let i = 0; i < steps; ++i) {
    const c = await controls(page);
    const button = c.buttons.find((b) => b.operation === operation);
    if (button) return button;
    const t = c.things.find((x) => x.name === thing);
    if (!t) {
      await drag(page, look, { x: look.x + 40, y: look.y }, 3);
      continue;
    }
    const dx = t.x - middle.x, dy = t.y - middle.y;
    if (Math.abs(dx) < 20 && Math.abs(dy) < 20) {
      await walkForward(page, stick, 250);
      continue;
    }
    if (gain === null) {
      await drag(page, look, { x: look.x + 30, y: look.y }, 3);
      const moved = (await controls(page)).things.find((x) => x.name === thing);
      gain = moved ? (moved.x - t.x) / 30 : -1;
      if (Math.abs(gain) < 0.1) gain = -1;
      continue;
    }
    // At least the look area's threshold, at most a quarter of the screen.
    const clamp = (v) => (v === 0 ? 0 : Math.sign(v) * Math.max(14, Math.min(60, Math.abs(v))));
    const to = { x: look.x + clamp(-dx / gain), y: look.y + clamp(-dy / gain) };
    await drag(page, look, to, 3);
  }
  return null;
}

export async function tap(page, { x, y }) {
  await page.touchscreen.tap(x, y);
}

// One finger put down and dragged in steps; touchstart, touchmoves, touchend.
export async function drag(page, from, to, steps = 8) {
  const cdp = await page.createCDPSession();
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await new Promise((r) => setTimeout(r, 30));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// A screenshot kept under shotsDir, and how much of it differs: the number of distinct colours
// (on a coarse grid of 16 levels a channel) and the share of the commonest one.
export async function shot(page, name) {
  fs.mkdirSync(shotsDir, { recursive: true });
  const file = path.join(shotsDir, `${name}.png`);
  const png = await page.screenshot({ path: file });
  const stats = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const counts = new Map();
    for (let i = 0; i < d.length; i += 4) {
      const key = (d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    let top = 0;
    for (const n of counts.values()) top = Math.max(top, n);
    return { colours: counts.size, commonest: top / (d.length / 4) };
  }, Buffer.from(png).toString('base64'));
  return { file, ...stats };
}

export function soundState(page) {
  return page.evaluate(() => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    return ctx ? ctx.state : 'none';
  });
}

export { once };
