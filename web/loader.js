// Fetches the program's files (art, sounds, links) and the fonts while the wasm downloads,
// writes the files into the page's file system under /mossbury, then starts the program.
// <script src="loader.js" data-program="game"> loads game.js; data-program="demo", demo.js.
(function () {
  'use strict';
  var program = document.currentScript.dataset.program || 'game';
  var api = window.mossbury || (window.mossbury = {});
  var started = performance.now();

  function fail(text) {
    console.error(text);
    var box = document.getElementById('message');
    if (box) box.textContent = text;
    document.documentElement.classList.add('failed');
  }

  function fetchBytes(path) {
    return fetch(path).then(function (r) {
      if (!r.ok) throw new Error(path + ': HTTP ' + r.status);
      return r.arrayBuffer();
    });
  }

  var fonts = [
    ['fonts/ComicNeue-Regular.otf', '400'],
    ['fonts/ComicNeue-Bold.otf', '700'],
  ].map(function (f) {
    var face = new FontFace('Comic Neue', 'url(' + f[0] + ')', { weight: f[1] });
    document.fonts.add(face);
    return face.load().catch(function (e) { throw new Error(f[0] + ': cannot load the font: ' + e); });
  });

  var files = fetch(program + '-files.json')
    .then(function (r) {
      if (!r.ok) throw new Error(program + '-files.json: HTTP ' + r.status);
      return r.json();
    })
    .then(function (list) {
      return Promise.all(list.map(function (path) {
        return fetchBytes(path).then(function (bytes) { return [path, new Uint8Array(bytes)]; });
      }));
    });

  var ready = Promise.all([files].concat(fonts));

  window.Module = {
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    preRun: [function () {
      Module.addRunDependency('mossbury-files');
      ready.then(function (got) {
        FS.mkdir('/mossbury');
        got[0].forEach(function (entry) {
          var parts = entry[0].split('/');
          var dir = '/mossbury';
          for (var i = 0; i < parts.length - 1; i++) {
            dir += '/' + parts[i];
            if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
          }
          FS.writeFile('/mossbury/' + entry[0], entry[1]);
        });
        api.filesMs = performance.now() - started;
        Module.removeRunDependency('mossbury-files');
      }).catch(function (e) { fail('mossbury: ' + (e && e.message ? e.message : e)); });
    }],
    onAbort: function (what) { fail('mossbury stopped: ' + what); },
  };

  var script = document.createElement('script');
  script.src = program + '.js';
  script.onerror = function () { fail(program + '.js: cannot load the program'); };
  document.body.appendChild(script);
})();
