// The local web server as a static host: compressed copies by the browser's
// Accept-Encoding, nothing from outside its folder, no dotfiles, a read error
// answered and survived, other methods refused, the page's policy as a header.
//
//   node --test tests/web/serve.test.mjs
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { accepted, serve } from '../../web/serve.mjs';

const page = '<!doctype html><meta http-equiv="Content-Security-Policy" ' +
  'content="default-src \'self\'; object-src \'none\'">';
const code = Buffer.from('wasm '.repeat(500));

function ask(base, path, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, fail) => {
    const asked = request(new URL(path, base), { method, headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks) }));
    });
    asked.on('error', fail);
    asked.end();
  });
}

let folder;
let site;
let server;
const warnings = [];

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'ms-serve-'));
  site = join(folder, 'site');
  mkdirSync(join(site, 'assets'), { recursive: true });
  mkdirSync(join(site, '.git'));
  writeFileSync(join(site, 'index.html'), page);
  writeFileSync(join(site, 'game.wasm'), code);
  writeFileSync(join(site, 'game.wasm.br'), brotliCompressSync(code));
  writeFileSync(join(site, 'game.wasm.gz'), gzipSync(code));
  writeFileSync(join(site, 'assets/clip.mp4'), 'clip');
  writeFileSync(join(site, '.env'), 'SECRET=1');
  writeFileSync(join(site, '.git/config'), '[core]');
  writeFileSync(join(folder, 'outside.txt'), 'not the game');
  symlinkSync('/etc/passwd', join(site, 'leak.txt'));
  symlinkSync(join(folder, 'outside.txt'), join(site, 'near.txt'));
  symlinkSync(folder, join(site, 'up'));
  symlinkSync('assets/clip.mp4', join(site, 'clip.mp4'));  // a link within the site is fine
  server = await serve(site, 0, () => {}, (line) => warnings.push(line));
});

