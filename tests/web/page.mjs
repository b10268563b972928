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

// `dpr` is the screen's pixel ratio; the page's own choice is fixed to it unless `fixed` is false.
export async function open(browser, url, { dpr = 1, fixed = true } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (process.env.VX_WEB_VERBOSE) console.log('page:', m.text()); });
  await page.evaluateOnNewDocument(phoneSoundRule);
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true,
    deviceScaleFactor: dpr });
  await page.goto(url + (fixed && dpr !== 1 ? `?dpr=${dpr}` : ''), { waitUntil: 'load' });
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
    const toPage = (b) => {
      if (!b || b.x === undefined) return;
      b.x = b.x * sx;
      b.y = (canvas.height - b.y) * sy;
    };
    for (const b of [...c.buttons, ...c.sliders, ...c.areas, ...c.things,
      ...(c.panel ? c.panel.buttons : [])]) toPage(b);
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

// An ad in front (the stand-in's interstitial comes after a while of play, sooner in game time
// on a slow machine) is closed with its Close, as a player would; true when one was.
export async function closeAd(page, c) {
  const close = c && c.panel && c.panel.kind === 'ad' &&
    c.panel.buttons.find((b) => b.name === 'Close');
  if (!close) return false;
  await tap(page, close);
  await new Promise((r) => setTimeout(r, 300));
  return true;
}

// The button bound to the operation, once a tap would press it and it stands still (panels fly
// and grow in: a tap aimed while it moves lands where it was).
export function untilButton(page, operation, seconds = 30) {
  let last = null;
  return until(`a button for ${operation}`, async () => {
    const c = await controls(page);
    if (await closeAd(page, c)) return null;
    const b = c && c.buttons.find((x) => x.operation === operation);
    const still = b && last && Math.abs(b.x - last.x) < 0.5 && Math.abs(b.y - last.y) < 0.5;
    last = b;
    if (!still) await new Promise((r) => setTimeout(r, 100));
    return still ? b : null;
  }, seconds);
}

// Taps the button bound to the operation until the game shows it took the tap (`taken` resolves
// to something), as a player taps again a button that did not answer; resolves to what `taken`
// gave.
export async function tapUntil(page, operation, taken, { tries = 5, seconds = 2 } = {}) {
  for (let i = 0; i < tries; ++i) {
    await tap(page, await untilButton(page, operation));
    const got = await until(`${operation} taken`, taken, seconds).catch(() => null);
    if (got) return got;
  }
  throw new Error(`${operation} tapped ${tries} times, never taken`);
}

// Two of the page's animation frames, so that the game has taken what was just sent.
export function frames(page, n = 2) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = (k) => (k === 0 ? resolve() : requestAnimationFrame(() => next(k - 1)));
    next(n);
  }), n);
}

const yawOf = (v) => Math.atan2(v[0], v[2]) * 180 / Math.PI;
const elevationOf = (v) => Math.asin(Math.max(-1, Math.min(1, v[1] / Math.hypot(...v)))) *
  180 / Math.PI;
const wrapped = (d) => ((((d + 180) % 360) + 360) % 360) - 180;
const flatDistance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);

// The middle of the view rests on the thing (or a piece of it).
export const aimedAt = (c, t) => c.view && [c.view.aim, c.view.device_aim].some((a) => a &&
  (a.name === t.path || a.name.startsWith(`${t.path}/`)));

// A thumb on the walking stick, pushed by `offset` (CSS pixels, y down) for `ms`, then let go.
export async function push(page, stick, offset, ms) {
  const cdp = await page.createCDPSession();
  const at = (k) => [{ x: stick.x + offset.x * k, y: stick.y + offset.y * k, id: 2,
    radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (const k of [0.25, 0.5, 1]) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(k) });
    await new Promise((r) => setTimeout(r, 10));
  }
  await new Promise((r) => setTimeout(r, ms));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await frames(page);
}

