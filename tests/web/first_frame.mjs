// Time from navigation to the first drawn frame (window.mossbury.firstFrameMs), each in a
// fresh browser context (a cold load: no HTTP cache, no offline copy), the site served on
// localhost. Returns the times in ms, sorted.
import { launch, serve } from './serve.mjs';

export async function firstFrameTimes(site, runs) {
  const server = await serve(site);
  const browser = await launch();
  const times = [];
  try {
    for (let i = 0; i < runs; i++) {
      const context = await browser.newContext({ viewport: { width: 1000, height: 600 }, hasTouch: true });
      const page = await context.newPage();
      await page.goto(server.base + '/');
      await page.waitForFunction(() => window.mossbury && window.mossbury.firstFrameMs > 0, null, { timeout: 15000 });
      times.push(await page.evaluate(() => window.mossbury.firstFrameMs));
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  return times.sort((a, b) => a - b);
}

export const median = (sorted) => sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
  : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
