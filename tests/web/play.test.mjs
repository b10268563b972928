// The web build played in Chromium as a phone would: touches only, a 390×844 screen, sound under
// the phone's rule (it may start only after a gesture), progress kept by the browser's storage.
// Run by scripts/web-test after the build; the screenshots are kept in build/web/test-shots.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  aimedAt, controls, drag, launch, newProfile, open, removeProfiles, serve, shot, soundState, steerTo, tap,
  tapUntil,   until, untilButton, untilScene, walkTo,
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
const textNamed = (c, name) => {
  const t = c && c.texts.find((x) => x.name === name);
  return t && t.text;
};
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const flat = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);

// The workshop's garbage nearest the player.
async function nearestGarbage(page) {
  const c = await controls(page);
  const eye = c.view.eye;
  return c.things.filter((t) => t.tag === 'Garbage')
    .sort((a, b) => flat(a.at, eye) - flat(b.at, eye))[0];
}

// Walks to the piece by touch and cleans it; resolves once it is gone.
async function clean(page, piece) {
  const button = await walkTo(page, (t) => t.path === piece.path, 'On_Click_InteractClean');
  await tap(page, button);
  await until(`${piece.name} cleaned`, async () =>
    !(await controls(page)).things.some((t) => t.path === piece.path), 10);
}

const part = (path) => (t) => t.tag === 'parts' && t.path === path;

// Aims the repair view at the piece by touch and presses the button that works on it (taking it
// out or putting it back), with the tool chosen first when one is named. The device takes no
// press while it is still busy with the last one, so a press is made again until the game shows
// it took it: `taken`, or else for a screw or a joint its collider gone from under the aim, for
// a whole part the hint moved on to the next.
async function work(page, path, operation, tool, taken) {
  if (tool) await tap(page, await untilButton(page, tool));
  const name = path.split('/').at(-1);
  const whole = path.split('/').length === 2;
  const took = taken || (async () => {
    const c = await controls(page);
    if (whole) return textNamed(c, 'HintTXT') !== `INTERACT WITH ${name}`;
    const t = c.things.find(part(path));
    return !t || !aimedAt(c, t);
  });
  for (let attempt = 0; attempt < 8; ++attempt) {
    await tap(page, await steerTo(page, part(path), operation));
    if (await until(`${path} taken`, took, 2).catch(() => false)) return;
  }
  throw new Error(`${path}: ${operation} pressed eight times, never taken`);
}

// The radio's pieces, in the order they come out; they go back in the other order.
const radio = [
  ['Radio/Knob'],
  ['Radio/BackCover/Screw0', 'ScrewSelection'],
  ['Radio/BackCover/Screw1'],
  ['Radio/Battery'],
  ['Radio/Board/Joint0', 'SolderSelection'],
  ['Radio/Board/Joint1'],
  ['Radio/Speaker/Screw0', 'ScrewSelection'],
  ['Radio/Speaker/Screw1'],
];
const assembly = [
  ['Radio/Speaker/Screw0', 'ScrewSelection'],
  ['Radio/Speaker/Screw1'],
  ['Radio/Board/Joint0', 'SolderSelection'],
  ['Radio/Board/Joint1'],
  ['Radio/Battery'],
  ['Radio/BackCover/Screw0', 'ScrewSelection'],
  ['Radio/BackCover/Screw1'],
  ['Radio/Knob'],
];

