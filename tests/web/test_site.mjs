// The site as the browser tests serve it: a copy of the built one whose page
// loads the tests' eyes (seen.js) before its own scripts, with the service
// worker stamped again so the copy plays offline as the real one does.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { root, site } from './site.mjs';

export function testSite({ without = [] } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'ms-web-site-'));
  cpSync(site, folder, { recursive: true });
  for (const path of without) rmSync(join(folder, path), { recursive: true, force: true });
  cpSync(new URL('./seen.js', import.meta.url), join(folder, 'seen.js'));
  const page = join(folder, 'index.html');
  const html = readFileSync(page, 'utf8');
  const first = html.indexOf('<script');
  if (first < 0) throw new Error('the page has no script to go before');
  writeFileSync(page, html.slice(0, first) + '<script src="seen.js"></script>\n' + html.slice(first));
  const version = /BUILD = '(.+)-[0-9a-f]+'/.exec(readFileSync(join(folder, 'sw.js'), 'utf8'));
  execFileSync(join(root, 'web/stamp-service-worker.sh'), [folder, version ? version[1] : 'test'],
    { stdio: 'ignore' });
  // The compressed copies make web wrote beside the two files are of the
  // built ones: the server would send those instead of the changed files.
  for (const changed of ['index.html', 'sw.js']) {
    for (const copy of ['.br', '.gz']) rmSync(join(folder, changed + copy), { force: true });
  }
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}