after(async () => {
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

describe('compressed copies', () => {
  const cases = [
    { acceptEncoding: 'gzip, deflate, br', encoding: 'br', body: brotliCompressSync(code) },
    { acceptEncoding: 'gzip', encoding: 'gzip', body: gzipSync(code) },
    { acceptEncoding: 'br;q=0, gzip;q=0.8', encoding: 'gzip', body: gzipSync(code) },
    { acceptEncoding: '*', encoding: 'br', body: brotliCompressSync(code) },
    { acceptEncoding: '', encoding: undefined, body: code },
    { acceptEncoding: 'identity', encoding: undefined, body: code },
  ];
  for (const { acceptEncoding, encoding, body } of cases) {
    test(`Accept-Encoding "${acceptEncoding}" gets ${encoding || 'the file itself'}`, async () => {
      const got = await ask(server.url, 'game.wasm', { headers: { 'Accept-Encoding': acceptEncoding } });
      assert.equal(got.status, 200);
      assert.equal(got.headers['content-encoding'], encoding);
      assert.equal(got.headers['content-type'], 'application/wasm');
      assert.equal(got.headers['vary'], 'Accept-Encoding');
      assert.equal(Number(got.headers['content-length']), body.length);
      assert.deepEqual(got.body, body);
    });
  }

  test('each encoding has its own validator, and a held copy is confirmed', async () => {
    const br = await ask(server.url, 'game.wasm', { headers: { 'Accept-Encoding': 'br' } });
    const plain = await ask(server.url, 'game.wasm');
    assert.notEqual(br.headers.etag, plain.headers.etag);
    const again = await ask(server.url, 'game.wasm',
      { headers: { 'Accept-Encoding': 'br', 'If-None-Match': br.headers.etag } });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    const other = await ask(server.url, 'game.wasm',
      { headers: { 'Accept-Encoding': 'gzip', 'If-None-Match': br.headers.etag } });
    assert.equal(other.status, 200);
  });

  test('a file without copies is sent as it is, with no Vary', async () => {
    const got = await ask(server.url, 'assets/clip.mp4', { headers: { 'Accept-Encoding': 'br, gzip' } });
    assert.equal(got.status, 200);
    assert.equal(got.headers['content-encoding'], undefined);
    assert.equal(got.headers['vary'], undefined);
    assert.equal(got.body.toString(), 'clip');
  });

  test('a file changed after its copies were made is sent as it is now', async () => {
    writeFileSync(join(site, 'changed.js'), 'new');
    writeFileSync(join(site, 'changed.js.br'), brotliCompressSync('old'));
    utimesSync(join(site, 'changed.js.br'), new Date(2020, 0, 1), new Date(2020, 0, 1));
    const got = await ask(server.url, 'changed.js', { headers: { 'Accept-Encoding': 'br' } });
    assert.equal(got.headers['content-encoding'], undefined);
    assert.equal(got.body.toString(), 'new');
  });

  test('a HEAD tells the length of what a GET would send, and sends nothing', async () => {
    const got = await ask(server.url, 'game.wasm', { method: 'HEAD', headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(got.status, 200);
    assert.equal(Number(got.headers['content-length']), gzipSync(code).length);
    assert.equal(got.body.length, 0);
  });
});

test('Accept-Encoding is read with its weights', () => {
  const cases = [
    ['gzip, br', { br: true, gzip: true }],
    ['gzip;q=1.0, br; q=0', { br: false, gzip: true }],
    ['*;q=0.5, gzip;q=0', { br: true, gzip: false }],
    ['*;q=0', { br: false, gzip: false }],
    ['BR', { br: true, gzip: false }],
    [undefined, { br: false, gzip: false }],
  ];
  for (const [header, expected] of cases) {
    const takes = accepted(header);
    assert.deepEqual({ br: takes('br'), gzip: takes('gzip') }, expected, `Accept-Encoding: ${header}`);
  }
});

test('nothing outside the site is served, whatever the path or link', async () => {
  for (const path of ['leak.txt', 'near.txt', 'up/outside.txt', '%2e%2e/outside.txt', '..%2foutside.txt',
    'assets/..%2f..%2foutside.txt']) {
    const got = await ask(server.url, path);
    assert.equal(got.status, 404, path);
    assert.doesNotMatch(got.body.toString(), /root:|not the game/, path);
  }
  const within = await ask(server.url, 'clip.mp4');
  assert.equal(within.status, 200);
  assert.equal(within.body.toString(), 'clip');
});

test('dotfiles and dot folders are not served', async () => {
  for (const path of ['.env', '.git/config', '%2eenv', 'assets/../.env']) {
    const got = await ask(server.url, path);
    assert.equal(got.status, 404, path);
    assert.doesNotMatch(got.body.toString(), /SECRET|core/, path);
  }
});

test('other methods are refused with the ones allowed', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS', 'PATCH']) {
    const got = await ask(server.url, 'index.html', { method });
    assert.equal(got.status, 405, method);
    assert.equal(got.headers['allow'], 'GET, HEAD', method);
  }
});

test('the page\'s policy comes as a header too, and no site may frame the game', async () => {
  const got = await ask(server.url, '');
  assert.equal(got.status, 200);
  assert.equal(got.headers['content-security-policy'],
    "default-src 'self'; object-src 'none'; frame-ancestors 'none'");
});

test('a page that states no policy gets only the ban on framing', async () => {
  const bare = join(folder, 'bare');
  mkdirSync(bare);
  writeFileSync(join(bare, 'index.html'), '<!doctype html><script>1</script>');
  const plain = await serve(bare, 0, () => {}, () => {});
  try {
    const got = await ask(plain.url, '');
    assert.equal(got.headers['content-security-policy'], "frame-ancestors 'none'");
  } finally {
    await plain.close();
  }
});

test('a file that cannot be read is a 500, and the server goes on', async () => {
  // The process's own memory reads as an I/O error at address 0.
  const proc = await serve(`/proc/${process.pid}`, 0, () => {}, (line) => warnings.push(line));
  try {
    const got = await ask(proc.url, 'mem');
    assert.equal(got.status, 500);
    assert.ok(warnings.some((line) => line.includes('mem')), warnings.join('\n'));
    const next = await ask(proc.url, 'comm');
    assert.equal(next.status, 200);
  } finally {
    await proc.close();
  }
});
