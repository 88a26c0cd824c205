// The page's own JavaScript, checked by `make test-web`: the libraries the
// game's C++ calls (js/), the page's script and its service worker.
import js from '@eslint/js';
import globals from 'globals';

// What emscripten's generated script gives the libraries in its scope.
const runtime = Object.fromEntries([
  'mergeInto', 'LibraryManager', 'Module', 'FS', 'IDBFS', 'UTF8ToString', 'stringToUTF8',
  'lengthBytesUTF8', '_malloc', 'err', 'addRunDependency', 'removeRunDependency', 'HEAPU8',
].map((name) => [name, 'readonly']));
// The libraries' own shared objects ($name in a library is name in the script).
const shared = Object.fromEntries([
  'msClips', 'msClipStart', 'msScreen', 'msScreenTake', 'msBook', 'msBookWhy', 'msBookRead', 'msBookWrite', 'msBookLock',
  'msMirror', 'msMirrorTable', 'msSideways', '_ms_page_is_sideways', 'msCanvasOutput', 'msPressAt',
].map((name) => [name, 'readonly']));

export default [
  js.configs.recommended,
  // A caught error may go unused: the catch says what is done instead.
  { rules: { 'no-unused-vars': ['error', { caughtErrors: 'none' }] } },
  {
    files: ['js/*.js'],
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: 'script',
      globals: { ...globals.browser, ...runtime, ...shared },
    },
  },
  {
    files: ['page/*.js'],
    languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['sw.js'],
    languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: globals.serviceworker },
  },
];
