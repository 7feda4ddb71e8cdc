// Fails when the single file is larger than the cap given, so that what each change adds to
// the one file a teacher copies is weighed when it is made.
//
// Usage: node tests/web/single_file_size.mjs CAP_IN_BYTES
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { builtWebEdition } from './web_build.mjs';

const cap = Number(process.argv[2]);
if (!Number.isSafeInteger(cap) || cap <= 0) {
  console.error('usage: node single_file_size.mjs CAP_IN_BYTES');
  process.exit(2);
}
try {
  const file = join(builtWebEdition(), 'umlenkmagnet.html');
  const { size } = statSync(file);
  if (size > cap) {
    console.error(`${file} has ${size} bytes, ${size - cap} more than the cap of ${cap}.`);
    process.exit(1);
  }
  console.log(`${file} has ${size} bytes, ${cap - size} below the cap of ${cap}.`);
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
