// The web build played in Chromium as a phone would: touches only, a 390×844 screen, sound under
// the phone's rule (it may start only after a gesture), progress kept by the browser's storage.
// Run by scripts/web-test after the build; the screenshots are kept in build/web/test-shots.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  aimAndWalk, controls, drag, launch, newProfile, open, removeProfiles, serve, shot, soundState,
  tap, until, untilButton, untilScene,
} from './page.mjs';

let server;
const profile = newProfile();

before(async () => { server = await serve(); });
after(() => {
  if (server) server.stop();
  removeProfiles();
});

function assertNotFlat(s, what) {
  assert.ok(s.colours >= 24 && s.commonest < 0.95,
    `${what} looks flat: ${s.colours} colours, the commonest on ${(s.commonest * 100).toFixed(0)} %` +
    ` of it (${s.file})`);
}

const sliderNamed = (c, name) => c && c.sliders.find((s) => s.name === name);

test('from the menu into the workshop by touch, with sound from the first tap', async () => {
  const browser = await launch(profile);
  try {
    const page = await open(browser, server.url);
    const menu = await untilScene(page, 'MainMenu', 60);
    assert.ok(menu.texts.some((t) => t.text === 'PLAY'), 'the menu shows PLAY');
    await untilButton(page, 'On_Click_LoadGameplay');
    assertNotFlat(await shot(page, 'menu'), 'the menu');

    // A touch-only phone: a finger put down is no gesture yet; lifting it is.
    assert.equal(await soundState(page), 'suspended', 'sound waits for a gesture');
    const cdp = await page.createCDPSession();
    const spot = { x: 195, y: 200, id: 1, radiusX: 4, radiusY: 4, force: 1 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [spot] });
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await soundState(page), 'suspended', 'a touchstart does not start sound');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
    await until('sound running after the first tap', async () =>
      (await soundState(page)) === 'running' && page.evaluate(() => Module.vxSoundStarted), 5);

    await tap(page, await untilButton(page, 'On_Click_LoadGameplay'));
    await untilScene(page, 'Level', 30);
    // The opening overlay fades for two seconds; then the workshop asks for its garbage.
    const level = await until('the garbage count', async () => {
      const c = await controls(page);
      return c && c.texts.some((t) => /^CLEANED \d+\/\d+$/.test(t.text)) ? c : null;
    }, 30);
    await new Promise((r) => setTimeout(r, 2500));
    assertNotFlat(await shot(page, 'workshop'), 'the workshop');
    assert.ok(level.texts.some((t) => t.text === 'CLEANED 0/7'), 'nothing is cleaned yet');

    // The garbage nearest the middle of the view, aimed at and walked to by touch, then CLEAN.
    const near = (c) => c.things.filter((t) => t.tag === 'Garbage')
      .sort((a, b) => Math.hypot(a.x - 195, a.y - 422) - Math.hypot(b.x - 195, b.y - 422))[0];
    const piece = near(await controls(page));
    const clean = await aimAndWalk(page, piece.name, 'On_Click_InteractClean',
      { stick: { x: 48, y: 784 } });
    assert.ok(clean, `the CLEAN button shows with ${piece.name} in sight`);
    assertNotFlat(await shot(page, 'garbage-in-sight'), 'the garbage in sight');
    await tap(page, clean);
    await until('one piece cleaned', async () =>
      (await controls(page)).texts.some((t) => t.text === 'CLEANED 1/7'), 5);

    // Turned to landscape: the picture follows the new size.
    await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true,
      deviceScaleFactor: 1 });
    await until('the canvas at the landscape size', () => page.evaluate(() =>
      Module.canvas.width === 844 && Module.canvas.height === 390), 10);
    await new Promise((r) => setTimeout(r, 500));
    assertNotFlat(await shot(page, 'workshop-landscape'), 'the workshop in landscape');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test('a setting changed by touch survives a reload and a new browser on the same profile', async () => {
  let changed;
  let browser = await launch(profile);
  try {
    const page = await open(browser, server.url);
    await untilScene(page, 'MainMenu', 60);
    const c = await controls(page);
    const coins = c.texts.find((t) => t.name === 'CoinsTxt');
    assert.equal(coins && coins.text, '100', 'the first run\'s coins are shown');
    await tap(page, await untilButton(page, 'On_SettingPannel'));
    const slider = await until('the music slider', async () =>
      sliderNamed(await controls(page), 'MusicSlider'), 10);
    assert.ok(Math.abs(slider.value - 0.8) < 1e-6, 'a first run\'s music volume');
    // The panel grows in: the slider is aimed at once it stands still.
    let last = null;
    const at = await until('the settings panel open', async () => {
      const s = sliderNamed(await controls(page), 'MusicSlider');
      const still = last && s && Math.abs(s.y - last.y) < 0.5 && Math.abs(s.x - last.x) < 0.5;
      last = s;
      await new Promise((r) => setTimeout(r, 150));
      return still ? s : null;
    }, 10);
    assertNotFlat(await shot(page, 'settings'), 'the settings');
    // Halfway to the left end: the music at about 40 %.
    await drag(page, at, { x: at.x - 25, y: at.y });
    changed = await until('the slider moved', async () => {
      const s = sliderNamed(await controls(page), 'MusicSlider');
      return s && s.value < 0.7 ? s : null;
    }, 5).then((s) => s.value).catch(async (e) => {
      await shot(page, 'settings-after-drag');
      throw new Error(`${e.message}: ${JSON.stringify(await controls(page))}`);
    });
    await page.evaluate(() => new Promise((r) => {
      const poll = () => (Module.vxSaves > 0 ? r() : setTimeout(poll, 50));
      poll();
    }));

    await page.reload({ waitUntil: 'load' });
    await untilScene(page, 'MainMenu', 60);
    await tap(page, await untilButton(page, 'On_SettingPannel'));
    const again = await until('the music slider', async () =>
      sliderNamed(await controls(page), 'MusicSlider'), 10);
    assert.equal(again.value, changed, 'the reloaded page keeps the setting');
  } finally {
    await browser.close();
  }

  browser = await launch(profile);
  try {
    const page = await open(browser, server.url);
    await untilScene(page, 'MainMenu', 60);
    const c = await controls(page);
    assert.equal(c.texts.find((t) => t.name === 'CoinsTxt').text, '100');
    await tap(page, await untilButton(page, 'On_SettingPannel'));
    const s = await until('the music slider', async () =>
      sliderNamed(await controls(page), 'MusicSlider'), 10);
    assert.equal(s.value, changed, 'a new browser on the same profile keeps the setting');
  } finally {
    await browser.close();
  }
});

test('sharing from the menu hands the picture to the browser: a download where it has no share sheet', async () => {
  const browser = await launch(newProfile());
  try {
    const page = await open(browser, server.url);
    const cdp = await page.createCDPSession();
    const downloads = newProfile();
    await cdp.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    const names = [];
    cdp.on('Browser.downloadWillBegin', (e) => names.push(e.suggestedFilename));
    await untilScene(page, 'MainMenu', 60);
    await tap(page, await untilButton(page, 'ON_Click_share'));
    const sheet = await until('the share sheet', async () => {
      const c = await controls(page);
      return c && c.panel && c.panel.kind === 'share' ? c.panel : null;
    }, 10);
    assertNotFlat(await shot(page, 'share-sheet'), 'the share sheet');
    const hasSheet = await page.evaluate(() => typeof navigator.share === 'function');
    await tap(page, sheet.buttons.find((b) => b.name === 'Share'));
    await until('the sheet gone', async () => !(await controls(page)).panel, 5);
    if (!hasSheet) {
      await until('the picture downloaded', () => names.length > 0, 5);
      assert.match(names[0], /\.png$/);
    }
  } finally {
    await browser.close();
  }
});
