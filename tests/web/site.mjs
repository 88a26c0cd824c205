// Where the browser tests find the built site, put their screenshots and read
// the game's layout (printed by the desktop build's web-layout tool).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

export const root = resolve(new URL('../..', import.meta.url).pathname);
export const site = process.env.MS_WEB_SITE || join(root, 'build/web');
export const out = process.env.MS_WEB_E2E_OUT || join(root, 'build/web-e2e');
export const layout = JSON.parse(process.env.MS_WEB_LAYOUT
  ? readFileSync(process.env.MS_WEB_LAYOUT, 'utf8')
  : execFileSync(join(root, 'build/dev/tests/web/web-layout'), { encoding: 'utf8' }));
