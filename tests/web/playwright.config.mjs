// The web edition in headless Chromium: the single file over file:// and the served
// pages over http://127.0.0.1, each test once for each.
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
      args: ['--no-sandbox'],
    },
  },
  projects: [
    { name: 'file', use: { origin: 'file' } },
    { name: 'http', use: { origin: 'http' } },
  ],
});
