// The page's life as the engine hears it: hidden or shown again, and closed.
mergeInto(LibraryManager.library, {
  ms_page_listen: function () {
    if (Module.msPageListening) return;
    Module.msPageListening = true;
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
});
