// What the browser scripts share: the build served on localhost, and Debian's chromium.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json',
  '.wasm': 'application/wasm', '.ogg': 'audio/ogg', '.otf': 'font/otf', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` (on `port`, or any free one); resolves to the base address. `close` also
// drops the connections kept alive, so a closed server is really gone.
export async function serve(root, port = 0) {
  const server = createServer(async (req, res) => {
    let path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (path === '/') path = '/index.html';
    if (path.includes('..')) { res.writeHead(400).end(); return; }
    try {
      const body = await readFile(join(root, path));
      res.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(port, '127.0.0.1', ok));
  const at = server.address().port;
  return {
    base: `http://127.0.0.1:${at}`, port: at,
    close: () => new Promise((ok) => { server.close(ok); server.closeAllConnections(); }),
  };
}

// Headless, from PATH; the sandbox is only given up when running as root (it refuses then).
export function launch() {
  return chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
}

// The privacy promise: every request a context makes (its pages and their workers) stays on
// the page's own origin. Returns the list of those that did not.
export function watchOrigin(context, base) {
  const foreign = [];
  const own = (url) => url.startsWith(base + '/') || url === base || /^(data|blob):/.test(url);
  context.on('request', (r) => { if (!own(r.url())) foreign.push(r.url()); });
  return foreign;
}
