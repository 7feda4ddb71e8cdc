// The web edition in headless Chromium: every test against the single file over file://,
// and the tests of serving against the served pages over http://127.0.0.1.
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  globalSetup: './global_setup.mjs',
  workers: 2,
  fullyParallel: true,
  timeout: 60_000,
  forbidOnly: true,
  reporter: [['list']],
  outputDir: '../../build/web-test-results',
  use: {
    locale: 'de-DE',
    viewport: { width: 1280, height: 800 },
    acceptDownloads: true,
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      // A school's web server by name, served from this computer, where a link is one that
      // pupils could open and its QR code is shown.
      args: ['--no-sandbox', '--host-resolver-rules=MAP schule.example 127.0.0.1'],
    },
  },
  projects: [
    { name: 'file', use: { origin: 'file' } },
    // The served pages are the single file's page and core in separate files; what only
    // serving brings, installing the page as an app, is tested over http alone.
    { name: 'http', use: { origin: 'http' }, testMatch: 'installed.test.mjs' },
  ],
});
