// The screen told to assistive technology (linked into the game with
// --js-library; the game's side is src/platform/sdl/window/web_screen_mirror.cpp).
// Every target of the screen is a real <button> laid over the canvas where
// the game draws it: invisible, it lets taps through to the canvas, and it is
// what Tab reaches, Return and Space press, and a screen reader activates.
// The cells of a table are one grid instead (mirror_table.js).
// What the game says (a question, a result) goes to a live region.
'use strict';

mergeInto(LibraryManager.library, {
  $msMirror__deps: ['$msMirrorTable'],
  $msMirror: {
    layer: null,
    spoken: null,
    buttons: null,  // by target: "index:generation" -> its button or cell
    grids: null,    // by table name -> its grid
    targets: [],
    keyHeld: null,
    // The buttons follow the canvas: where the page lays it out, the game
    // fills it; the targets come in fractions of it. A grid covers its cells.
    place: function () {
      const canvas = Module.canvas;
      if (!canvas || !msMirror.layer) return;
      const box = canvas.getBoundingClientRect();
      const covers = new Map();
      msMirror.targets.forEach(function (t) {
        const b = msMirror.buttons.get(t.key);
        if (!b) return;
        const left = box.left + t.x * box.width;
        const top = box.top + t.y * box.height;
        const width = t.w * box.width;
        const height = t.h * box.height;
        b.style.left = left + 'px';
        b.style.top = top + 'px';
        b.style.width = width + 'px';
        b.style.height = height + 'px';
        if (t.table === undefined) return;
        const c = covers.get(t.table) ||
            {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
        c.left = Math.min(c.left, left);
        c.top = Math.min(c.top, top);
        c.right = Math.max(c.right, left + width);
        c.bottom = Math.max(c.bottom, top + height);
        covers.set(t.table, c);
      });
      covers.forEach(function (c, name) {
        const grid = msMirror.grids.get(name);
        if (!grid) return;
        grid.style.left = c.left + 'px';
        grid.style.top = c.top + 'px';
        grid.style.width = (c.right - c.left) + 'px';
        grid.style.height = (c.bottom - c.top) + 'px';
      });
    },
    // A key held on an element is a finger held on its target (the one
    // `target` gives as the key goes down): pressed once as it goes down,
    // let go as it comes up (the parents' button counts the hold). The key
    // goes no further: the game's own keys and the button's click would
    // press it a second time.
    holdKeys: function (element, target) {
      element.addEventListener('keydown', function (event) {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        event.stopPropagation();
        const t = target();
        if (event.repeat || msMirror.keyHeld || !t) return;
        msMirror.keyHeld = event.key;
        Module['_ms_mirror_hold'](t.index, t.generation);
      });
      element.addEventListener('keyup', function (event) {
        if (event.key !== msMirror.keyHeld) return;
        event.preventDefault();
        event.stopPropagation();
        msMirror.keyHeld = null;
        Module['_ms_mirror_release']();
      });
    },
    letGo: function () {
      if (!msMirror.keyHeld) return;
      msMirror.keyHeld = null;
      Module['_ms_mirror_release']();
    },
    make: function (t) {
      if (t.table !== undefined) return msMirrorTable.makeCell(t);
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'target';
      msMirror.holdKeys(b, function () { return t; });
      b.addEventListener('blur', msMirror.letGo);
      // A screen reader's activation (and any other click): one press.
      b.addEventListener('click', function (event) {
        event.preventDefault();
        Module['_ms_mirror_press'](t.index, t.generation);
      });
      return b;
    },
    // The grid of a table, made the first time the screen shows it.
    gridOf: function (name) {
      let grid = msMirror.grids.get(name);
      if (!grid) grid = msMirrorTable.makeGrid(name, msMirror.holdKeys, msMirror.letGo);
      return grid;
    },
  },

  ms_mirror_start__deps: ['$msMirror'],
  ms_mirror_start: function (language, turnUpright) {
    document.documentElement.lang = UTF8ToString(language) || 'en';
    // The request to a player holding the phone sideways, in their language.
    const turn = document.querySelector('#turn p');
    if (turn) turn.textContent = UTF8ToString(turnUpright);
    if (msMirror.layer) return;
    msMirror.buttons = new Map();
    msMirror.grids = new Map();
    const home = document.querySelector('main') || document.body;
    msMirror.layer = document.createElement('div');
    msMirror.layer.id = 'targets';
    home.appendChild(msMirror.layer);
    msMirror.spoken = document.createElement('div');
    msMirror.spoken.id = 'spoken';
    msMirror.spoken.className = 'spoken';
    msMirror.spoken.setAttribute('role', 'log');
    msMirror.spoken.setAttribute('aria-live', 'polite');
    home.appendChild(msMirror.spoken);
    window.addEventListener('resize', msMirror.place);
    // Tab moves between the buttons: the game's keyboard (which takes every
    // key it sees on the window) never gets it.
    document.addEventListener('keydown', function (event) {
      if (event.key === 'Tab') event.stopPropagation();
    }, true);
  },

  ms_mirror_show__deps: ['$msMirror', '$msMirrorTable'],
  ms_mirror_show: function (json) {
    if (!msMirror.layer) return;
    const targets = JSON.parse(UTF8ToString(json));
    const kept = new Map();
    const keptGrids = new Map();
    const focused = document.activeElement;
    // In reading order, the order Tab takes: each button, and each table's
    // grid where its first cell comes.
    const order = [];
    targets.forEach(function (t) {
      t.key = t.index + ':' + t.generation;
      let b = msMirror.buttons.get(t.key);
      const cell = t.table !== undefined;
      if (!b || b.classList.contains('cell') !== cell) b = msMirror.make(t);
      if (b.textContent !== t.name) b.textContent = t.name;
      if (t.pressed === null || cell) {
        b.removeAttribute('aria-pressed');
      } else {
        b.setAttribute('aria-pressed', t.pressed ? 'true' : 'false');
      }
      if (t.enabled) {
        b.removeAttribute('aria-disabled');
      } else {
        b.setAttribute('aria-disabled', 'true');
      }
      kept.set(t.key, b);
      if (!cell) {
        order.push(b);
        return;
      }
      if (!keptGrids.has(t.table)) {
        const grid = msMirror.gridOf(t.table);
        keptGrids.set(t.table, {grid: grid, cells: []});
        order.push(grid);
      }
      keptGrids.get(t.table).cells.push({target: t, el: b});
    });
    msMirror.buttons.forEach(function (b, key) {
      if (!kept.has(key)) b.remove();
    });
    msMirror.grids.forEach(function (grid, name) {
      if (!keptGrids.has(name)) grid.remove();
    });
    msMirror.grids = new Map();
    keptGrids.forEach(function (table, name) {
      msMirrorTable.fill(table.grid, table.cells);
      msMirror.grids.set(name, table.grid);
    });
    // A focused button or grid that stays keeps its focus when the order
    // changes around it.
    msMirrorTable.arrange(msMirror.layer, order);
    if (focused && order.includes(focused) && document.activeElement !== focused) {
      focused.focus({preventScroll: true});
    }
    msMirror.buttons = kept;
    msMirror.targets = targets;
    msMirror.place();
  },

  ms_mirror_say__deps: ['$msMirror'],
  ms_mirror_say: function (text) {
    if (!msMirror.spoken) return;
    // Each line is news: appended, the oldest dropped, so the same words
    // said twice are read twice.
    const line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    msMirror.spoken.appendChild(line);
    while (msMirror.spoken.childElementCount > 4) msMirror.spoken.firstElementChild.remove();
  },

  ms_mirror_stop__deps: ['$msMirror'],
  ms_mirror_stop: function () {
    msMirror.buttons.forEach(function (b) { b.remove(); });
    msMirror.grids.forEach(function (grid) { grid.remove(); });
    msMirror.buttons = new Map();
    msMirror.grids = new Map();
    msMirror.targets = [];
  },
});