// Walks to a thing by touch as a player would, until the button bound to `operation` shows
// (the thing under the crosshair, near enough): look drags turn the view until the thing is in
// the middle of it, then short pushes of the stick walk toward it, aiming again between them; a
// push that gets no nearer steps aside, to one side and then the other, each pair further. Each
// move is judged from what the game reports after it has taken it, so a slow machine only makes
// the walk slower. `pick` chooses the thing from the page's list.
export async function walkTo(page, pick, operation, { seconds = 90 } = {}) {
  const end = Date.now() + seconds * 1000;
  const gain = { yaw: 0.15, pitch: 0.15 };  // degrees a dragged pixel, as learnt
  let blocked = 0, closest = Infinity, last = '';
  while (Date.now() < end) {
    const c = await controls(page);
    if (await closeAd(page, c)) continue;
    const t = c.things.find(pick);
    const button = c.buttons.find((b) => b.operation === operation);
    if (button && t && aimedAt(c, t)) return button;
    if (!t) throw new Error(`nothing to walk to (${operation}): ${JSON.stringify(c.things)}`);
    const look = c.areas.find((a) => a.name === 'LookArea');
    const stick = c.areas.find((a) => a.name === 'Joystick');
    if (!look || !stick) {
      // The walking controls come back once a panel in front has gone.
      last = `no walking controls shown: ${JSON.stringify(c.areas)}`;
      await new Promise((r) => setTimeout(r, 100));
      continue;
    }
    const { eye, forward } = c.view;
    const to = t.at.map((v, i) => v - eye[i]);
    const yawError = wrapped(yawOf(to) - yawOf(forward));
    const pitchError = elevationOf(to) - elevationOf(forward);
    const distance = flatDistance(t.at, eye);
    last = `${t.path} ${distance.toFixed(2)} m away, ${yawError.toFixed(1)}° off, the view on ` +
      `${c.view.aim ? c.view.aim.name : 'nothing'}`;
    if (Math.abs(yawError) > 3 || Math.abs(pitchError) > 3) {
      const clamp = (v) => Math.max(-150, Math.min(150, v));
      // Past the area's drag threshold, the drag's own pixels are what turn the view.
      const dx = clamp(yawError / gain.yaw), dy = clamp(-pitchError / gain.pitch);
      await dragBy(page, look, { x: dx, y: dy });
      const after = await controls(page);
      const turnedYaw = wrapped(yawOf(after.view.forward) - yawOf(forward));
      const turnedPitch = elevationOf(forward) - elevationOf(after.view.forward);
      if (Math.abs(dx) > 20 && Math.abs(turnedYaw / dx) > 0.02) gain.yaw = turnedYaw / dx;
      if (Math.abs(dy) > 20 && Math.abs(turnedPitch / dy) > 0.02) gain.pitch = turnedPitch / dy;
      continue;
    }
    if (distance < closest - 0.05) {
      closest = distance;
      blocked = 0;
    } else {
      ++blocked;
    }
    if (blocked >= 2) {
      // Aside, alternately right and left, each pair of tries further.
      const side = blocked % 2 === 0 ? 1 : -1;
      await push(page, stick, { x: side * 45, y: 0 }, 250 * Math.floor(blocked / 2));
      continue;
    }
    // Walk for about the way left to the look distance, in short pushes.
    const ms = Math.max(150, Math.min(600, (distance - 1.2) / 2.2 * 1000));
    await push(page, stick, { x: 0, y: -110 }, ms);
  }
  throw new Error(`walked ${seconds} s without ${operation} showing: ${last}`);
}

// Aims the repair view by touch, as a player would, until the button bound to `operation` shows
// (the thing under the aim in the middle of the view): drags on the view's touch area bring the
// thing's middle to the middle of the view, what each drag did teaching how far the next must
// go. Held in the middle with no button, the aim is taken off it and back (it engages on a
// thing only after resting on another), or waits while the device is busy; drags that move
// nothing press the device's reset.
const probes = [{ x: 0, y: 0 }, { x: 3, y: 0 }, { x: -3, y: 0 }, { x: 0, y: 3 }, { x: 0, y: -3 },
  { x: 5, y: 5 }, { x: -5, y: -5 }, { x: 5, y: -5 }, { x: -5, y: 5 }];

