// The intro clip, played by the browser itself in a muted inline <video>
// element laid over the canvas where the game shows it (a muted clip may
// start without a tap). Its bytes come from the packed assets as a blob, so
// it plays offline like every other asset (or, when the clip is not packed,
// from beside the page, usually fetched by the page while the game loaded:
// Module.msPrefetched). The element pauses while the page is hidden.
//
// States: 0 playing, 1 ended, 2 failed.
mergeInto(LibraryManager.library, {
  $msClips: { next: 1, open: {} },

  $msClipStart__deps: ['$FS'],
  $msClipStart: function (name) {
    var video = document.createElement('video');
    var clip = { video: video, url: '', state: 0, error: '', blob: false, closed: false };
    try {
      var type = name.toLowerCase().endsWith('.webm') ? 'video/webm' : 'video/mp4';
      clip.url = URL.createObjectURL(new Blob([FS.readFile(name)], { type: type }));
      clip.blob = true;
    } catch (e) {
      // Not packed: it sits beside the page, at the same path.
      clip.url = name.replace(/^\/+/, '');
    }
    var prefetched = !clip.blob && Module.msPrefetched && Module.msPrefetched[clip.url];
    clip.fail = function (why) {
      if (clip.state === 0) {
        clip.state = 2;
        clip.error = why;
      }
    };
    clip.play = function () {
      var started = video.play();
      if (started) {
        started.catch(function (e) {
          // Pausing for a hidden page interrupts a start: that is no failure.
          if (e && e.name === 'NotAllowedError') {
            clip.fail('the browser would not start it (' + e.message + ')');
          }
        });
      }
    };
    clip.follow = function () {
      if (document.hidden) video.pause();
      else if (clip.state === 0 && video.src) clip.play();
    };
    video.className = 'clip';
    video.muted = true;
    video.defaultMuted = true;
    video.playsInline = true;
    video.setAttribute('playsinline', '');
    video.disablePictureInPicture = true;
    video.preload = 'auto';
    video.style.display = 'none';
    video.addEventListener('ended', function () {
      if (clip.state === 0) clip.state = 1;
    });
    video.addEventListener('error', function () {
      var e = video.error;
      clip.fail(e && e.message ? e.message
        : 'the browser cannot decode it (media error ' + (e ? e.code : '?') + ')');
    });
    document.addEventListener('visibilitychange', clip.follow);
    clip.start = function (got) {
      if (clip.closed) return;
      if (got && got.error) {
        clip.fail(got.error);
        return;
      }
      if (got && got.blob) {
        clip.url = URL.createObjectURL(got.blob);
        clip.blob = true;
      }
      video.src = clip.url;
      if (!document.hidden) clip.play();
    };
    // In the page's main landmark with the game, where a screen reader looks.
    (document.querySelector("main") || document.body).appendChild(video);
    if (!prefetched) clip.start(null);
    else if (prefetched.result) clip.start(prefetched.result);
    else prefetched.done.then(clip.start);
    return clip;
  },

  ms_clip_open__deps: ['$msClips', '$msClipStart'],
  ms_clip_open: function (path) {
    var id = msClips.next++;
    msClips.open[id] = msClipStart(UTF8ToString(path));
    return id;
  },

  ms_clip_state__deps: ['$msClips'],
  ms_clip_state: function (id) {
    var clip = msClips.open[id];
    return clip ? clip.state : 2;
  },

  ms_clip_error__deps: ['$msClips'],
  ms_clip_error: function (id, out, size) {
    var clip = msClips.open[id];
    stringToUTF8(clip ? clip.error : 'it was closed', out, size);
  },

  // x, y, w, h in the canvas's pixels; the element is placed in CSS pixels.
  ms_clip_place__deps: ['$msClips'],
  ms_clip_place: function (id, x, y, w, h) {
    var clip = msClips.open[id];
    var canvas = Module.canvas;
    if (!clip || !canvas || !canvas.width || !canvas.height) return;
    var box = canvas.getBoundingClientRect();
    var sx = box.width / canvas.width;
    var sy = box.height / canvas.height;
    var style = clip.video.style;
    style.left = (box.left + x * sx) + 'px';
    style.top = (box.top + y * sy) + 'px';
    style.width = (w * sx) + 'px';
    style.height = (h * sy) + 'px';
    style.display = '';
    clip.placedOn = canvas.width + 'x' + canvas.height;
  },

  // Whether the canvas changed size since the element was placed (a page
  // may size it to the device's pixels after the first frame).
  ms_clip_moved__deps: ['$msClips'],
  ms_clip_moved: function (id) {
    var clip = msClips.open[id];
    var canvas = Module.canvas;
    return clip && canvas && clip.placedOn !== canvas.width + 'x' + canvas.height ? 1 : 0;
  },

  ms_clip_close__deps: ['$msClips'],
  ms_clip_close: function (id) {
    var clip = msClips.open[id];
    if (!clip) return;
    document.removeEventListener('visibilitychange', clip.follow);
    clip.closed = true;
    clip.video.pause();
    clip.video.removeAttribute('src');
    clip.video.load();
    clip.video.remove();
    if (clip.blob) URL.revokeObjectURL(clip.url);
    delete msClips.open[id];
  },
});
