// Fetches what the program reads before its first picture (the preloader's art) and the
// fonts while the wasm downloads and compiles, writes the files into the page's file system
// under /mossbury, then starts the program. What is only needed later (the links, the voice
// lines, the menu's and the levels' art, the sounds) follows the first picture: until a file has arrived it is
// listed in Module.mbPendingFiles (path -> promise of its bytes), and Module.mbFetchNow(path)
// brings one at once if the program cannot wait for it.
// <script src="loader.js" data-program="game"> runs game.js with game-files.json (or the list
// in data-files); web/build puts it into the game's page itself, ahead of the style sheet.
(function () {
  'use strict';
  var tag = document.currentScript;
  var program = tag.dataset.program || 'game';
  var api = window.mossbury || (window.mossbury = {});
  var ROOT = '/mossbury/';

  // The page's own elements, once it has been read (the game's page runs this from its head).
  var parsed = new Promise(function (ok) {
    if (document.readyState !== 'loading') ok();
    else document.addEventListener('DOMContentLoaded', function () { ok(); });
  });

  function fail(text) {
    console.error(text);
    parsed.then(function () {
      var box = document.getElementById('message');
      if (box) box.textContent = text;
      document.documentElement.classList.add('failed');
    });
  }

  if (location.protocol === 'file:') {
    fail('Mossbury needs a web server: serve this folder over http (for example with ' +
         '"python3 -m http.server") and open it through http://');
    return;
  }

  // The offline copy (sw.js), made a few seconds after the page has loaded, so that neither
  // the first picture nor the first sounds wait for its download.
  if (program === 'game' && navigator.serviceWorker) {
    window.addEventListener('load', function () {
      setTimeout(function () {
        navigator.serviceWorker.register('sw.js').catch(function (e) {
          console.warn('mossbury: no offline copy: ' + (e && e.message ? e.message : e));
        });
      }, 3000);
    });
  }

  // A fetch that fails names its file.
  function get(path) {
    return fetch(path).catch(function (e) {
      throw new Error(path + ': ' + (e && e.message ? e.message : e));
    });
  }

  function fetchBytes(path) {
    return get(path).then(function (r) {
      if (!r.ok) throw new Error(path + ': HTTP ' + r.status);
      return r.arrayBuffer();
    }).then(function (b) { return new Uint8Array(b); });
  }

  var fsReady = false;
  var arrived = [];  // [path, bytes] fetched before the file system exists
  function store(path, bytes) {
    var parts = path.split('/');
    var dir = ROOT.slice(0, -1);
    for (var i = 0; i < parts.length - 1; i++) {
      dir += '/' + parts[i];
      if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
    }
    FS.writeFile(ROOT + path, bytes);
  }
  function keep(path, bytes) {
    if (fsReady) store(path, bytes); else arrived.push([path, bytes]);
  }

  var fonts = [
    ['fonts/ComicNeue-Regular.otf', '400'],
    ['fonts/ComicNeue-Bold.otf', '700'],
  ].map(function (f) {
    var face = new FontFace('Comic Neue', 'url(' + f[0] + ')', { weight: f[1] });
    document.fonts.add(face);
    return face.load().catch(function (e) { throw new Error(f[0] + ': cannot load the font: ' + e); });
  });

  // The program, compiled while it downloads, from the start.
  function compileBytes() {
    return fetchBytes(program + '.wasm').then(function (b) { return WebAssembly.compile(b); });
  }
  var wasm = WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(get(program + '.wasm')).catch(compileBytes)  // served as another type
    : compileBytes();

  var pending = new Map();
  // The list of files: written into the page by web/build, so the first ones are asked for
  // at once, or else fetched.
  var listed = tag.dataset.files;
  var manifest = listed ? Promise.resolve(JSON.parse(listed)) : get(program + '-files.json').then(function (r) {
    if (!r.ok) throw new Error(program + '-files.json: HTTP ' + r.status);
    return r.json();
  });
  var startFiles = manifest.then(function (m) {
    return Promise.all(m.start.map(function (path) {
      return fetchBytes(path).then(function (bytes) { keep(path, bytes); });
    }));
  });
  // The later files, once the first picture is up: they would only slow it.
  var frameUp;
  var firstFrame = new Promise(function (ok) { frameUp = ok; });
  manifest.then(function (m) {
    var go = firstFrame;
    (m.later || []).forEach(function (path) {
      var p = go.then(function () { return fetchBytes(path); }).then(function (bytes) {
        keep(path, bytes);
        pending.delete(ROOT + path);
        return bytes;
      });
      p.catch(function () {});  // reported by whoever waits for it
      pending.set(ROOT + path, p);
    });
  }).catch(function () {});

  var ready = Promise.all([startFiles, parsed].concat(fonts));

  // A later file wanted now: fetched at once, the page waiting for it (rare: the later files
  // come in the seconds the preloader shows).
  function fetchNow(where) {
    if (!pending.has(where)) return FS.analyzePath(where).exists;
    var path = where.slice(ROOT.length);
    var x = new XMLHttpRequest();
    x.open('GET', path, false);
    x.overrideMimeType('text/plain; charset=x-user-defined');
    try { x.send(); } catch (e) { return false; }
    if (x.status !== 200) return false;
    var text = x.responseText, bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    store(path, bytes);
    pending.delete(where);
    return true;
  }

  window.Module = {
    mbPendingFiles: pending,
    mbFetchNow: fetchNow,
    onFirstFrame: function () { frameUp(); },
    instantiateWasm: function (imports, done) {
      wasm.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { done(instance, module); });
      }).catch(function (e) { fail(program + '.wasm: cannot start the program: ' + (e && e.message ? e.message : e)); });
      return {};
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    preRun: [function () {
      Module.addRunDependency('mossbury-files');
      ready.then(function () {
        FS.mkdir(ROOT.slice(0, -1));
        fsReady = true;
        arrived.forEach(function (e) { store(e[0], e[1]); });
        arrived = [];
        Module.removeRunDependency('mossbury-files');
      }).catch(function (e) { fail('mossbury: ' + (e && e.message ? e.message : e)); });
    }],
    // For the figures: when the program is compiled and its files are in, before main runs.
    onRuntimeInitialized: function () { api.runtimeMs = performance.now(); },
    onAbort: function (what) { fail('mossbury stopped: ' + what); },
  };

  var script = document.createElement('script');
  script.src = program + '.js';
  script.onerror = function () { fail(program + '.js: cannot load the program'); };
  document.head.appendChild(script);
})();
