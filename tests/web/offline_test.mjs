// The installable web app in a real browser: played once, it plays again with its server
// gone (to Level 1 and its music); a rebuilt site is fetched whole while the old build plays
// on, and replaces it once the old build's pages are closed, so a page never mixes files of two
// builds; no request leaves the page's own origin.
// Usage: node offline_test.mjs SITE_DIR OFFLINE_COPY_SCRIPT WORK_DIR
import { cp, readFile, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { launch, serve, watchOrigin } from './serve.mjs';
import { check, firstFrame, tally, tapNamed, until, untilAsync } from './checks.mjs';

const [site, offlineCopy, work] = process.argv.slice(2);
if (!site || !offlineCopy || !work) {
  console.error('usage: node offline_test.mjs SITE_DIR OFFLINE_COPY_SCRIPT WORK_DIR');
  process.exit(2);
}

// A copy of the site of our own, so it can be rebuilt under the browser's feet.
const copy = join(work, 'site');
await cp(site, copy, { recursive: true });
let server = await serve(copy);
const base = server.base;
const browser = await launch();
const context = await browser.newContext({ viewport: { width: 1000, height: 600 }, hasTouch: true });
const foreign = watchOrigin(context, base);
const errors = [];
async function openApp() {
  const p = await context.newPage();
  p.on('pageerror', (e) => errors.push(String(e)));
  p.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  return p;
}
let page = await openApp();

// Opening the app again (a fresh navigation, as from the home screen).
const reopen = () => page.goto(base + '/');
const worker = () => page.evaluate(async () => {
  const reg = await navigator.serviceWorker.getRegistration();
  const names = await caches.keys();
  const kept = names.length ? (await (await caches.open(names[0])).keys()).length : 0;
  return { active: !!(reg && reg.active), waiting: !!(reg && reg.waiting), controlled: !!navigator.serviceWorker.controller, names, kept };
});
// Which build the page and the style sheet it loaded come from.
const buildOf = (page) => page.evaluate(() => ({
  page: document.querySelector('meta[name="mossbury-build"]')?.content || 'first',
  style: [...document.styleSheets].some((sheet) => [...sheet.cssRules].some((r) => r.selectorText === '#build-second'))
    ? 'second' : 'first',
}));

// --- played once, the whole game is kept
await page.goto(base + '/');
await firstFrame(page);
await untilAsync(page, async () => {
  const reg = await navigator.serviceWorker.getRegistration();
  return reg && reg.active && reg.active.state === 'activated' && (await caches.keys()).length === 1;
}, 'the first visit keeps an offline copy', 60000);
const files = JSON.parse((await readFile(join(copy, 'sw.js'), 'utf8')).match(/const FILES = (\[.*\]);/)[1]);
const kept = await worker();
check(kept.kept === files.length, `every file of the build is in it (${kept.kept} of ${files.length})`);

// --- with the server gone (the network off), the game starts, reaches Level 1, plays its music
await server.close();
await reopen();
await firstFrame(page);
check((await worker()).controlled, 'offline, the page is served by the offline copy');
await until(page, () => window.mossbury.startArmed(), null, 'offline: the start button is armed');
await tapNamed(page, 'start2');
await until(page, () => { const s = window.mossbury.state(); return s && s.screen === 'welcome'; }, null, 'offline: the menu');
await tapNamed(page, 'BtnPlay');
await until(page, () => window.mossbury.state().screen === 'tutorial', null, 'offline: the tutorial page');
await tapNamed(page, 'btnStart');
await until(page, () => {
  const s = window.mossbury.state();
  const A = Module.mbAudio;
  const music = [...A.channels.values()].some((c) => A.live(c) && c.src && c.src.loop);
  return s.screen === 'level' && s.currentLevel === 1 && s.music === 1 && s.sounding.some((x) => x.id === 101) && music;
}, null, 'offline: Level 1, with its music decoded and playing');
await page.screenshot({ path: join(work, 'offline-level1.png') });
server = await serve(copy, server.port);

// --- a rebuilt site: fetched whole in the background while the old build plays on
await writeFile(join(copy, 'page.css'), (await readFile(join(copy, 'page.css'), 'utf8')) + '\n#build-second {}\n');
const index = await readFile(join(copy, 'index.html'), 'utf8');
await writeFile(join(copy, 'index.html'), index.replace('<head>', '<head>\n<meta name="mossbury-build" content="second">'));
execFileSync(offlineCopy, [copy]);
const before = (await worker()).names;
await reopen();
await firstFrame(page);
const during = await buildOf(page);
check(during.page === 'first' && during.style === 'first',
  `while the new build downloads, the page is the old build throughout (${JSON.stringify(during)})`);
await untilAsync(page, async () => {
  const reg = await navigator.serviceWorker.getRegistration();
  return !!(reg && reg.waiting);
}, 'the new build is kept whole beside the old one', 60000);
// The child closes the app and opens it again later: the new build, throughout. (The browser
// lets the new build take charge a moment after the last old page has gone; an app opened
// before that is still the old build, whole.)
let after;
for (let opening = 1; opening <= 3; opening++) {
  await page.close();
  await new Promise((r) => setTimeout(r, 1000 * opening));
  page = await openApp();
  await reopen();
  await firstFrame(page);
  after = await buildOf(page);
  check(after.page === after.style, `opened again (${opening}), the app is one build throughout (${JSON.stringify(after)})`);
  if (after.page === 'second') break;
}
check(after.page === 'second' && after.style === 'second', `the page is the new build throughout (${JSON.stringify(after)})`);
const names = (await worker()).names;
check(names.length === 1 && names[0] !== before[0], `the old build's files are gone (${before} -> ${names})`);

check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
check(foreign.length === 0, 'no request leaves the page\'s own origin' + (foreign.length ? ': ' + foreign.join(' ') : ''));
await browser.close();
await server.close();
console.log(tally.failures ? `${tally.failures} check(s) failed` : 'offline test: all checks passed');
process.exit(tally.failures ? 1 : 0);
