// A static server for build/web on 127.0.0.1 (a free port), counting the bytes it sends; a test
// may have it send a file damaged (to everyone, or to the offline worker only: its requests come
// from sw.js), refuse it, or hold it back until released.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.json': 'application/json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream',
};

async function serve(root) {
  const state = { sent: 0, damaged: new Set(), missing: new Set(), damagedForWorker: new Set(), held: new Set(),
                  requests: [] };
  const waiting = [];
  state.release = () => {
    state.held.clear();
    waiting.splice(0).forEach((go) => go());
  };
  const server = http.createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
    if (name === '') name = 'index.html';
    const file = path.join(root, path.normalize(name));
    state.requests.push(name);
    if (!file.startsWith(root) || state.missing.has(name) || !fs.existsSync(file)) {
      response.writeHead(404).end('not found');
      return;
    }
    if (state.held.has(name)) await new Promise((go) => waiting.push(go));
    let body = fs.readFileSync(file);
    const fromWorker = /\/sw\.js$/.test(request.headers.referer || '');
    if (state.damaged.has(name) || (fromWorker && state.damagedForWorker.has(name))) {
      body = Buffer.from(body); // a copy: the file stays whole
      for (let i = 0; i < body.length; i += 4096) body[i] ^= 0x5a;
    }
    state.sent += body.length;
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                              'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  state.url = `http://127.0.0.1:${server.address().port}/`;
  state.close = () => {
    state.release();
    return new Promise((resolve) => server.close(resolve));
  };
  return state;
}

module.exports = { serve };
