// Where the game draws its 1080 x 1920 layout on a canvas of any shape, worked
// out here from the layout alone, as a child's eyes would find it: a screen
// taller than 9:16 gets a canvas as tall as it (up to 2560) that it fills
// from side to side, each object keeps its size and moves down by its share
// of the extra height, an object inside a shown one moves with the largest
// such, and one as tall as the canvas stretches. The browser tests tap these
// places, so a game that drew or hit anywhere else would fail them.
export const canvasSize = { w: 1080, h: 1920 };
const tallest = 2560;

// The canvas's place in a canvas element of w x h device pixels.
export function canvasBox(w, h) {
  const sx = w / canvasSize.w;
  const sy = h / canvasSize.h;
  const scale = Math.min(sx, sy);
  const height = sy > sx ? Math.min(Math.max(Math.floor(h / sx), canvasSize.h), tallest) : canvasSize.h;
  return {
    scale,
    height,
    offX: Math.floor((w - canvasSize.w * scale) / 2),
    offY: Math.floor((h - height * scale) / 2),
  };
}

const asTall = ([, y, , h]) => y <= 0 && y + h >= canvasSize.h;
const holds = (o, i) => i[0] >= o[0] && i[1] >= o[1] && i[0] + i[2] <= o[0] + o[2] && i[1] + i[3] <= o[1] + o[3];

function shiftOf([, y, , h], height) {
  const room = canvasSize.h - h;
  const top = Math.min(Math.max(y, 0), room);
  return Math.round((room > 0 ? top / room : 0) * (height - canvasSize.h));
}

// The rect [x, y, w, h] of `name` on a canvas `height` tall; `rects` is the
// scene's layout ({name: rect}), `shown(name)` whether an object shows now.
export function placed(rects, name, height, shown = () => true) {
  const r = rects[name];
  if (height <= canvasSize.h || r[2] <= 0 || r[3] <= 0) return r;
  if (asTall(r)) return [r[0], r[1], r[2], r[3] + height - canvasSize.h];
  const area = (q) => q[2] * q[3];
  const anchors = Object.keys(rects).map((key) => rects[key])
    .filter((q) => q[2] > 0 && q[3] > 0 && !asTall(q));
  const shownAnchors = Object.keys(rects).filter((key) => anchors.includes(rects[key]) && shown(key))
    .map((key) => rects[key]).sort((a, b) => area(b) - area(a));
  const anchor = shownAnchors.find((q) => holds(q, r)) || r;
  return [r[0], r[1] + shiftOf(anchor, height), r[2], r[3]];
}

// Whether each object of a scene shows, from the trace since the scene
// opened (an object shows unless it was last hidden).
export function shownSince(trace) {
  let start = 0;
  for (let i = trace.length - 1; i >= 0; --i) {
    if (trace[i].event === 'scene') {
      start = i;
      break;
    }
  }
  const hiddenNow = new Set();
  for (const e of trace.slice(start)) {
    if (e.event === 'hidden') hiddenNow.add(e.object);
    if (e.event === 'shown') hiddenNow.delete(e.object);
  }
  return (name) => !hiddenNow.has(name);
}
