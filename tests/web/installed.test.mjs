// The served page as an installed app: it has a manifest, its service worker keeps what it
// needs on the first visit, it works offline (a rerun, the comparison and Info included), and a
// start while online shows the version being served. From file:// nothing is registered.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { addressOf, serveFolder } from '../../tools/web/serve.mjs';
import {
  controlValues, expect, expectShowsControls, openMenu, runExampleWithDiagram, test,
} from './fixtures.mjs';

const kTitle = 'Umlenkmagnet mit steigendem Gradienten';
const kChangedTitle = `${kTitle} (neu)`;

async function waitUntilReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
}

test('installed over http, the page works offline and shows the served version once online again', async ({ page, origin }) => {
  test.skip(origin !== 'http', 'a service worker needs http(s)');
  const folder = mkdtempSync(join(tmpdir(), 'umlenkmagnet-installed-'));
  cpSync(process.env.UMLENKMAGNET_WEB_DIR, folder, { recursive: true, filter: (source) => !/CMakeFiles|src$/.test(source) });
  let server = await serveFolder(folder, 0);
  const address = addressOf(server);
  const { port } = server.address();
  try {
    await page.goto(address);
    await waitUntilReady(page);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return (await fetch(link.href)).json();
    });
    expect(manifest).toMatchObject({ name: kTitle, lang: 'de', display: 'standalone' });
    expect(manifest.icons.map((icon) => icon.sizes)).toEqual(['192x192', '512x512']);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await expect.poll(() => page.evaluate(async () => (await (await caches.open('umlenkmagnet')).keys()).length)).toBe(12);
    const cached = await page.evaluate(async () => (await (await caches.open('umlenkmagnet')).keys()).map((request) => request.url));
    expect(cached.map((url) => new URL(url).pathname)).toContain('/page.js');
    expect(cached.map((url) => new URL(url).pathname)).toContain('/layout.css');

    await new Promise((resolve) => server.close(resolve));
    await page.reload();
    await waitUntilReady(page);
    expect(await page.title()).toBe(kTitle);
    await page.locator('#Button4').click();
    await openMenu(page);
    await page.getByRole('menuitem', { name: 'Zum Vergleich festhalten' }).click();
    await page.locator('#ScrollBar1').focus();
    await page.keyboard.press('ArrowRight');
    expect((await controlValues(page)).magnetfeld).toBe(631);
    await expect(page.locator('#Label7ComparisonHeading')).toBeVisible();
    await page.getByRole('button', { name: 'Info' }).click();
    await expect(page.locator('#Image3 svg')).toHaveCount(4);
    await expect(page.locator('#infoTitle')).toBeVisible();
    await page.getByRole('button', { name: 'Zurück' }).click();
    await openMenu(page);
    await page.getByRole('menuitem', { name: 'Vergleich löschen' }).click();
    await expectShowsControls(page, true);

    const index = join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace(`<title>${kTitle}</title>`, `<title>${kChangedTitle}</title>`));
    server = await serveFolder(folder, port);
    await page.reload();
    await waitUntilReady(page);
    expect(await page.title()).toBe(kChangedTitle);
  } finally {
    await new Promise((resolve) => (server.listening ? server.close(resolve) : resolve()));
    rmSync(folder, { recursive: true, force: true });
  }
});

// Served, the page carries its policy in a meta element and gets the same as a header; under
// it the page, its service worker, the core's WebAssembly and the diagram's worker, which loads
// the core from the server, start, and nothing is refused, also once the service worker
// serves the page.
test('served with its policy, the page and its service worker start and the diagram runs in its worker, with nothing refused', async ({ page, origin }) => {
  test.skip(origin !== 'http', 'a service worker needs http(s)');
  const folder = mkdtempSync(join(tmpdir(), 'umlenkmagnet-policy-'));
  cpSync(process.env.UMLENKMAGNET_WEB_DIR, folder, { recursive: true, filter: (source) => !/CMakeFiles|src$/.test(source) });
  const server = await serveFolder(folder, 0);
  const address = `${addressOf(server)}?achse=dispersion`;
  try {
    const response = await page.goto(address);
    await waitUntilReady(page);
    const meta = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
    expect(response.headers()['content-security-policy']).toBe(meta);
    expect(meta).toMatch(/^default-src 'none'; script-src 'self' 'wasm-unsafe-eval' 'unsafe-eval'; /);
    expect(meta).toContain("worker-src 'self' blob:");
    expect(meta).toContain("connect-src 'self'");
    expect(meta).toContain("manifest-src 'self'");
    await page.evaluate(() => navigator.serviceWorker.ready);
    for (const load of ['first', 'by the service worker']) {
      if (load !== 'first') {
        await page.reload();
        await waitUntilReady(page);
        expect(await page.evaluate(() => navigator.serviceWorker.controller !== null), load).toBe(true);
      }
      expect(await runExampleWithDiagram(page), load).toEqual({ inWorker: true, sentence: expect.stringMatching(/./), violations: [] });
    }
  } finally {
    await new Promise((resolve) => server.close(resolve));
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the single file from the disk registers nothing and has no manifest', async ({ page, openPage, origin }) => {
  test.skip(origin !== 'file', 'the single file is what is opened from the disk');
  await openPage();
  expect(await page.evaluate(() => ({
    manifest: document.querySelector('link[rel="manifest"]') !== null,
    registers: [...document.scripts].some((script) => script.text.includes('serviceWorker')),
  }))).toEqual({ manifest: false, registers: false });
});
