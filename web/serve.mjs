// A small static web server for the web build, on this machine only
// (127.0.0.1), that answers as a good static host does: the content types a
// browser insists on (.wasm must be application/wasm to compile while it
// downloads), the brotli or gzip copy `make web` wrote beside a file when
// the browser takes it, validators, and the page's security policy as a
// header. Nothing outside the site folder is served, nor its dotfiles.
//
//   node web/serve.mjs [FOLDER] [PORT]      FOLDER defaults to build/web, PORT to 8765
import { createServer } from 'node:http';
import { createReadStream, readFileSync, realpathSync, statSync } from 'node:fs';
import { open } from 'node:fs/promises';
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
  '.svg': 'image/svg+xml',
  '.mp4': 'video/mp4',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// The compressed copies a file may have beside it, best first.
export const encodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

const methods = 'GET, HEAD';

// Inside `root` (a real path): the path itself or anything under it.
function inside(root, path) {
  return path === root || path.startsWith(root + sep);
}

// The regular file under `root` at `full`, by its real path, or null when it
// is missing, not a file, or a link that leads out of the site.
function realFile(root, full) {
  try {
    const real = realpathSync(full);
    return inside(root, real) && statSync(real).isFile() ? real : null;
  } catch {
    return null;
  }
}

// The file under `root` (a real path) that `urlPath` names, or null when it
// leaves the folder (by .. or by a link), names a dotfile or names nothing; a
// folder gives its index.html.
export function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0') || path.split(/[/\\]/).some((part) => part.startsWith('.') && part !== '')) {
    return null;
  }
  const full = normalize(join(root, path));
  if (!inside(root, full)) return null;
  try {
    if (statSync(full).isDirectory()) return fileFor(root, join(path, 'index.html'));
  } catch {
    return null;
  }
  return realFile(root, full);
}

// The encodings an Accept-Encoding header takes ("br;q=0" refuses one, "*"
// takes any not named).
export function accepted(header = '') {
  const taken = new Set();
  const refused = new Set();
  let any = false;
  for (const item of header.split(',')) {
    const [token, ...params] = item.trim().toLowerCase().split(';');
    if (!token) continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    const none = q !== undefined && Number(q.slice(2)) === 0;
    if (token === '*') any = !none;
    else (none ? refused : taken).add(token);
  }
  return (name) => taken.has(name) || (any && !refused.has(name));
}

// A compressed copy of `file` that is not older than it (make web gives a
// copy its file's time; a file changed since has a stale copy), or null.
function freshCopy(root, file, suffix) {
  const copy = realFile(root, file + suffix);
  try {
    return copy && statSync(copy).mtimeMs >= statSync(file).mtimeMs ? copy : null;
  } catch {
    return null;
  }
}

// What to send for `file`: the copy in the best encoding the browser takes,
// and whether the file has copies at all (then caches must key on the
// header: Vary).
function variantFor(root, file, acceptEncoding) {
  const takes = accepted(acceptEncoding);
  let varies = false;
  for (const { name, suffix } of encodings) {
    const copy = freshCopy(root, file, suffix);
    if (!copy) continue;
    varies = true;
    if (takes(name)) return { path: copy, encoding: name, varies };
  }
  return { path: file, encoding: null, varies };
}

// The page's own policy (its meta tag) as a header too, where a browser also
// honours frame-ancestors: no other site may frame the game. A site whose
// page states no policy gets only that.
export function securityPolicy(root) {
  const framing = "frame-ancestors 'none'";
  try {
    const page = readFileSync(join(root, 'index.html'), 'utf8');
    const meta = /<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i.exec(page);
    if (meta) return `${meta[1].trim().replace(/;\s*$/, '')}; ${framing}`;
  } catch {
    // No page: nothing of its own to add.
  }
  return framing;
}

function answer(response, status, headers, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', ...headers });
  response.end(text);
}

// Opens the file and reads its first bytes before anything is answered, so
// a file that cannot be read gets a 500 instead of a half-sent 200.
async function openForReading(path) {
  const handle = await open(path, 'r');
  try {
    const info = await handle.stat();
    // At least one byte is asked for, even of a file that says it is empty.
    const first = Buffer.alloc(Math.max(1, Math.min(info.size, 64 * 1024)));
    const { bytesRead } = await handle.read(first, 0, first.length, 0);
    return { handle, info, first: first.subarray(0, Math.min(bytesRead, info.size)) };
  } catch (error) {
    await handle.close();
    throw error;
  }
}

async function sendFile(request, response, { root, policy, warn, sent }) {
  const file = fileFor(root, request.url);
  if (!file) {
    answer(response, 404, {}, 'not found\n');
    return sent(request.url, 404);
  }
  const variant = variantFor(root, file, request.headers['accept-encoding']);
  let opened;
  try {
    opened = await openForReading(variant.path);
  } catch (error) {
    warn(`serve: cannot read ${variant.path}: ${error.message}`);
    answer(response, 500, {}, 'the file could not be read\n');
    return sent(request.url, 500);
  }
  const { handle, info, first } = opened;
  // Validators, as any static server sends them: a copy the browser holds
  // is confirmed (304) instead of sent again, as the service worker's
  // install asks for every file the page has just loaded.
  const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}` +
    `${variant.encoding ? '-' + variant.encoding : ''}"`;
  const headers = {
    'Content-Type': contentTypes[extname(file)] || 'application/octet-stream',
    // Always asked again, so a new build shows at the next load.
    'Cache-Control': 'no-cache',
    'ETag': tag,
    'Last-Modified': info.mtime.toUTCString(),
    'X-Content-Type-Options': 'nosniff',
    'Content-Security-Policy': policy,
  };
  if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
  if (variant.varies) headers['Vary'] = 'Accept-Encoding';
  if (request.headers['if-none-match'] === tag) {
    await handle.close();
    response.writeHead(304, headers);
    response.end();
    return sent(request.url, 304);
  }
  headers['Content-Length'] = info.size;
  response.writeHead(200, headers);
  sent(request.url, 200, { encoding: variant.encoding, bytes: info.size });
  if (request.method === 'HEAD' || first.length === info.size) {
    await handle.close();
    response.end(request.method === 'HEAD' ? undefined : first);
    return undefined;
  }
  response.write(first);
  const rest = createReadStream(null, { fd: handle.fd, start: first.length, autoClose: false });
  const finish = () => handle.close().catch(() => {});
  rest.on('error', (error) => {
    // Too late for a 500: the answer is cut short, and the browser sees it fail.
    warn(`serve: reading ${variant.path} failed: ${error.message}`);
    response.destroy();
    finish();
  });
  rest.on('end', finish);
  rest.pipe(response);
  return undefined;
}

// Serves `folder` on 127.0.0.1:`port` (0 = any free port). Resolves to
// { url, close() } once listening. `sent(url, status, body)`, when given,
// hears of every answer (the address as asked, query and all; for a 200 the
// encoding and the bytes of the body): the web bench counts what a visit
// cost with it. `warn` hears of files that could not be read.
export function serve(folder, port = 0, sent = () => {}, warn = console.warn) {
  const root = realpathSync(resolve(folder));
  const policy = securityPolicy(root);
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      answer(response, 405, { 'Allow': methods }, 'method not allowed\n');
      sent(request.url, 405);
      return;
    }
    sendFile(request, response, { root, policy, warn, sent }).catch((error) => {
      warn(`serve: ${request.url}: ${error.message}`);
      if (!response.headersSent) answer(response, 500, {}, 'server error\n');
      else response.destroy();
    });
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
