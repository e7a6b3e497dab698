// The web build's figures against their goals: size of the program (.wasm + .js), of the
// whole site, and time from navigation to the first drawn frame on localhost (median of 5
// cold loads). Writes build/web-test/figures.json. A size over its goal fails (exit 1); the
// time is flagged but does not fail, since it depends on how busy the machine is.
// Usage: node figures.mjs SITE_DIR OUT_DIR
import { readdir, stat, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launch, serve } from './serve.mjs';

const [site, outDir] = process.argv.slice(2);
const MB = 1024 * 1024;

async function treeSize(dir) {
  let total = 0;
  for (const e of await readdir(dir, { withFileTypes: true })) {
    const p = join(dir, e.name);
    total += e.isDirectory() ? await treeSize(p) : (await stat(p)).size;
  }
  return total;
}

const program = (await stat(join(site, 'game.wasm'))).size + (await stat(join(site, 'game.js'))).size;
const whole = await treeSize(site);

const server = await serve(site);
const browser = await launch();
const times = [];
for (let i = 0; i < 5; i++) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 600 }, hasTouch: true });
  const page = await context.newPage();
  await page.goto(server.base + '/');
  await page.waitForFunction(() => window.mossbury && window.mossbury.firstFrameMs > 0, null, { timeout: 15000 });
  times.push(await page.evaluate(() => window.mossbury.firstFrameMs));
  await context.close();
}
await browser.close();
server.close();
times.sort((a, b) => a - b);
const firstFrame = times[2];

const rows = [
  ['game.wasm + game.js', program / MB, 3, 'MB', true],
  ['build/web', whole / MB, 12, 'MB', true],
  [`first drawn frame (median; fastest ${times[0].toFixed(0)} ms)`, firstFrame, 1000, 'ms', false],
];
let missed = 0;
for (const [what, value, goal, unit, enforced] of rows) {
  const ok = value <= goal;
  if (!ok && enforced) missed++;
  const shown = unit === 'MB' ? value.toFixed(2) : value.toFixed(0);
  console.log(`${ok ? 'ok  ' : 'OVER'} ${what}: ${shown} ${unit} (goal ${goal} ${unit})`);
}
await writeFile(join(outDir, 'figures.json'), JSON.stringify({
  programBytes: program, siteBytes: whole, firstFrameMs: firstFrame, firstFrameRunsMs: times,
}, null, 2) + '\n');
process.exit(missed ? 1 : 0);
