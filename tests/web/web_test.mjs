// The web build in a real browser (Debian's chromium, headless, touch): the engine demo
// draws; the game starts on a tap with its menu music, reaches Level 1 and its pause
// screen; a tap is one press; Escape is the back key; hiding the page pauses the sound.
// With a desktop picture of the demo's first frame, the canvas rasteriser's is compared to it.
// Usage: node web_test.mjs SITE_DIR OUT_DIR [DESKTOP_DEMO_PNG]
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launch, serve, watchOrigin } from './serve.mjs';
import { check, firstFrame, state, tally, tapNamed, until } from './checks.mjs';

const [site, outDir, desktopDemo] = process.argv.slice(2);
if (!site || !outDir) {
  console.error('usage: node web_test.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}

const server = await serve(site);
const base = server.base;
const browser = await launch();
const foreign = [];
const watched = (context) => { const list = watchOrigin(context, base); foreign.push(list); return context; };

// A landscape tablet: the page is not 800 x 480, so the stretch to the page is exercised.
async function openPage(path, viewport = { width: 1000, height: 600 }) {
  const context = watched(await browser.newContext({ viewport, hasTouch: true }));
  const page = await context.newPage();
  // Full screen and the orientation lock, recorded (headless has neither to give).
  await page.addInitScript(() => {
    window.offers = { fullScreen: 0, landscape: 0 };
    Element.prototype.requestFullscreen = function () { window.offers.fullScreen++; return Promise.resolve(); };
    if (screen.orientation)
      screen.orientation.lock = function (o) { if (o === 'landscape') window.offers.landscape++; return Promise.resolve(); };
  });
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(base + path);
  await firstFrame(page);
  return { page, errors, context };
}

// Share of canvas pixels that are not white, and how many distinct colours (coarse).
const inkOf = (page) => page.evaluate(() => {
  const cv = document.getElementById('stage');
  const copy = document.createElement('canvas');
  copy.width = cv.width; copy.height = cv.height;
  copy.getContext('2d').drawImage(cv, 0, 0);
  const d = copy.getContext('2d').getImageData(0, 0, cv.width, cv.height).data;
  let ink = 0; const colours = new Set();
  for (let i = 0; i < d.length; i += 4) {
    if (d[i] < 245 || d[i + 1] < 245 || d[i + 2] < 245) ink++;
    colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4));
  }
  return { ink: ink / (d.length / 4), colours: colours.size, width: cv.width, height: cv.height };
});

// --- the engine alone: the sample symbol drawn by the canvas rasteriser
{
  const { page, errors, context } = await openPage('/demo.html');
  await page.waitForTimeout(500);
  const ink = await inkOf(page);
  check(ink.width === 1000 && ink.height === 600, `demo canvas fills the page (${ink.width}x${ink.height})`);
  check(ink.ink > 0.02 && ink.colours > 8, `demo draws the symbol (${(ink.ink * 100).toFixed(1)}% inked, ${ink.colours} colours)`);
  await page.screenshot({ path: join(outDir, 'demo.png') });
  await page.keyboard.press('Escape');
  await until(page, () => document.documentElement.classList.contains('bye'), null,
    'Escape (the back key) ends the demo with the bye page');
  check(errors.length === 0, 'demo: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await context.close();
}

// --- the canvas rasteriser against the desktop's cairo: the same symbol frame at 800 x 480
if (desktopDemo) {
  const { page, errors, context } = await openPage('/demo.html?frame=1', { width: 800, height: 480 });
  await page.waitForTimeout(300);
  const png = 'data:image/png;base64,' + (await readFile(desktopDemo)).toString('base64');
  const diff = await page.evaluate(async (src) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const grab = (source) => {
      const c = document.createElement('canvas');
      c.width = 800; c.height = 480;
      c.getContext('2d').drawImage(source, 0, 0, 800, 480);
      return c.getContext('2d').getImageData(0, 0, 800, 480).data;
    };
    const a = grab(document.getElementById('stage')), b = grab(img);
    let sum = 0, far = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      sum += d;
      if (d > 64) far++;
    }
    return { mean: sum / (a.length / 4), far: far / (a.length / 4) };
  }, png);
  await page.screenshot({ path: join(outDir, 'demo-frame1.png') });
  check(diff.mean < 2 && diff.far < 0.005,
    `the demo's first frame matches the desktop's (mean difference ${diff.mean.toFixed(2)}/255, ` +
    `${(diff.far * 100).toFixed(2)}% of pixels far off)`);
  check(errors.length === 0, 'demo frame: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await context.close();
}

// --- a broken art file is named on the page and in the console, whether it is read before
// the first frame (the preloader's) or after it (a level's)
for (const file of ['preloader.json', 'level3.json']) {
  const context = watched(await browser.newContext({ viewport: { width: 1000, height: 600 } }));
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.route('**/art/' + file, (r) => r.fulfill({ status: 200, body: '{ "symbols": [' }));
  await page.goto(base + '/');
  await until(page, () => document.documentElement.classList.contains('failed'), null, `a broken ${file} stops the game`);
  const shown = await page.locator('#message').textContent();
  check(shown.includes(file) && errors.some((e) => e.includes(file)),
    `the page and the console name the broken file (${JSON.stringify(shown)})`);
  await context.close();
}

