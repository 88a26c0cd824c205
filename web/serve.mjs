// A small static web server for the web build, on this machine only
// (127.0.0.1), with the content types a browser insists on (.wasm must be
// application/wasm to compile while it downloads).
//
//   node web/serve.mjs [FOLDER] [PORT]      FOLDER defaults to build/web, PORT to 8765
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

export const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.mp4': 'video/mp4',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under `root` that `urlPath` names, or null when it leaves the
// folder or names nothing; a folder gives its index.html.
export function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  const full = normalize(join(root, path));
  if (full !== root && !full.startsWith(root + sep)) return null;
  try {
    const info = statSync(full);
    if (info.isDirectory()) return fileFor(root, join(path, 'index.html'));
    return info.isFile() ? full : null;
  } catch {
    return null;
  }
}

// Serves `folder` on 127.0.0.1:`port` (0 = any free port). Resolves to
// { url, close() } once listening. `sent(url, status)`, when given, hears of
// every answer (the address as asked, query and all) (the web bench counts what a visit cost with it).
export function serve(folder, port = 0, sent = () => {}) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD'
      ? fileFor(root, request.url) : null;
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      sent(request.url, 404);
      return;
    }
    // Validators, as any static server sends them: a copy the browser holds
    // is confirmed (304) instead of sent again, as the service worker's
    // install asks for every file the page has just loaded.
    const info = statSync(file);
    const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
    const headers = {
      'Content-Type': contentTypes[extname(file)] || 'application/octet-stream',
      // Always asked again, so a new build shows at the next load.
      'Cache-Control': 'no-cache',
      'ETag': tag,
      'Last-Modified': info.mtime.toUTCString(),
      'X-Content-Type-Options': 'nosniff',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      response.end();
      sent(request.url, 304);
      return;
    }
    response.writeHead(200, headers);
    sent(request.url, 200);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        // Cuts open connections too: the network is really gone.
        close: () => new Promise((closed) => {
          for (const socket of sockets) socket.destroy();
          server.close(() => closed());
        }),
      });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8765);
  try {
    statSync(join(folder, 'index.html'));
  } catch {
    console.error(`serve: no ${join(folder, 'index.html')}; run make web first`);
    process.exit(1);
  }
  const { url } = await serve(folder, port);
  console.log(`Math Sprint is served at ${url} (Ctrl+C stops it)`);
}
