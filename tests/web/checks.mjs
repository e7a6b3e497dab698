// What the browser tests share: a tally of checks, and a child's taps on the stage.
export const tally = { failures: 0 };
export function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) tally.failures++;
  return ok;
}

// Stage point -> page point, through the canvas's place on the page.
export async function tapStage(page, p) {
  const box = await page.locator('#stage').boundingBox();
  await page.touchscreen.tap(box.x + (p.x / 800) * box.width, box.y + (p.y / 480) * box.height);
}

export async function tapNamed(page, path) {
  const p = await page.waitForFunction((n) => window.mossbury.locate(n), path, { timeout: 15000 })
    .then((h) => h.jsonValue());
  await tapStage(page, p);
}

export const state = (page) => page.evaluate(() => window.mossbury.state());
export const until = (page, fn, arg, what, timeout = 20000) =>
  page.waitForFunction(fn, arg, { timeout }).then(() => check(true, what), () => check(false, what));
export const firstFrame = (page) =>
  page.waitForFunction(() => window.mossbury && window.mossbury.firstFrameMs > 0, null, { timeout: 15000 });

// `until` for a condition the page can only answer asynchronously (caches, workers): asked
// again every 200 ms until it holds or the time is up.
export async function untilAsync(page, fn, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const ok = await page.evaluate(fn).catch(() => false);
    if (ok) return check(true, what);
    if (Date.now() > end) return check(false, what);
    await new Promise((r) => setTimeout(r, 200));
  }
}