// --- art and data still on their way when the start is tapped are fetched then: the menu
// comes all the same, with its links
{
  const context = watched(await browser.newContext({ viewport: { width: 1000, height: 600 }, hasTouch: true }));
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  for (const file of ['**/art/screens.json', '**/links/links.json']) {
    let asked = 0;
    await page.route(file, async (r) => {
      if (asked++ === 0) await new Promise((ok) => setTimeout(ok, 20000));
      r.continue().catch(() => {});  // the page may be gone by then
    });
  }
  await page.goto(base + '/');
  await firstFrame(page);
  await until(page, () => window.mossbury.startArmed(), null, 'the start button is armed');
  check(await page.evaluate(() => ['art/screens.json', 'links/links.json'].every((f) => Module.mbPendingFiles.has('/mossbury/' + f))),
    'the menu\'s art and the links are still on their way');
  await tapNamed(page, 'start2');
  await until(page, () => { const s = window.mossbury.state(); return s && s.screen === 'welcome'; }, null,
    'a tap on start shows the menu, its art fetched then');
  check(errors.length === 0, 'late art: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await context.close();
}

// --- the first frame is drawn at the page's size even when the style sheet, which sizes the
// canvas, comes after the program and the first files (the loader runs ahead of the sheet;
// frames wait for it, as the page is not drawn before its sheet is in)
{
  const context = watched(await browser.newContext({ viewport: { width: 1000, height: 600 }, hasTouch: true }));
  const page = await context.newPage();
  await page.addInitScript(() => {
    new MutationObserver(() => {
      if (window.firstSize || !document.documentElement.classList.contains('running')) return;
      const cv = document.getElementById('stage');
      window.firstSize = [cv.width, cv.height];
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });
  });
  await page.route('**/page.css', async (r) => {
    await new Promise((ok) => setTimeout(ok, 1500));
    r.continue().catch(() => {});
  });
  await page.goto(base + '/');
  await firstFrame(page);
  const size = await page.evaluate(() => window.firstSize);
  check(JSON.stringify(size) === '[1000,600]', `a late style sheet: the first frame fills the page (${JSON.stringify(size)})`);
  await context.close();
}

// --- the back key on the preloader asks whether to leave; only yes ends the game
{
  const { page, errors, context } = await openPage('/');
  const asked = [];
  let answer = false;
  page.on('dialog', (d) => { asked.push(d.message()); answer ? d.accept() : d.dismiss(); });
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  check(asked.length === 1 && asked[0].includes('exit'), `Escape asks whether to exit (${JSON.stringify(asked)})`);
  check(!(await page.evaluate(() => document.documentElement.classList.contains('bye'))), 'answering no keeps the game');
  answer = true;
  await page.keyboard.press('Escape');
  await until(page, () => document.documentElement.classList.contains('bye') && window.mossbury.exited, null,
    'answering yes ends the game on the bye page');
  check(errors.length === 0, 'exit: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await context.close();
}

// --- the game
{
  const { page, errors, context } = await openPage('/');
  check(await state(page) === null, 'before start, state() is null (no game root yet)');

  await until(page, () => window.mossbury.startArmed(), null, 'the start button is armed');
  const before = await page.evaluate(() => window.mossbury.presses);
  await tapNamed(page, 'start2');
  await until(page, () => { const s = window.mossbury.state(); return s && s.screen === 'welcome'; }, null,
    'a tap on start shows the menu');
  check(await page.evaluate(() => window.mossbury.presses) === before + 1, 'one tap is one press');
  await until(page, () => {
    const s = window.mossbury.state();
    return s && s.music === 0 && s.sounding.some((x) => x.id === 100);
  }, null, 'the menu music plays (music 0 sounding)');
  check(await page.evaluate(() => Module.mbAudio.ctx.state) === 'running',
    'the first tap started the audio context');
  // What sounds in Web Audio is what the game asked for: each playback decoded and started,
  // its gain its loudness, and the music a loop.
  await until(page, () => {
    const A = Module.mbAudio;
    const live = [...A.channels.values()].filter((c) => A.live(c));
    return live.length > 0 && live.every((c) => c.src);
  }, null, 'the sounds are decoded and playing in Web Audio');
  const audio = await page.evaluate(() => {
    const A = Module.mbAudio;
    const live = [...A.channels.values()].filter((c) => A.live(c) && c.src);
    return {
      gains: live.map((c) => c.gain.gain.value.toFixed(3)).sort(),
      loudness: window.mossbury.state().sounding.map((x) => Math.fround(x.loudness).toFixed(3)).sort(),
      loops: live.filter((c) => c.src.loop).length,
    };
  });
  check(JSON.stringify(audio.gains) === JSON.stringify(audio.loudness) && audio.loops >= 1,
    `each sound's gain is its loudness and the music loops (${JSON.stringify(audio)})`);
  const offers = await page.evaluate(() => window.offers);
  check(offers.fullScreen === 1 && offers.landscape === 1,
    `the first touch offers full screen and landscape (${JSON.stringify(offers)})`);
  // A mouse click on the bunting (no button there) is one press too.
  const box = await page.locator('#stage').boundingBox();
  const pressed = await page.evaluate(() => window.mossbury.presses);
  await page.mouse.click(box.x + box.width * 0.5, box.y + box.height * 0.03);
  await page.waitForTimeout(100);
  check(await page.evaluate(() => window.mossbury.presses) === pressed + 1, 'one mouse click is one press');
  await page.waitForTimeout(700);
  await page.screenshot({ path: join(outDir, 'menu.png') });
  const menuInk = await inkOf(page);
  check(menuInk.ink > 0.3 && menuInk.colours > 20, `the menu is drawn (${(menuInk.ink * 100).toFixed(1)}% inked, ${menuInk.colours} colours)`);

  // Hidden page: the game deactivates and the sound stops; shown again, both come back.
  const setHidden = (h) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    document.dispatchEvent(new Event('visibilitychange'));
  }, h);
  await setHidden(true);
  await until(page, () => Module.mbAudio.ctx.state === 'suspended', null, 'a hidden page suspends the sound');
  await setHidden(false);
  await until(page, () => Module.mbAudio.ctx.state === 'running', null, 'a shown page resumes the sound');

  await tapNamed(page, 'BtnPlay');
  await until(page, () => window.mossbury.state().screen === 'tutorial', null, 'Play shows the tutorial page');
  await tapNamed(page, 'btnStart');
  await until(page, () => { const s = window.mossbury.state(); return s.screen === 'level' && s.currentLevel === 1; },
    null, 'Start reaches Level 1');
  await page.waitForTimeout(700);
  await page.screenshot({ path: join(outDir, 'level1.png') });

  await tapNamed(page, 'btnPause');
  await until(page, () => { const s = window.mossbury.state(); return s.paused && s.overlays.includes('pause'); },
    null, 'the pause button shows the pause screen');
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(outDir, 'pause.png') });

  const offersAtEnd = await page.evaluate(() => window.offers);
  check(offersAtEnd.fullScreen === 1, `full screen is offered once, not on every tap (${offersAtEnd.fullScreen})`);
  check(errors.length === 0, 'game: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await context.close();
}

