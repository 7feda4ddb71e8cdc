// Checks that the web edition and the program are built, serves build/web on a free
// loopback port and hands its address and a cache folder for the program's outputs to the tests.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { addressOf, serveFolder } from '../../tools/web/serve.mjs';
import { builtWebEdition } from './web_build.mjs';

export default async function globalSetup() {
  const webDir = builtWebEdition();
  process.env.UMLENKMAGNET_WEB_DIR = webDir;
  const program = process.env.UMLENKMAGNET_EXECUTABLE;
  if (!program || !existsSync(program)) {
    throw new Error(`The program ${program} is not built.`);
  }
  const server = await serveFolder(webDir, 0);
  const cache = mkdtempSync(join(tmpdir(), 'umlenkmagnet-web-test-'));
  process.env.UMLENKMAGNET_HTTP_URL = addressOf(server);
  process.env.UMLENKMAGNET_OUTPUT_CACHE = cache;
  return async () => {
    await new Promise((resolve) => server.close(resolve));
    rmSync(cache, { recursive: true, force: true });
  };
}
