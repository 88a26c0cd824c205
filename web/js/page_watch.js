// The page's life as the engine hears it: hidden or shown again, a phone
// turned sideways (the page then asks for it upright, web/page/style.css) or
// back, and closed; and the screen kept on while the game asks (a quiz),
// through the Screen Wake Lock. The browser lets go of the lock whenever the
// page is hidden, so it is taken again when the page comes back while still
// wanted.
mergeInto(LibraryManager.library, {
  $msScreen: { wanted: false, lock: null, asking: false, listening: false },

  $msScreenTake__deps: ['$msScreen'],
  $msScreenTake: function () {
    var screen = msScreen;
    if (!screen.wanted || screen.lock || screen.asking || document.hidden) return;
    if (!navigator.wakeLock || !navigator.wakeLock.request) return;
    screen.asking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      screen.asking = false;
      if (!screen.wanted) {
        lock.release();
        return;
      }
      screen.lock = lock;
      lock.addEventListener('release', function () {
        if (screen.lock === lock) screen.lock = null;
      });
    }, function (error) {
      // Refused (battery saver, a policy): the screen may dim, the game plays on.
      screen.asking = false;
      console.warn('math-sprint: the screen may dim during the quiz: ' + error);
    });
  },

  ms_screen_keep_on__deps: ['$msScreen', '$msScreenTake'],
  ms_screen_keep_on: function (on) {
    var screen = msScreen;
    screen.wanted = !!on;
    if (!screen.listening) {
      screen.listening = true;
      document.addEventListener('visibilitychange', msScreenTake);
    }
    if (screen.wanted) {
      msScreenTake();
    } else if (screen.lock) {
      var lock = screen.lock;
      screen.lock = null;
      lock.release();
    }
  },

  $msSideways: { query: null },  // the page's query for a phone held sideways
  ms_page_listen__deps: ['$msSideways', 'ms_page_is_sideways'],
  ms_page_listen: function () {
    if (Module.msPageListening) return;
    Module.msPageListening = true;
    _ms_page_is_sideways();
    msSideways.query.addEventListener('change', function () {
      Module['_ms_page_sideways'](msSideways.query.matches ? 1 : 0);
    });
    document.addEventListener('visibilitychange', function () {
      Module['_ms_page_visibility'](document.hidden ? 1 : 0);
    });
    window.addEventListener('pagehide', function () {
      Module['_ms_page_hide']();
    });
  },
  ms_page_is_hidden: function () {
    return document.hidden ? 1 : 0;
  },
  // The same query as the style sheet's: landscape and under 500 CSS px
  // tall is a phone; a tablet or a window that shape keeps playing.
  ms_page_is_sideways__deps: ['$msSideways'],
  ms_page_is_sideways: function () {
    if (!msSideways.query) {
      msSideways.query = window.matchMedia('(orientation: landscape) and (max-height: 499px)');
    }
    return msSideways.query.matches ? 1 : 0;
  },
});
