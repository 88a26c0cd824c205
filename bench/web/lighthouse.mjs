// A phone's first visit as Lighthouse scores it: its mobile defaults
// (simulated slow 4G, 4x CPU slowdown) in the system's Chromium, on the site
// served by web/serve.mjs with the compressed copies `make web` wrote, a few
// runs in fresh profiles, the median of each figure.
//
//   node bench/web/lighthouse.mjs [SITE] [RUNS]     SITE defaults to build/web, RUNS to 3
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const requireWeb = createRequire(join(root, 'web/package.json'));

// The goals a first visit is held to; `better` says which way is good.
export const goals = [
  { key: 'performance', label: 'Performance score', goal: 90, better: 'higher', unit: '' },
  { key: 'lcp', label: 'Largest contentful paint', goal: 2500, better: 'lower', unit: 'ms' },
  { key: 'tbt', label: 'Total blocking time', goal: 200, better: 'lower', unit: 'ms' },
  { key: 'si', label: 'Speed index', goal: 3400, better: 'lower', unit: 'ms' },
  { key: 'cls', label: 'Cumulative layout shift', goal: 0, better: 'lower', unit: '' },
  { key: 'fcp', label: 'First contentful paint', goal: null, better: 'lower', unit: 'ms' },
  { key: 'bestPractices', label: 'Best practices score', goal: 100, better: 'higher', unit: '' },
  { key: 'seo', label: 'SEO score', goal: 100, better: 'higher', unit: '' },
  { key: 'bytes', label: 'Bytes over the wire (Lighthouse\'s total)', goal: null, better: 'lower', unit: 'B' },
];

function figuresOf(lhr) {
  const audit = (id) => lhr.audits[id]?.numericValue;
  const score = (id) => Math.round((lhr.categories[id]?.score ?? 0) * 100);
  return {
    performance: score('performance'),
    bestPractices: score('best-practices'),
    seo: score('seo'),
    lcp: audit('largest-contentful-paint'),
    tbt: audit('total-blocking-time'),
    si: audit('speed-index'),
    cls: audit('cumulative-layout-shift'),
    fcp: audit('first-contentful-paint'),
    bytes: audit('total-byte-weight'),
    lcpElement: lhr.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]
      ?.node?.snippet,
    longTasks: (lhr.audits['long-tasks']?.details?.items || []).map((t) => Math.round(t.duration)),
  };
}

function median(values) {
  const sorted = values.filter((v) => v !== undefined).sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Runs Lighthouse `runs` times on `site`; resolves to the median figures,
// each run's figures and the machine's load average as it went.
export async function lighthouseRuns(site, runs = 3) {
  const { default: lighthouse } = await import(
    requireWeb.resolve('lighthouse/core/index.js'));
  const chromeLauncher = requireWeb('chrome-launcher');
  const served = await serve(site, 0, () => {}, () => {});
  const each = [];
  const load = [];
  try {
    for (let i = 0; i < runs; ++i) {
      const profile = mkdtempSync(join(tmpdir(), 'ms-lighthouse-'));
      const flags = ['--headless=new', '--enable-unsafe-swiftshader', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        `--user-data-dir=${profile}`];
      if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
      const chrome = await chromeLauncher.launch({
        chromePath: process.env.CHROME_PATH || '/usr/bin/chromium', chromeFlags: flags,
        userDataDir: false,
      });
      try {
        load.push(loadavg()[0]);
        const result = await lighthouse(served.url, {
          port: chrome.port, output: 'json', logLevel: 'error',
          onlyCategories: ['performance', 'best-practices', 'seo'],
        });
        each.push(figuresOf(result.lhr));
      } finally {
        await chrome.kill();
        rmSync(profile, { recursive: true, force: true });
      }
    }
  } finally {
    await served.close();
  }
  const mid = {};
  for (const { key } of goals) mid[key] = median(each.map((f) => f[key]));
  // The run whose score is the median's tells the element and long tasks.
  const middle = [...each].sort((a, b) => a.performance - b.performance)[Math.floor(each.length / 2)];
  mid.lcpElement = middle.lcpElement;
  mid.longTasks = middle.longTasks;
  return { median: mid, each, load: [Math.min(...load), Math.max(...load)] };
}

function shown(value, unit) {
  if (value === undefined) return '-';
  if (unit === 'ms') return `${(value / 1000).toFixed(2)} s`;
  if (unit === 'B') return `${(value / 1e6).toFixed(2)} MB`;
  return Number.isInteger(value) ? String(value) : value.toFixed(3);
}

function met(value, { goal, better }) {
  if (goal === null || value === undefined) return '-';
  return (better === 'higher' ? value >= goal : value <= goal) ? 'yes' : 'no';
}

// The Markdown table of a lighthouseRuns() result.
export function lighthouseTable({ median: mid, each, load }) {
  const rows = [
    `| Lighthouse 12 (mobile defaults), median of ${each.length} | Figure | Runs | Goal | Met |`,
    '|---|---|---|---|---|',
    ...goals.map((g) => `| ${g.label} | ${shown(mid[g.key], g.unit)} | ` +
      `${each.map((f) => shown(f[g.key], g.unit)).join(', ')} | ` +
      `${g.goal === null ? '-' : (g.better === 'higher' ? '>= ' : '<= ') + shown(g.goal, g.unit)} | ` +
      `${met(mid[g.key], g)} |`),
  ];
  rows.push('', `Largest contentful paint element: \`${mid.lcpElement || '-'}\`; ` +
    `long main-thread tasks of the median run: ${mid.longTasks.length ? mid.longTasks.join(', ') + ' ms' : 'none'}; ` +
    `load average ${load[0].toFixed(1)} to ${load[1].toFixed(1)} over the runs.`);
  return rows.join('\n');
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const site = process.argv[2] || join(root, 'build/web');
  const result = await lighthouseRuns(site, Number(process.argv[3] || 3));
  console.log(lighthouseTable(result));
  if (process.env.MS_LIGHTHOUSE_JSON) {
    (await import('node:fs')).writeFileSync(process.env.MS_LIGHTHOUSE_JSON, JSON.stringify(result, null, 1));
  }
}
