// The compatibility check of the web page's scripts: every browser API the page uses must
// be there in the browsers named in package.json's "browserslist" (Safari 15.6, Firefox
// ESR 115, Chromium of the last two years), and the syntax must be ES2021, which all of
// them read. The page reaches the core only through its bound classes and functions, never
// through the module's memory or its raw exports. The page's own scripts in src/web/scripts
// are modules, which the build bundles into one classic script; the served page's install
// script and service worker are classic scripts as they stand. Run by scripts/lint.
import compat from 'eslint-plugin-compat';

const kBrowserGlobals = [
  'window', 'document', 'navigator', 'location', 'history', 'performance', 'console', 'URL', 'URLSearchParams',
  'Blob', 'ImageData', 'Intl', 'ClipboardItem', 'DOMException', 'MutationObserver', 'HTMLAnchorElement',
  'requestAnimationFrame', 'setTimeout', 'clearTimeout', 'getComputedStyle', 'matchMedia', 'createImageBitmap',
  'createUmlenkmagnetCore', 'self', 'caches', 'fetch', 'Promise', 'Map', 'Set', 'Uint8ClampedArray', 'Uint8Array',
  'Response', 'Request', 'MessageChannel', 'ResizeObserver', 'Worker',
  // The list of files that make_page.py writes into the service worker.
  'PAGE_FILES',
];

const kModuleInternals = ['HEAP8', 'HEAPU8', 'HEAP16', 'HEAPU16', 'HEAP32', 'HEAPU32', 'HEAPF32', 'HEAPF64', 'ccall',
  'cwrap', 'UTF8ToString'];

const kPageScriptRules = {
  plugins: { compat },
  rules: {
    'compat/compat': 'error',
    'no-undef': 'error',
    'no-restricted-properties': ['error', ...kModuleInternals.map((property) => ({
      property, message: 'The page calls the core through its bound classes and functions.',
    }))],
  },
};

const languageOptions = (sourceType) => ({
  ecmaVersion: 2021,
  sourceType,
  globals: Object.fromEntries(kBrowserGlobals.map((name) => [name, 'readonly'])),
});

export default [
  { files: ['src/web/scripts/*.js'], languageOptions: languageOptions('module'), ...kPageScriptRules },
  { files: ['src/web/*.js'], languageOptions: languageOptions('script'), ...kPageScriptRules },
];