const away = foreign.flat();
check(away.length === 0, 'no request leaves the page\'s own origin' + (away.length ? ': ' + away.join(' ') : ''));
// --- Level 2's page and Wren in the level speak, and ?voices=0 keeps them silent
for (const voices of [true, false]) {
  const { page, errors, context } = await openPage(voices ? '/?level=2' : '/?level=2&voices=0');
  await until(page, () => window.mossbury.startArmed(), null, 'the start button is armed');
  await tapNamed(page, 'start2');
  await until(page, () => { const s = window.mossbury.state(); return s && s.screen === 'welcome'; }, null,
    'a tap on start shows the menu');
  await tapNamed(page, 'BtnPlay');
  await until(page, () => window.mossbury.state().screen === 'tutorial', null, 'Play shows the tutorial page');
  const heard = () => {
    const A = Module.mbAudio;
    return window.mossbury.state().sounding.some((x) => x.id === 261) &&
      [...A.channels.values()].some((c) => A.live(c) && c.src && c.asset === 'voice/aboutLevel2');
  };
  if (voices) {
    await until(page, heard, null, "Level 2's page says what the level is about");
    // In the level, the bot plays until a line is spoken on the voices' own channel, then
    // lets it run out.
    await tapNamed(page, 'btnStart');
    await until(page, () => window.mossbury.state().screen === 'level', null, 'Start reaches Level 2');
    await page.evaluate(() => { window.bot = setInterval(() => window.mossbury.botStep(), 1000 / 24); });
    await until(page, () => {
      const A = Module.mbAudio;
      return window.mossbury.state().sounding.some((x) => x.id >= 200 && x.id !== 261) &&
        [...A.channels.values()].some((c) => A.live(c) && c.src && c.reserved && c.asset.startsWith('voice/wren'));
    }, null, 'Wren speaks in Level 2, on the voices\' channel', 40000);
    await page.evaluate(() => clearInterval(window.bot));
    await until(page, () => window.mossbury.state().sounding.every((x) => x.id < 200), null,
      'no voice sounds once her line has run out', 10000);
  } else {
    await page.waitForTimeout(1500);
    check(!(await page.evaluate(heard)) &&
      (await page.evaluate(() => window.mossbury.state().sounding.every((x) => x.id < 200))),
      '?voices=0: the page is silent');
  }
  check(errors.length === 0, 'level 2 page: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await context.close();
}

await browser.close();
server.close();
console.log(tally.failures ? `${tally.failures} check(s) failed` : 'web test: all checks passed');
process.exit(tally.failures ? 1 : 0);
