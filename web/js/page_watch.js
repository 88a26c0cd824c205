// The page's life as the engine hears it: hidden or shown again, a phone
// turned sideways (the page then asks for it upright, web/page/style.css) or
// back, and closed.
mergeInto(LibraryManager.library, {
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
