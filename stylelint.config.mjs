// The compatibility check of the web page's style sheets against the browsers named in
// package.json's "browserslist" (Safari 15.6, Firefox ESR 115, Chromium of the last two
// years). Run by scripts/lint.
export default {
  plugins: ['stylelint-no-unsupported-browser-features'],
  rules: {
    // A feature that an engine supports in part is used here only in the part all support,
    // such as clip-path with a basic shape.
    // touch-action matters only on touch screens, where Safari (on iOS and iPadOS) has it.
    'plugin/no-unsupported-browser-features': [true, {
      severity: 'error', ignorePartialSupport: true, ignore: ['css-touch-action'],
    }],
  },
};
