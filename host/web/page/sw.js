// Keeps the whole game for offline play. Each build has its own cache, filled whole when the
// worker installs, and only with files whose size and SHA-256 are the ones build.json gives: a
// damaged or missing file fails the install, and the build kept before stays. The page always
// gets one build's files together (cache first), and a new build takes over on the next start
// once every page of the old one has closed.
'use strict';
const BUILD = '@BUILD@'; // written by scripts/web: a hash of every file below
const CACHE = 'cakeshop-' + BUILD;
const FILES = @FILES@;

async function sha256(bytes) {
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchWhole(name) {
  const response = await fetch(new Request(name, { cache: 'reload' }));
  if (!response.ok) throw new Error(name + ' is missing (' + response.status + ')');
  return { response, bytes: await response.arrayBuffer() };
}

// Every file fetched and checked before the cache is touched; build.json itself is checked by
// naming this worker's build.
async function install() {
  const { response: infoResponse, bytes: infoBytes } = await fetchWhole('build.json');
  const info = JSON.parse(new TextDecoder().decode(infoBytes));
  if (info.build !== BUILD) throw new Error('build.json is of build ' + info.build + ', not ' + BUILD);
  const fetched = await Promise.all(FILES.filter((name) => name !== 'build.json').map(async (name) => {
    const described = info.files[name === './' ? 'index.html' : name];
    const { response, bytes } = await fetchWhole(name);
    if (!described || bytes.byteLength !== described.size || (await sha256(bytes)) !== described.sha256) {
      throw new Error(name + ' is damaged (' + bytes.byteLength + ' bytes)');
    }
    return { name, response, bytes };
  }));
  fetched.push({ name: 'build.json', response: infoResponse, bytes: infoBytes });
  const cache = await caches.open(CACHE);
  await Promise.all(fetched.map(({ name, response, bytes }) =>
    cache.put(name, new Response(bytes, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } }))));
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().catch(async (e) => {
    await caches.delete(CACHE);
    console.warn('cakeshop: the offline copy was not kept: ' + e.message);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((name) => name.startsWith('cakeshop-') && name !== CACHE).map((name) => caches.delete(name))))
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) => hit || fetch(request)))
  );
});
