// The screen told to assistive technology (linked into the game with
// --js-library; the game's side is src/platform/sdl/window/web_screen_mirror.cpp).
// Every target of the screen is a real <button> laid over the canvas where
// the game draws it: invisible, it lets taps through to the canvas, and it is
// what Tab reaches, Return and Space press, and a screen reader activates.
// What the game says (a question, a result) goes to a live region.
'use strict';

mergeInto(LibraryManager.library, {
  $msMirror: {
    layer: null,
    spoken: null,
    buttons: null,  // by target: "index:generation" -> its button
    targets: [],
    keyHeld: null,
    // The buttons follow the canvas: where the page lays it out, the game
    // fills it; the targets come in fractions of it.
    place: function () {
      const canvas = Module.canvas;
      if (!canvas || !msMirror.layer) return;
      const box = canvas.getBoundingClientRect();
      msMirror.targets.forEach(function (t) {
        const b = msMirror.buttons.get(t.key);
        if (!b) return;
        b.style.left = (box.left + t.x * box.width) + 'px';
        b.style.top = (box.top + t.y * box.height) + 'px';
        b.style.width = (t.w * box.width) + 'px';
        b.style.height = (t.h * box.height) + 'px';
      });
    },
    make: function (t) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'target';
      const index = t.index;
      const generation = t.generation;
      // A key held on the button is a finger held on the target: pressed
      // once as it goes down, let go as it comes up (the parents' button
      // counts the hold). The key goes no further: the game's own keys and
      // the button's click would press it a second time.
      b.addEventListener('keydown', function (event) {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        event.stopPropagation();
        if (event.repeat || msMirror.keyHeld) return;
        msMirror.keyHeld = event.key;
        Module['_ms_mirror_hold'](index, generation);
      });
      b.addEventListener('keyup', function (event) {
        if (event.key !== msMirror.keyHeld) return;
        event.preventDefault();
        event.stopPropagation();
        msMirror.keyHeld = null;
        Module['_ms_mirror_release']();
      });
      b.addEventListener('blur', function () {
        if (!msMirror.keyHeld) return;
        msMirror.keyHeld = null;
        Module['_ms_mirror_release']();
      });
      // A screen reader's activation (and any other click): one press.
      b.addEventListener('click', function (event) {
        event.preventDefault();
        Module['_ms_mirror_press'](index, generation);
      });
      return b;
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

  ms_mirror_show__deps: ['$msMirror'],
  ms_mirror_show: function (json) {
    if (!msMirror.layer) return;
    const targets = JSON.parse(UTF8ToString(json));
    const kept = new Map();
    let focused = null;
    targets.forEach(function (t) {
      t.key = t.index + ':' + t.generation;
      let b = msMirror.buttons.get(t.key);
      if (!b) b = msMirror.make(t);
      if (b.textContent !== t.name) b.textContent = t.name;
      if (t.pressed === null) {
        b.removeAttribute('aria-pressed');
      } else {
        b.setAttribute('aria-pressed', t.pressed ? 'true' : 'false');
      }
      if (t.enabled) {
        b.removeAttribute('aria-disabled');
      } else {
        b.setAttribute('aria-disabled', 'true');
      }
      if (document.activeElement === b) focused = b;
      kept.set(t.key, b);
    });
    msMirror.buttons.forEach(function (b, key) {
      if (!kept.has(key)) b.remove();
    });
    // In reading order, the order Tab takes; a focused button that stays
    // keeps its focus when the order changes around it.
    const order = targets.map(function (t) { return kept.get(t.key); });
    const children = msMirror.layer.children;
    const same = order.length === children.length &&
        order.every(function (b, i) { return children[i] === b; });
    if (!same) {
      order.forEach(function (b) { msMirror.layer.appendChild(b); });
    }
    if (focused && document.activeElement !== focused) focused.focus({preventScroll: true});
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
    msMirror.buttons = new Map();
    msMirror.targets = [];
  },
});
