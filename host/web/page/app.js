// The page around the game: its own progress while the first content downloads, the rest of the
// content fetched once the title shows, the data folder kept in the browser's storage, the
// history's back and Escape as the game's back key, the photo offered or shared, and a clear
// message wherever something stops the game from starting. In test mode (?test) it
// keeps the game's trace and says where design points and nodes are on the page.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const testMode = params.has('test');
  const cover = document.getElementById('cover');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  let failed = false;
  // The content packages by name, for the packager's scripts; the later one is fetched after the
  // title, and the game's loading screens wait while it is pending.
  const packages = {};
  let contentPending = true;

  function show(text) {
    message.textContent = text;
  }
  function fail(text) {
    if (failed) return;
    failed = true;
    cover.classList.remove('gone');
    cover.classList.add('error');
    show(text);
    console.error('cakeshop: ' + text);
  }
  function progress(share) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, share)) * 100) + '%';
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl') || probe.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  // The whole file, with progress; rejects with a reason a parent can read.
  async function download(url, expectedSize, onBytes) {
    let response;
    try {
      response = await fetch(url);
    } catch (e) {
      throw new Error('The game could not be downloaded (' + url + '): check the network and reload the page.');
    }
    if (!response.ok) {
      throw new Error('The game is incomplete on this server: ' + url + ' is missing (' + response.status + ').');
    }
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onBytes(received);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    if (expectedSize !== undefined && received !== expectedSize) {
      throw new Error('The game\'s ' + url + ' is damaged (' + received + ' bytes, not ' + expectedSize + '): reload the page.');
    }
    return bytes;
  }

  async function sha256(bytes) {
    const digest = await crypto.subtle.digest('SHA-256', bytes);
    return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error('The game is incomplete on this server: ' + src + ' is missing.'));
      document.body.appendChild(script);
    });
  }

  // ---- the data folder in IndexedDB ---------------------------------------------------------
  let storage = 'unknown'; // 'kept' or 'refused'
  let syncing = false;
  let syncAgain = false;
  function refuseStorage(reason) {
    if (storage === 'refused') return;
    storage = 'refused';
    console.warn('cakeshop: this browser keeps nothing for the game (' + reason + '): settings and photos last until the page closes.');
  }
  // Writes the folder's changes in one IndexedDB transaction: all of them or none. done (if
  // given) is called once what the folder holds now is kept (or cannot be).
  let waiting = [];
  function persist(done) {
    if (done) waiting.push(done);
    if (storage !== 'kept') {
      waiting.splice(0).forEach((f) => f());
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    const callers = waiting.splice(0);
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) refuseStorage(String(error));
      callers.forEach((f) => f());
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
    });
  }
  function mountData() {
    const FS = Module.FS;
    FS.mkdir('/data');
    try {
      if (!window.indexedDB) throw new Error('no IndexedDB');
      FS.mount(Module.IDBFS, {}, '/data');
    } catch (e) {
      refuseStorage(e.message || String(e));
      return;
    }
    Module.addRunDependency('data-folder');
    FS.syncfs(true, (error) => {
      if (error) {
        refuseStorage(String(error));
      } else {
        storage = 'kept';
      }
      Module.removeRunDependency('data-folder');
    });
  }

  // ---- what the game asks of the page --------------------------------------------------------
  function fileOf(path) {
    const bytes = Module.FS.readFile(path);
    const name = path.substring(path.lastIndexOf('/') + 1);
    return new File([bytes], name, { type: 'image/jpeg' });
  }
  function offerDownload(file) {
    const url = URL.createObjectURL(file);
    const link = document.createElement('a');
    link.href = url;
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }
  window.cakeshopPage = {
    offerDownload(path) {
      persist();
      offerDownload(fileOf(path));
    },
    share(path) {
      const file = fileOf(path);
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: 'Our cake' }).catch(() => {});
      } else {
        offerDownload(file);
      }
    },
    gameShown() {
      cover.classList.add('gone');
      if (testMode) window.cakeshopTest.shownAt = performance.now();
      fetchLaterContent();
    },
    contentPending: () => contentPending,
    gameEnded() {
      persist();
      cover.classList.remove('gone');
      cover.classList.add('error');
      show('Bye! Reload the page to bake again.');
    },
  };

  // ---- the history's back is the game's back key; the page is never left by it --------------
  function holdHistory() {
    history.pushState({ cakeshop: true }, '');
  }
  window.addEventListener('popstate', () => {
    holdHistory();
    if (Module.calledRun) Module._cakeshop_back();
  });

  // Escape, and Backspace outside a text field, are the back key too, on release as in the
  // desktop's window.
  function isBackKey(event) {
    const target = event.target;
    const typing = target instanceof HTMLElement &&
      (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName));
    return event.key === 'Escape' || (event.key === 'Backspace' && !typing);
  }
  window.addEventListener('keydown', (event) => {
    if (isBackKey(event)) event.preventDefault();
  });
  window.addEventListener('keyup', (event) => {
    if (!isBackKey(event)) return;
    event.preventDefault();
    if (Module.calledRun) Module._cakeshop_back();
  });

  // On a phone the game fills the screen: the first touch asks for fullscreen where allowed.
  canvas.addEventListener('touchend', function first() {
    canvas.removeEventListener('touchend', first);
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen && matchMedia('(pointer: coarse)').matches) {
      root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    }
  });

  // ---- test mode: the trace and where things are ---------------------------------------------
  if (testMode) {
    window.cakeshopTest = {
      shownAt: null,
      trace() {
        Module._cakeshop_flush_trace();
        try {
          return Module.FS.readFile('/trace.jsonl', { encoding: 'utf8' });
        } catch (e) {
          return '';
        }
      },
      node(pattern, any) {
        const at = Module.ccall('cakeshop_node_on_page', 'string', ['string', 'number'], [pattern, any ? 1 : 0]);
        return at ? at.split(',').map(Number) : null;
      },
      design(x, y) {
        return Module.ccall('cakeshop_design_on_page', 'string', ['number', 'number'], [x, y]).split(',').map(Number);
      },
      designSize() {
        return Module.ccall('cakeshop_design_size', 'string', [], []).split(',').map(Number);
      },
      frames: () => Module._cakeshop_frames(),
      scene: () => Module._cakeshop_scene(),
      storage: () => storage,
      contentComplete: () => !contentPending,
      persisted: () => new Promise((resolve) => persist(resolve)),
    };
  }

  // ---- the content ----------------------------------------------------------------------------
  let buildInfo;
  async function checkPackage(name, bytes, described) {
    if ((await sha256(bytes)) !== described.sha256) {
      throw new Error('The game\'s pictures and sounds (' + name + ') are damaged: reload the page to download them again.');
    }
    packages[name] = bytes.buffer;
  }
  // The stations' and mini-games' content, in the background once the title shows; then the
  // offline worker, whose downloads would otherwise slow the title's.
  let laterAsked = false;
  async function fetchLaterContent() {
    if (laterAsked) return;
    laterAsked = true;
    try {
      const later = await download('content-later.data', buildInfo.later.size, () => {});
      await checkPackage('content-later.data', later, buildInfo.later);
      await loadScript('content-later.js');
    } catch (e) {
      fail(e.message);
      return;
    }
    contentPending = false;
    if (testMode) window.cakeshopTest.completeAt = performance.now();
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      const registered = navigator.serviceWorker.register('sw.js');
      registered.catch((e) => console.warn('cakeshop: no offline copy (' + e.message + ')'));
      if (testMode) window.cakeshopTest.offlineCopy = registered.then(installed);
    }
  }

  // What became of the worker the page registered: "activated", or "redundant" when its install
  // failed.
  function installed(registration) {
    const worker = registration.installing || registration.waiting || registration.active;
    return new Promise((resolve) => {
      const settled = () => ['redundant', 'activated'].includes(worker.state) && resolve(worker.state);
      worker.addEventListener('statechange', settled);
      settled();
    });
  }

  // ---- start -----------------------------------------------------------------------------------
  async function start() {
    if (!hasWebGL()) {
      fail('This browser cannot draw the game: it has no WebGL. Try another browser, or turn on hardware acceleration in its settings.');
      return;
    }
    let info;
    try {
      const response = await fetch('build.json', { cache: 'no-cache' });
      if (!response.ok) throw new Error();
      info = await response.json();
    } catch (e) {
      fail('The game is incomplete on this server: build.json is missing. Reload the page to try again.');
      return;
    }
    buildInfo = info;
    const total = info.content.size + info.wasm.size;
    let contentBytes = 0;
    let wasmBytes = 0;
    const update = () => progress((contentBytes + wasmBytes) / total);
    let content;
    let wasm;
    try {
      [content, wasm] = await Promise.all([
        download('content.data', info.content.size, (n) => { contentBytes = n; update(); }),
        download('cakeshop.wasm', info.wasm.size, (n) => { wasmBytes = n; update(); }),
      ]);
      await checkPackage('content.data', content, info.content);
      if ((await sha256(wasm)) !== info.wasm.sha256) {
        throw new Error('The game\'s program (cakeshop.wasm) is damaged: reload the page to download it again.');
      }
    } catch (e) {
      fail(e.message);
      return;
    }
    show('Almost ready…');
    const args = ['--resources', '/content', '--data-dir', '/data'];
    if (testMode) args.push('--trace', '/trace.jsonl');
    if (params.has('stats')) args.push('--stats');
    window.Module = {
      arguments: args,
      canvas,
      getPreloadedPackage: (name) => packages[name],
      wasmBinary: wasm,
      preRun: [mountData],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => fail('The game stopped: ' + what + '. Reload the page to try again.'),
      locateFile: (name) => name,
    };
    holdHistory();
    try {
      await loadScript('content.js');
      await loadScript('cakeshop.js');
    } catch (e) {
      fail(e.message);
      return;
    }
    setInterval(() => persist(), 2000);
    document.addEventListener('visibilitychange', () => { if (document.hidden) persist(); });
    window.addEventListener('pagehide', () => persist());
  }
  // Whatever the game throws stops its frames: say so rather than leave a frozen picture.
  window.addEventListener('error', (event) => {
    const started = cover.classList.contains('gone');
    fail((started ? 'The game stopped' : 'The game could not start') + ' (' + event.message + '). Reload the page to play again.');
  });
  start();
})();