test('a repair job by touch, from the menu to its pay, with sound from the first tap', async () => {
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

    // The nearest piece of garbage, walked to by touch, then CLEAN.
    const first = await nearestGarbage(page);
    await clean(page, first);
    assert.ok((await controls(page)).texts.some((t) => t.text === 'CLEANED 1/7'), 'one is cleaned');

    // Turned to landscape: the picture follows the new size; and back.
    for (const [width, height] of [[844, 390], [390, 844]]) {
      await page.setViewport({ width, height, isMobile: true, hasTouch: true,
        deviceScaleFactor: 1 });
      await until(`the canvas at ${width}×${height}`, () => page.evaluate(([w, h]) =>
        Module.canvas.width === w && Module.canvas.height === h, [width, height]), 10);
      await pause(500);
      if (width > height) assertNotFlat(await shot(page, 'workshop-landscape'), 'landscape');
    }

    // The rest of the garbage; the workshop then loads again, clean, with its tablet.
    for (let left = 6; left > 0; --left) await clean(page, await nearestGarbage(page));
    await until('the tablet', async () => {
      const c = await controls(page);
      return c && c.scene === 'Level' && c.things.some((t) => t.tag === 'Tablet');
    }, 30);

    // The tablet: the order is read and accepted; its notice's OK faces the repair table.
    await tap(page, await walkTo(page, (t) => t.tag === 'Tablet', 'On_ClickInteract'));
    await tap(page, await untilButton(page, 'Level_Start'));
    const orders = await controls(page);
    assertNotFlat(await shot(page, 'tablet'), 'the tablet');
    assert.equal(textNamed(orders, 'ClientName'), 'Marisol Quenby', 'the first order is shown');
    await tap(page, await untilButton(page, 'ForceSetPositionAndRotation'));

    // The repair view with the order's radio; its first-repair notice closed with GOT IT.
    await tap(page, await walkTo(page, (t) => t.name === 'Order_Radio', 'On_ClickInteract'));
    await tap(page, await untilButton(page, 'Close'));
    assertNotFlat(await shot(page, 'repair-view'), 'the repair view');
    assert.equal(textNamed(await controls(page), 'CoinsTXTinInspection'), '100');

    // Taken apart piece by piece: the knob first, the broken speaker last.
    for (const [path, tool] of radio) {
      await work(page, path, 'OnClick_DisacssambleBtn', tool);
      if (path === 'Radio/Knob') {
        await until('the knob out', async () =>
          (await controls(page)).texts.some((t) => t.text === 'INTERACT WITH BackCover'), 10);
        assertNotFlat(await shot(page, 'knob-out'), 'the knob taken out');
      }
    }
    await until('the broken part found', async () =>
      (await controls(page)).texts.some((t) => t.text === 'BROKEN'), 10);

    // The paid repair: the broken part's row, then the prompt's payment of 5 coins.
    const hasButton = (operation) => async () =>
      (await controls(page)).buttons.some((b) => b.operation === operation);
    await tapUntil(page, 'OnClicK___Repair', hasButton('CoinsDecreaseinRepare'));
    await tapUntil(page, 'CoinsDecreaseinRepare', async () =>
      textNamed(await controls(page), 'CoinsTXTinInspection') === '95');
    await until('95 coins left', async () =>
      textNamed(await controls(page), 'CoinsTXTinInspection') === '95', 10);
    assertNotFlat(await shot(page, 'repaired'), 'the paid repair');

    // Put back together, last piece first: the job is judged and paid.
    await tap(page, await untilButton(page, 'ToggleAssamble_DissAssamble'));
    const done = async () => {
      const c = await controls(page);
      return c.texts.some((t) => t.text === 'REPAIR COMPLETE!') ? c : null;
    };
    for (const [path, tool] of assembly) {
      await work(page, path, 'OnClick_AssambleBtn', tool, path === 'Radio/Knob' ? done : null);
    }
    const won = await until('the job done', done, 15);
    await until('the reward counted in', async () =>
      textNamed(await controls(page), 'Coins') === '135', 10);
    assertNotFlat(await shot(page, 'job-done'), 'the job done');
    assert.ok(won.buttons.some((b) => b.operation === 'On_click_home_btn'), 'HOME is offered');
    await tap(page, await untilButton(page, 'On_click_home_btn'));
    await untilScene(page, 'MainMenu', 30);
    assert.equal(textNamed(await controls(page), 'CoinsTxt'), '135', 'the menu shows the pay');
    await until('the progress written', () => page.evaluate(() => !Module.vxSaving()), 10);
    assert.deepEqual(page.errors, []);
  } catch (e) {
    // Where it stopped: the picture and what the page showed.
    const page = (await browser.pages()).at(-1);
    await shot(page, 'repair-job-failed').catch(() => {});
    const c = await controls(page).catch(() => null);
    throw new Error(`${e.message}\nthe page showed: ${JSON.stringify(c && c.texts)}`, { cause: e });
  } finally {
    await browser.close();
  }
});

test('the coins and the done order survive a reload and a new browser on the same profile', async () => {
  // The phone of the repair job above: its pay kept, its order no longer offered.
  const orderShown = async (page) => {
    await tap(page, await untilButton(page, 'On_Click_LoadGameplay'));
    await untilScene(page, 'Level', 30);
    const c = await until('the clean workshop with its tablet', async () => {
      const x = await controls(page);
      return x && x.things.some((t) => t.tag === 'Tablet') ? x : null;
    }, 30);
    assert.ok(!c.things.some((t) => t.tag === 'Garbage'), 'the workshop stays clean');
    await tap(page, await walkTo(page, (t) => t.tag === 'Tablet', 'On_ClickInteract'));
    await untilButton(page, 'Level_Start');
    return textNamed(await controls(page), 'ClientName');
  };
  let browser = await launch(profile);
  try {
    const page = await open(browser, server.url);
    await untilScene(page, 'MainMenu', 60);
    assert.equal(textNamed(await controls(page), 'CoinsTxt'), '135', 'a new page keeps the pay');
    await page.reload({ waitUntil: 'load' });
    await untilScene(page, 'MainMenu', 60);
    assert.equal(textNamed(await controls(page), 'CoinsTxt'), '135', 'a reload keeps the pay');
    const next = await orderShown(page);
    assert.ok(next && next !== 'Marisol Quenby', `the done order is not offered again (${next})`);
    assertNotFlat(await shot(page, 'tablet-next-order'), 'the next order');
  } finally {
    await browser.close();
  }
  browser = await launch(profile);
  try {
    const page = await open(browser, server.url);
    await untilScene(page, 'MainMenu', 60);
    assert.equal(textNamed(await controls(page), 'CoinsTxt'), '135', 'a new browser keeps the pay');
    const next = await orderShown(page);
    assert.ok(next && next !== 'Marisol Quenby', `the done order is not offered again (${next})`);
  } finally {
    await browser.close();
  }
});

test('a setting changed by touch survives a reload and a new browser on the same profile', async () => {
  let changed;
  const phone = newProfile();
  let browser = await launch(phone);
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

  browser = await launch(phone);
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
