// The web build's figures against their goals: size of the program (.wasm + .js), of the
// whole site, and time from navigation to the first drawn frame on localhost (median of RUNS
// cold loads, 5 unless told). Writes OUT_DIR/figures.json. A size over its goal fails
// (exit 1); the time is flagged but does not fail, since it depends on how busy the machine
// is: bench/run is where it is judged.
// Usage: node figures.mjs SITE_DIR OUT_DIR [RUNS]
import { readdir, stat, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { firstFrameTimes, median } from './first_frame.mjs';

const [site, outDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg) || 5;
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

const times = await firstFrameTimes(site, runs);
const firstFrame = median(times);

const rows = [
  ['game.wasm + game.js', program / MB, 3, 'MB', true],
  ['build/web', whole / MB, 12, 'MB', true],
  [`first drawn frame (median of ${runs}; fastest ${times[0].toFixed(0)} ms)`, firstFrame, 250, 'ms', false],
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
