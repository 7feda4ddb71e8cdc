// Runs the conformance cases in one engine with Node's test runner.
//
// Usage: node tests/web/conformance/run.mjs chromium|firefox|webkit
// It needs the built web edition (build/web, or the folder in UMLENKMAGNET_WEB_DIR) and
// UMLENKMAGNET_EXECUTABLE (the program, whose outputs the page must equal); WebKit needs an
// X server (DISPLAY).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { kCases } from './cases.mjs';
import { kEngines } from './engines.mjs';
import { builtWebEdition } from '../web_build.mjs';

const [engineName] = process.argv.slice(2);
if (!(engineName in kEngines)) {
  console.error(`usage: node run.mjs ${Object.keys(kEngines).join('|')}`);
  process.exit(2);
}

try {
  process.env.UMLENKMAGNET_WEB_DIR = builtWebEdition();
} catch (error) {
  console.error(error.message);
  process.exit(1);
}

const cache = mkdtempSync(join(tmpdir(), 'umlenkmagnet-conformance-'));
process.env.UMLENKMAGNET_OUTPUT_CACHE = cache;
let engine;

before(async () => {
  engine = await kEngines[engineName]();
  console.log(`# ${engine.name} ${engine.version}`);
});

after(async () => {
  await engine?.close();
  rmSync(cache, { recursive: true, force: true });
});

for (const { name, run } of kCases) {
  test(`${engineName}: ${name}`, { timeout: 120_000 }, async (t) => {
    // What the page reported is shown also where a case failed: it is often the reason why,
    // or why the case waited in vain.
    let failure = null;
    try {
      await run(engine);
    } catch (error) {
      failure = error;
    }
    const problems = await engine.problems();
    if (problems.length > 0) {
      t.diagnostic(problems.join('\n'));
    }
    if (failure) {
      throw failure;
    }
    if (problems.length > 0) {
      throw new Error(`the page reported problems: ${problems.join('; ')}`);
    }
  });
}
