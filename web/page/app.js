// The page around the game: starts it, keeps the screen a game screen on a
// phone, lets sound start at the first tap, keeps the game offline through the
// service worker and, with ?trace in the address, hands the game's trace
// (what the player sees change, as JSON Lines) to the page and the console.
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const tracing = params.has('trace');

  function showStatus(text) {
    status.textContent = text;
    status.hidden = text === '';
  }

  // Trace lines as they come, parsed, for whoever reads the page (the
  // browser tests wait on them instead of guessing at timing).
  window.msTrace = [];
  function takeLine(line) {
    if (tracing && line.startsWith('{')) {
      try {
        window.msTrace.push(JSON.parse(line));
      } catch (e) {
        // Not a trace line after all: it still goes to the console.
      }
    }
    console.log(line);
  }

  window.Module = {
    canvas: canvas,
    arguments: tracing ? ['--trace', '/dev/stdout'] : [],
    print: takeLine,
    printErr: function (line) {
      console.warn(line);
    },
    setStatus: function (text) {
      // "Downloading data... (12/34)" while the files come in; "" once running.
      showStatus(text ? 'Loading Math Sprint…' : '');
    },
    onRuntimeInitialized: function () {
      showStatus('');
    },
    onAbort: function () {
      showStatus('Math Sprint stopped. Reload the page to play again.');
    },
  };

  // One press per touch and no browser gestures over the game: no compatibility
  // mouse events after a tap, no pinch zoom, no long-press menu, no double-tap
  // zoom, no pull-to-refresh (the CSS stops the rest).
  const stop = function (event) {
    event.preventDefault();
  };
  const active = { passive: false };
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
    canvas.addEventListener(type, stop, active);
  });
  ['contextmenu', 'dblclick', 'gesturestart', 'gesturechange', 'selectstart'].forEach(
    function (type) {
      document.addEventListener(type, stop, active);
    });
  document.addEventListener('touchmove', stop, active);

  // Browsers hold sound back until a real gesture; the game's audio context
  // waits suspended (silent) until the first tap, click or key. A touch counts
  // as a gesture only when it ends, so that is where it is resumed.
  function resumeSound() {
    const sdl = window.Module.SDL2;
    const context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeSound, true);
  });

  // Offline after the first visit. Over plain http the browser allows service
  // workers only on this machine (localhost); elsewhere the page needs HTTPS.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('math-sprint: no offline copy: ' + error);
      });
    });
  }
})();
