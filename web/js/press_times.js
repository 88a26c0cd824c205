// When the press the page is dispatching really happened: the event's own
// stamp, taken as the event starts down to the canvas (so before SDL's
// handler queues the press) and read back from there. A busy frame delays
// the handler, never the stamp.
mergeInto(LibraryManager.library, {
  $msPressAt: { last: -1, listening: false },

  ms_press_listen__deps: ['$msPressAt'],
  ms_press_listen: function () {
    if (msPressAt.listening) return;
    msPressAt.listening = true;
    var note = function (event) {
      msPressAt.last = event.timeStamp;
    };
    ['pointerdown', 'mousedown', 'touchstart', 'keydown'].forEach(function (type) {
      window.addEventListener(type, note, { capture: true, passive: true });
    });
  },

  ms_press_time__deps: ['$msPressAt'],
  ms_press_time: function () {
    return msPressAt.last;
  },
});
