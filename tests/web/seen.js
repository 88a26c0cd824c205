// The browser tests' eyes in the page, loaded before the page's own scripts
// by the test copy of the site (test_site.mjs), the same in every engine:
// what the Content-Security-Policy blocked, how the clip element ended, what
// the page wrote as errors and warnings. With a test's knob in the address
// it also holds back the game's code (delay-wasm=MS) or the browser's
// storage (delay-storage=MS), has the storage refused (refuse-storage), or
// gives the game no WebGL (no-webgl), as a phone whose GPU context fails.
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const seen = { blocked: [], clip: [], problems: [], warnings: [] };
  window.msSeen = seen;
  document.addEventListener('securitypolicyviolation', function (e) {
    seen.blocked.push(e.violatedDirective + ' ' + e.blockedURI);
  });
  ['playing', 'ended', 'error'].forEach(function (type) {
    document.addEventListener(type, function () {
      seen.clip.push(type);
    }, true);
  });
  window.addEventListener('error', function (e) {
    seen.problems.push('page error: ' + e.message);
  });
  window.addEventListener('unhandledrejection', function (e) {
    seen.problems.push('page error: ' + (e.reason && e.reason.message || e.reason));
  });
  const error = console.error.bind(console);
  console.error = function () {
    seen.problems.push('console error: ' + Array.from(arguments).join(' '));
    error.apply(null, arguments);
  };
  const warn = console.warn.bind(console);
  console.warn = function () {
    seen.warnings.push(Array.from(arguments).join(' '));
    warn.apply(null, arguments);
  };

  if (params.has('no-webgl')) {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type) {
      if (/webgl/i.test(String(type))) return null;
      return getContext.apply(this, arguments);
    };
  }

  const later = function (ms, then) {
    setTimeout(then, ms);
  };
  const wasmDelay = Number(params.get('delay-wasm') || 0);
  if (wasmDelay > 0) {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function () {
      const args = arguments;
      return new Promise(function (done) {
        later(wasmDelay, done);
      }).then(function () {
        return instantiate.apply(WebAssembly, args);
      });
    };
  }
  const storageDelay = Number(params.get('delay-storage') || 0);
  const open = IDBFactory.prototype.open;
  if (params.has('refuse-storage')) {
    // As a browser in private mode or with site data blocked answers.
    IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  } else if (storageDelay > 0) {
    // The request answers only after the delay; its handlers are the caller's.
    IDBFactory.prototype.open = function () {
      const factory = this;
      const args = arguments;
      const asked = {};
      later(storageDelay, function () {
        const real = open.apply(factory, args);
        ['success', 'error', 'upgradeneeded', 'blocked'].forEach(function (type) {
          real['on' + type] = function (event) {
            asked.result = real.result;
            asked.error = real.error;
            asked.transaction = real.transaction;
            if (asked['on' + type]) asked['on' + type].call(asked, event);
          };
        });
      });
      return asked;
    };
  }
})();
