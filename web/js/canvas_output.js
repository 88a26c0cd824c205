// The game's picture drawn without WebGL (linked into the game with
// --js-library; the game's side is
// src/platform/sdl/web_software_framebuffer.cpp): rows of RGBA pixels put on
// the canvas's 2d context at the canvas's own device pixels.
'use strict';

mergeInto(LibraryManager.library, {
  $msCanvasOutput: { context: null, canvas: null },

  // Asked of a canvas of its own, so the game's keeps no context of a kind
  // it will not draw with.
  ms_canvas_has_webgl: function () {
    try {
      const probe = document.createElement('canvas');
      return probe.getContext('webgl2') || probe.getContext('webgl') ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  ms_canvas_put__deps: ['$msCanvasOutput'],
  ms_canvas_put: function (pixels, x, y, w, h) {
    const out = msCanvasOutput;
    const canvas = Module.canvas;
    if (!canvas) return;
    if (out.canvas !== canvas) {
      out.context = canvas.getContext('2d');
      out.canvas = canvas;
    }
    if (!out.context) return;
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4);
    out.context.putImageData(new ImageData(bytes, w, h), x, y);
  },
});
