// The page's Content-Security-Policy, read from the page as the browser has it: every inline
// script and style sheet is allowed by its hash and nothing else is; the page needs no script
// made from text; and what the policy refuses is recorded where the tests look.
import { createHash } from 'node:crypto';
import {
  mkdtempSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  expect, putScriptIntoPage, runExampleWithDiagram, test,
} from './fixtures.mjs';

const kWasmKeywords = ["'wasm-unsafe-eval'", "'unsafe-eval'"];

// Runs in the page: the policies it carries, the inline scripts' and style sheets' texts, and
// whether every policy stands before every script and style sheet.
function policyFacts() {
  const metas = [...document.querySelectorAll('meta[http-equiv="Content-Security-Policy"]')];
  const governed = [...document.querySelectorAll('script, style, link')];
  return {
    policies: metas.map((meta) => meta.content),
    scripts: [...document.scripts].filter((script) => !script.src).map((script) => script.textContent),
    styles: [...document.querySelectorAll('style')].map((style) => style.textContent),
    policyFirst: metas.every((meta) => governed.every(
      (element) => meta.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING,
    )),
  };
}

const sourceHash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The policy's directives, each with its sources.
function directives(policy) {
  return Object.fromEntries(policy.split(';').map((directive) => directive.trim().split(/\s+/))
    .map(([name, ...sources]) => [name, sources]));
}

test('every inline script and style sheet is allowed by its hash, and the policy allows no other', async ({ page, openPage }) => {
  await openPage();
  const facts = await page.evaluate(policyFacts);
  expect(facts.policies).toHaveLength(1);
  expect(facts.policyFirst).toBe(true);
  const policy = directives(facts.policies[0]);
  expect(policy['default-src']).toEqual(["'none'"]);
  for (const name of ['form-action', 'base-uri', 'object-src']) {
    expect(policy[name], name).toEqual(["'none'"]);
  }
  // The core's script and the page's at least, each allowed by its hash and no script besides.
  expect(facts.scripts.length).toBeGreaterThanOrEqual(2);
  expect(policy['script-src']).toEqual([...new Set(facts.scripts.map(sourceHash)), ...kWasmKeywords]);
  expect(facts.styles.length).toBeGreaterThanOrEqual(1);
  expect(policy['style-src']).toEqual([...new Set(facts.styles.map(sourceHash))]);
  expect(policy['worker-src']).toEqual(['blob:']);
  expect(policy['img-src']).toEqual(['data:', 'blob:']);
  // The core fetches its WebAssembly from the data: address it carries.
  expect(policy['connect-src']).toEqual(['data:']);
  expect(await page.evaluate(() => window.umlenkmagnet.violations)).toEqual([]);
});

// 'unsafe-eval' stands in the policy for Safari 15.6 alone: under the policy without it the
// page starts, runs the example and computes the diagram in its worker, and nothing is refused.
test('needs no script made from text: without \'unsafe-eval\' the page runs the example and the diagram in its worker', async ({ page }) => {
  const folder = mkdtempSync(join(tmpdir(), 'umlenkmagnet-policy-'));
  try {
    const text = readFileSync(join(process.env.UMLENKMAGNET_WEB_DIR, 'umlenkmagnet.html'), 'utf8');
    const stricter = text.replace(" 'unsafe-eval'", '');
    expect(stricter.length).toBe(text.length - " 'unsafe-eval'".length);
    const file = join(folder, 'umlenkmagnet.html');
    writeFileSync(file, stricter);
    await page.goto(`${pathToFileURL(file).href}?achse=dispersion`);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    expect(directives((await page.evaluate(policyFacts)).policies[0])['script-src']).not.toContain("'unsafe-eval'");
    expect(await runExampleWithDiagram(page)).toEqual({ inWorker: true, sentence: expect.stringMatching(/./), violations: [] });
    expect(page.workers()).toHaveLength(1);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

// The record is no check that cannot fail: a script put into the page is refused, does not
// run, and is recorded, with the browser's own report of it on the console.
test('records what the policy refuses, and an inline script put into the page does not run', async ({ page, openPage, problems }) => {
  await openPage();
  expect(await page.evaluate(putScriptIntoPage)).toEqual({
    injected: 'undefined',
    violations: [expect.objectContaining({ directive: 'script-src-elem', blocked: 'inline' })],
  });
  // The one problem the test made, which the browser reports: taken out, no other remains.
  expect(problems).toEqual([expect.stringMatching(/^console error: .*Content Security Policy/)]);
  problems.splice(0);
});