export async function steerTo(page, pick, operation, { seconds = 30 } = {}) {
  const end = Date.now() + seconds * 1000;
  // How far the thing moves on the screen for a dragged pixel: learnt, and kept for the next aim.
  const gain = page.steerGain || (page.steerGain = { x: 1, y: 1 });
  let held = 0, stuck = 0, last = '';
  while (Date.now() < end) {
    const c = await controls(page);
    if (await closeAd(page, c)) continue;
    const t = c.things.find(pick);
    const button = c.buttons.find((b) => b.operation === operation);
    if (button && t && aimedAt(c, t)) return button;
    const area = c.areas.find((a) => a.name === 'TouchDragUI');
    if (!area || !t || t.x === undefined) {
      last = `no touch area or no ${t ? t.path : 'thing'} in view`;
      await new Promise((r) => setTimeout(r, 100));
      continue;
    }
    const middle = await page.evaluate(() => ({ x: Module.canvas.clientWidth / 2,
      y: Module.canvas.clientHeight / 2 }));
    // Held on a small piece's middle with nothing taken, the aim looks about it a few pixels
    // each way, as a player's thumb does, for where the piece answers.
    const probe = probes[Math.floor(held / 3) % probes.length];
    const off = { x: middle.x - t.x - probe.x, y: middle.y - t.y - probe.y };
    last = `${t.path} ${Math.hypot(off.x, off.y).toFixed(0)} px off the middle, the aim on ` +
      `${c.view.device_aim ? c.view.device_aim.name : 'nothing'}`;
    if (Math.hypot(off.x, off.y) < 2) {
      ++held;
      if (held % 4 === 0) {
        await drag(page, area, { x: area.x + 60, y: area.y }, 4);
        await drag(page, area, { x: area.x - 60, y: area.y }, 4);
      } else {
        await new Promise((r) => setTimeout(r, 250));
      }
      continue;
    }
    const clamp = (v) => Math.max(-120, Math.min(120, v));
    const dx = clamp(off.x / gain.x), dy = clamp(off.y / gain.y);
    if (process.env.VX_WEB_WALK_LOG) console.log('steer', last, JSON.stringify(gain), dx, dy);
    await dragBy(page, area, { x: dx, y: dy });
    const after = await controls(page);
    const moved = after.things.find(pick);
    if (!moved || moved.x === undefined) continue;
    // A drag that moves nothing has the view at the end of its pan with the device turned
    // away: twice so, the device's reset (its own button) turns it back as it first lay.
    stuck = Math.hypot(moved.x - t.x, moved.y - t.y) < 1 ? stuck + 1 : 0;
    const reset = after.buttons.find((b) => b.operation === 'On_ClickResetRotation');
    if (stuck >= 2 && reset) {
      await tap(page, reset);
      await new Promise((r) => setTimeout(r, 1500));
      stuck = 0;
      continue;
    }
    // A drag stopped by the view's bounds moves the thing less: it teaches nothing.
    const learn = (g, d, m) => {
      const seen = m / d;
      if (Math.abs(d) <= 4 || Math.abs(seen) < 0.05 || Math.abs(seen) > 5) return g;
      return Math.sign(seen) === Math.sign(g) ? 0.5 * (g + seen) : seen;
    };
    gain.x = learn(gain.x, dx, moved.x - t.x);
    gain.y = learn(gain.y, dy, moved.y - t.y);
  }
  throw new Error(`aimed ${seconds} s without ${operation} showing: ${last}`);
}

export async function tap(page, { x, y }) {
  await page.touchscreen.tap(x, y);
}

// A finger put down at `at` and moved by `by` in all, every pixel of it taken by the drag: the
// move that passes the drag threshold (10 pixels) counts whole, so the finger first goes past it
// along the way and then on, or back, to where the drag ends.
export async function dragBy(page, at, by) {
  const length = Math.hypot(by.x, by.y);
  if (length === 0) return;
  const cdp = await page.createCDPSession();
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  const past = 11 / length;
  const stops = [past, ...[1, 2, 3].map((k) => past + (1 - past) * k / 3)];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(at) });
  // Each move in a frame of its own: the repair view pans once a frame, so moves that a slow
  // frame took together would count as one.
  for (const k of stops) {
    await cdp.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: point({ x: at.x + by.x * k, y: at.y + by.y * k }) });
    await frames(page);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await frames(page);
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
