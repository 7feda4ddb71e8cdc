// Where the browser tests find what they test: the web edition that the web preset builds
// into build/web (or the folder in UMLENKMAGNET_WEB_DIR), and the npm packages that
// `npm ci` installs. Run on its own, it checks both and says plainly how to make what is
// missing, before the browser tests start.
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const kProjectRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

/// The folder of the built web edition; throws, saying how to build it, if it is not there.
export function builtWebEdition() {
  const folder = process.env.UMLENKMAGNET_WEB_DIR || join(kProjectRoot, 'build', 'web');
  const missing = ['umlenkmagnet.html', 'index.html'].filter((name) => !existsSync(join(folder, name)));
  if (missing.length > 0) {
    throw new Error(`The web edition is not built in ${folder} (${missing.join(' and ')} missing):`
      + ' run "cmake --workflow --preset web" first.');
  }
  return folder;
}

/// Throws, saying how to install them, if the npm packages of package-lock.json are missing.
export function checkNpmPackages() {
  if (!existsSync(join(kProjectRoot, 'node_modules', '.package-lock.json'))) {
    throw new Error(`The npm packages of the browser tests are not installed in ${kProjectRoot}:`
      + ' run "npm ci --no-audit --no-fund" there first.');
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    checkNpmPackages();
    console.log(`The web edition in ${builtWebEdition()} is built and the npm packages are installed.`);
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
