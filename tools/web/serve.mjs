// Serves a folder over HTTP on the loopback address until it is stopped.
//
// Usage: node serve.mjs FOLDER PORT
// Port 0 takes a free port. The first line written is the address, for example
// "http://127.0.0.1:8270/". Only GET and HEAD of files inside the folder are answered. A page
// that carries its Content-Security-Policy in a meta element is sent with the same policy as
// a header, as a server that publishes the page should send it.

import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const kHost = '127.0.0.1';
const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.csv': 'text/csv; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// make_page.py writes the policy into the attribute as it stands, with nothing escaped.
const kPolicyMeta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/;

/// The policy a page carries, or null.
export function pagePolicy(text) {
  const found = kPolicyMeta.exec(text);
  return found ? found[1] : null;
}

/// Starts serving `folder` on `port`; resolves to the server once it listens.
export function serveFolder(folder, port) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, `http://${kHost}`).pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) {
      path += 'index.html';
    }
    const file = normalize(join(root, path));
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (!(await stat(file)).isFile()) {
        throw new Error('not a file');
      }
      const body = await readFile(file);
      const headers = {
        'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-cache',
      };
      const policy = extname(file) === '.html' ? pagePolicy(body.toString('utf8')) : null;
      if (policy) {
        headers['Content-Security-Policy'] = policy;
      }
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Nicht gefunden\n');
    }
  });
  return new Promise((resolveServer, reject) => {
    server.once('error', reject);
    server.listen(port, kHost, () => resolveServer(server));
  });
}

/// The address a server listens on.
export function addressOf(server) {
  return `http://${kHost}:${server.address().port}/`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || port === undefined) {
    console.error('usage: node serve.mjs FOLDER PORT');
    process.exit(2);
  }
  let server;
  try {
    server = await serveFolder(folder, Number(port));
  } catch (error) {
    console.error(`error: cannot serve on ${kHost}:${port}: ${error.code === 'EADDRINUSE' ? 'the port is in use' : error.message}`);
    process.exit(1);
  }
  console.log(addressOf(server));
  const stop = () => server.close(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}
