// The game as assistive technology meets it: puppeteer's accessibility
// snapshot of the page (the tree a screen reader reads), its buttons found by
// name and pressed as a screen reader or the keyboard would, and what the
// live region said. Nothing here knows where anything is drawn.
import assert from 'node:assert/strict';

function flatten(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const child of node.children || []) flatten(child, out);
  return out;
}

// Every node of the tree, in document order.
export async function nodes(page) {
  return flatten(await page.accessibility.snapshot());
}

// Every node a screen reader reads, the ones puppeteer counts as of no
// interest too (a table's rows and cells among them).
export async function allNodes(page) {
  return flatten(await page.accessibility.snapshot({ interestingOnly: false }));
}

// The name of the cell a focused grid is on (its active descendant), as
// Chromium tells a screen reader; undefined when nothing like it is focused.
export async function focusedCell(page) {
  const cdp = await page.createCDPSession();
  try {
    const { nodes: tree } = await cdp.send('Accessibility.getFullAXTree');
    const property = (node, name) => (node.properties || []).find((p) => p.name === name);
    const grid = tree.find((n) => property(n, 'focused')?.value.value === true &&
      property(n, 'activedescendant'));
    if (!grid) return undefined;
    const active = property(grid, 'activedescendant');
    const id = active.value.relatedNodes[0].backendDOMNodeId;
    return tree.find((n) => n.backendDOMNodeId === id)?.name.value;
  } finally {
    await cdp.detach();
  }
}

export async function buttons(page) {
  return (await nodes(page)).filter((n) => n.role === 'button');
}

// What the live region has said, oldest first (it keeps the last few lines).
export async function spoken(page) {
  const log = (await allNodes(page)).find((n) => n.role === 'log');
  if (!log) return [];
  return flatten(log).filter((n) => n.role === 'StaticText').map((n) => n.name);
}

// Polls the tree until `test` gives something other than undefined or false.
export async function until(page, what, test, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await test();
    if (last !== undefined && last !== false && last !== null) return last;
    if (Date.now() > end) {
      const names = (await buttons(page)).map((b) => b.name);
      throw new Error(`waited in vain for ${what}; buttons ${JSON.stringify(names)}, ` +
        `said ${JSON.stringify(await spoken(page))}`);
    }
    await new Promise((done) => setTimeout(done, 50));
  }
}

export function button(page, name) {
  return until(page, `a button "${name}"`,
    async () => (await buttons(page)).find((b) => b.name === name));
}

// The next line the live region says after `before` lines were said: the
// region drops old lines, so lines are matched from the end.
export class Listener {
  constructor(page) {
    this.page = page;
    this.heard = [];
  }

  async next(what, fits, timeout = 20000) {
    return until(this.page, what, async () => {
      const now = await spoken(this.page);
      // The new lines are the tail of `now` past what was heard before.
      let overlap = Math.min(now.length, this.heard.length);
      while (overlap > 0 &&
             now.slice(0, overlap).join('\n') !== this.heard.slice(-overlap).join('\n')) --overlap;
      const fresh = now.slice(overlap);
      const index = fresh.findIndex(fits);
      if (index < 0) return undefined;
      this.heard.push(...fresh.slice(0, index + 1));
      return fresh[index];
    }, timeout);
  }
}

// A new screen takes no press for its first 250 ms (a child's double tap must
// not press the screen it opens); a screen reader's user is never that quick,
// but a test finds the button the moment the screen shows it.
export const settleTime = () => new Promise((done) => setTimeout(done, 300));

// A screen reader's activation: a click on the element itself, no pointer.
export async function activate(node) {
  await settleTime();
  const handle = await node.elementHandle();
  assert.ok(handle, `the button "${node.name}" is in the page`);
  await handle.evaluate((b) => b.click());
}

// The keyboard's: focus on the button, Return.
export async function pressReturn(page, node) {
  await settleTime();
  const handle = await node.elementHandle();
  assert.ok(handle, `the button "${node.name}" is in the page`);
  await handle.focus();
  await page.keyboard.press('Enter');
}
