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

  // The files this page fetched itself, kept as they came for the service
  // worker's install (see stageLoadedFiles), so no browser downloads them twice.
  const stagedName = 'staged-math-sprint';
  const teed = new Set();
  function stage(path, response) {
    const served = 'serviceWorker' in navigator && navigator.serviceWorker.controller;
    if (!window.caches || !window.isSecureContext || !response.ok || served) return response;
    path = new URL(path, window.location.href).pathname;
    teed.add(path);
    const copy = response.clone();
    caches.open(stagedName).then(function (staged) {
      return staged.put(path, copy);
    }).catch(function () {
      teed.delete(path);  // staged later from the browser's cache, if it can
    });
    return response;
  }

  // The title screen's bar: the bytes of the code and the packed assets
  // received, of the total the build wrote on it (their sizes as unpacked,
  // which is what a page can count whatever the server compressed).
  const splash = document.getElementById('splash');
  const bar = document.getElementById('progress');
  const expected = bar ? Number(bar.dataset.bytes) || 0 : 0;
  const received = { wasm: 0, data: 0 };
  const totals = { wasm: 0, data: 0 };
  function showProgress() {
    const total = expected || totals.wasm + totals.data;
    if (!bar || !total) return;
    const done = Math.min(1, (received.wasm + received.data) / total);
    bar.style.setProperty('--done', done.toFixed(3));
    bar.setAttribute('aria-valuenow', String(Math.round(done * 100)));
  }
  // The game draws its first frame at the first animation frame after its
  // start; the title screen goes once that frame is up.
  function hideSplashAfterFirstFrame() {
    window.requestAnimationFrame(function () {
      window.requestAnimationFrame(function () {
        if (splash) splash.hidden = true;
      });
    });
  }
  // `response` again, its body counted into received.wasm as it streams.
  function counted(response) {
    received.wasm = 0;
    if (!response.ok || !response.body || typeof TransformStream === 'undefined') return response;
    if (!response.headers.get('Content-Encoding')) {
      totals.wasm = Number(response.headers.get('Content-Length')) || 0;
    }
    const counter = new TransformStream({
      transform: function (chunk, controller) {
        received.wasm += chunk.byteLength;
        showProgress();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), {
      status: response.status, statusText: response.statusText, headers: response.headers,
    });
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

  // Only the banner of the player's language comes with the page (the
  // others sit beside it, kept offline by the service worker): asked for now,
  // put where the game looks before it starts. The game takes its language
  // from the browser's first one, as here.
  const banners = ((splash && splash.dataset.banners) || '').split(' ').filter(Boolean);
  const firstLanguage = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  const languageCode = firstLanguage.split(/[-_]/)[0].toLowerCase();
  const bannerName = 'banner.' + languageCode + '.png';
  let bannerBytes = null;
  function fetchLanguageBanner() {
    if (banners.indexOf(languageCode) < 0) return;
    const path = 'assets/images/' + bannerName;
    bannerBytes = fetch(path).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return stage(path, response).arrayBuffer();
    });
  }
  function addLanguageBanner() {
    if (!bannerBytes) return;
    const module = window.Module;
    module.addRunDependency('ms-language-banner');
    bannerBytes.then(function (bytes) {
      module.FS_createPath('/', 'assets/images', true, true);
      module.FS_createDataFile('/assets/images', bannerName, new Uint8Array(bytes), true, false, false);
    }).catch(function (error) {
      console.warn('math-sprint: the ' + languageCode + ' banner is missing, the English one ' +
        'shows: ' + (error.message || error));
    }).then(function () {
      module.removeRunDependency('ms-language-banner');
    });
  }

  // The intro clip sits beside the page (cmake/Web.cmake copies it there,
  // unpacked). Its download starts once the game's code has come, so it never
  // holds that back on a slow network, and well before the game asks for it:
  // the clip's element gets its bytes at once, and a clip that is missing
  // fails in the game's first frames instead of after the element has asked
  // for it. The clip player looks here by the clip's path; `result` is set
  // once known.
  const prefetched = {};
  let clipsFetched = null;
  function prefetchClips(after) {
    ['assets/video/intro.mp4'].forEach(function (path) {
      const entry = { result: null, done: null };
      entry.done = after.then(function () {
        return fetch(path);
      }).then(function (response) {
        if (!response.ok) throw new Error('not found (HTTP ' + response.status + ')');
        return stage(path, response).blob();
      }).then(function (blob) {
        entry.result = { blob: blob };
      }, function (error) {
        entry.result = { error: error.message || String(error) };
      }).then(function () {
        return entry.result;
      });
      prefetched[path] = entry;
    });
    clipsFetched = Promise.all(Object.keys(prefetched).map(function (path) {
      return prefetched[path].done;
    }));
  }

  // The game's code compiles as it downloads (the server sends it as
  // application/wasm), while math-sprint.js still loads; the game's start-up
  // then only instantiates it. A server that sends another type gets it
  // compiled once it is all here.
  const wasmFile = 'math-sprint.wasm';
  const download = function () {
    return fetch(wasmFile, { credentials: 'same-origin' }).then(function (response) {
      return counted(stage(wasmFile, response));
    });
  };
  let compiled = null;
  function compileWasm() {
    return (WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(download())
      : Promise.reject(new Error('no streaming compile'))).catch(function () {
      return download().then(function (response) {
        if (!response.ok) throw new Error(wasmFile + ': HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        return WebAssembly.compile(bytes);
      });
    });
  }

  let gameRuns = null;
  const running = new Promise(function (resolve) {
    gameRuns = resolve;
  });

  // The game's start-up script (math-sprint.js, which fetches the packed
  // assets itself). It is fetched like the code, so the offline copy takes
  // it from here, and runs as the page's own text: the page's policy names
  // its hash (stamp-page.sh). Where it cannot run so (a host whose policy
  // lacks the hash, a failed fetch), it loads the usual way.
  const gameScript = 'math-sprint.js';
  function addGameScript(text) {
    const script = document.createElement('script');
    if (text === undefined) {
      script.src = gameScript;
      script.onerror = function () {
        showStatus('Math Sprint could not start. Reload the page to try again.');
      };
    } else {
      script.textContent = text;
    }
    document.body.appendChild(script);
    // The script defines the game's file functions as it runs (at once).
    return typeof window.Module.FS_createPath === 'function';
  }
  function loadGameScript() {
    fetch(gameScript).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return stage(gameScript, response).text();
    }).then(function (text) {
      if (!addGameScript(text)) throw new Error('refused by the page\'s policy');
    }).catch(function (error) {
      console.warn('math-sprint: ' + gameScript + ' loads again: ' + (error.message || error));
      addGameScript();
    });
  }

  // The game's downloads start once the title screen is painted: the
  // picture comes first on a slow network, the code and packed assets after
  // it, all at once.
  function startGame() {
    fetchLanguageBanner();
    compiled = compileWasm();
    prefetchClips(compiled.catch(function () {}));
    loadGameScript();
  }
  const picture = splash && splash.querySelector('.picture');
  if (picture && picture.decode) {
    picture.decode().catch(function () {}).then(function () {
      window.requestAnimationFrame(function () {
        setTimeout(startGame, 0);
      });
    });
  } else {
    startGame();
  }

  function instantiateWasm(imports, receive) {
    makeAudioContext();
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        receive(instance, module);
      });
    }).catch(function (error) {
      console.error('math-sprint: cannot start the game\'s code: ' + error);
      showStatus('Math Sprint could not start. Reload the page to try again.');
    });
    return {};  // the exports come through receive()
  }

  window.Module = {
    canvas: canvas,
    instantiateWasm: instantiateWasm,
    msPrefetched: prefetched,
    preRun: [addLanguageBanner],
    arguments: tracing ? ['--trace', '/dev/stdout'] : [],
    print: takeLine,
    printErr: function (line) {
      console.warn(line);
    },
    setStatus: function (text) {
      // "Downloading data... (12/34)" while the files come in; "" once running.
      const bytes = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (bytes) {
        received.data = Number(bytes[1]);
        totals.data = Number(bytes[2]);
        showProgress();
      }
      showStatus(text ? 'Loading Math Sprint…' : '');
    },
    onRuntimeInitialized: function () {
      gameRuns();
      received.wasm = totals.wasm;
      received.data = totals.data;
      if (bar) bar.style.setProperty('--done', '1');
      showStatus('');
      hideSplashAfterFirstFrame();
    },
    onAbort: function () {
      showStatus('Math Sprint stopped. Reload the page to play again.');
    },
  };

  // One press per touch and no browser gestures over the game: no compatibility
  // mouse events after a tap, no pinch or double-tap zoom of the game itself,
  // no long-press menu, no pull-to-refresh (the CSS stops the rest). The page
  // can still be zoomed (the browser's zoom, and a pinch beside the game).
  const stop = function (event) {
    event.preventDefault();
  };
  const active = { passive: false };
  ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'dblclick', 'gesturestart',
    'gesturechange'].forEach(function (type) {
    canvas.addEventListener(type, stop, active);
  });
  ['contextmenu', 'selectstart'].forEach(function (type) {
    document.addEventListener(type, stop, active);
  });

  // Sound starts at the first tap, on every browser: some would let the game
  // play at once (a desktop the user often plays on, a headless one), most
  // hold it back until a gesture. Every audio context the game makes is held
  // (silent) until then. A touch counts as a gesture only when it ends, so
  // that is where it is resumed too.
  const contexts = [];
  let tapped = false;
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    class HeldAudioContext extends NativeAudioContext {
      constructor(options) {
        super(options);
        contexts.push(this);
        if (!tapped) this.suspend();
      }
    }
    window.AudioContext = HeldAudioContext;
    window.webkitAudioContext = HeldAudioContext;
  }
  function startSound() {
    tapped = true;
    contexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['touchstart', 'touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, startSound, true);
  });
  // The game's audio context, made while the game's code still compiles (see
  // instantiateWasm) instead of in the game's start-up, where it would hold
  // back the first frame: a first one takes from a few to tens of
  // milliseconds. SDL takes the context it finds in Module.SDL2.
  function makeAudioContext() {
    if (!NativeAudioContext) return;
    const sdl = window.Module.SDL2 || (window.Module.SDL2 = {});
    if (sdl.audioContext) return;
    try {
      sdl.audioContext = new window.AudioContext();
    } catch (error) {
      console.warn('math-sprint: no audio context yet: ' + error);
    }
  }
  window.msSound = function () {
    return contexts.map(function (context) {
      return context.state;
    });
  };

  // Offline after the first visit. Over plain http the browser allows service
  // workers only on this machine (localhost); elsewhere the page needs HTTPS.
  // The worker keeps every file, so it starts once the game runs and the clip
  // has come: what the page loaded is then only confirmed, never fetched twice.
  // What the page loaded is staged for the worker's install (sw.js), taken
  // from the browser's cache as the page got it: the worker then has the
  // server confirm each file instead of downloading it again, in every
  // browser (some keep no copy its own requests can be confirmed from).
  function stageLoadedFiles() {
    if (!window.caches) return Promise.resolve();
    const here = window.location.origin;
    // The page itself as it was asked for (its query too, which is how the
    // browser keeps it), under both names the worker keeps it by.
    const folder = new URL('./', window.location.href).pathname;
    const loaded = new Map([[window.location.href.split('#')[0], [folder, folder + 'index.html']]]);
    performance.getEntriesByType('resource').forEach(function (entry) {
      const url = new URL(entry.name);
      if (url.origin === here && url.search === '' && !teed.has(url.pathname)) {
        loaded.set(url.pathname, [url.pathname]);
      }
    });
    return caches.open(stagedName).then(function (staged) {
      return Promise.all(Array.from(loaded).map(function (item) {
        return fetch(item[0], { cache: 'force-cache' }).then(function (response) {
          if (response.status !== 200 || !response.headers.get('ETag')) return undefined;
          const copies = item[1].map(function (path, i) {
            return i === 0 ? response : response.clone();
          });
          return Promise.all(item[1].map(function (path, i) {
            return staged.put(path, copies[i]);
          }));
        });
      }));
    }).catch(function (error) {
      console.warn('math-sprint: the offline copy downloads the files again: ' + error);
    });
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    running.then(function () {
      return clipsFetched;
    }).then(function () {
      // A page the worker already serves has nothing to stage.
      return navigator.serviceWorker.controller ? undefined : stageLoadedFiles();
    }).then(function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('math-sprint: no offline copy: ' + error);
      });
    });
  }
})();
