// The page's side of the browser build, run before the game's code (--pre-js): the game's log to
// the console, the SDL video driver, and the settings folder in IndexedDB (see page_store.h).
Module['print'] = function (text) { console.log(text); };
// The game's log is its standard error; in a page it is read in the console beside everything else.
Module['printErr'] = function (text) { console.log(text); };
Module['canvas'] = document.getElementById('canvas');

// What the game says for a screen reader (app/web/page_announcer.cpp): each announcement a new
// paragraph of the polite live region, so a reader speaks it after what it is saying, and says a
// text again when it comes twice ("not a word"); the newest few stay for a player reading back.
(function () {
  var kKept = 12;
  Module['wordwheelAnnounce'] = function (text) {
    var region = document.getElementById('announcer');
    if (!region) return;
    var line = document.createElement('p');
    line.textContent = text;
    region.appendChild(line);
    while (region.childNodes.length > kKept) region.removeChild(region.firstChild);
  };
})();

// Said on the page once a run, the first time the browser's storage refuses the game: a console line
// alone would leave a player to find out at the next visit that nothing was kept. A tap hides it.
var storageNoticeShown = false;
function showStorageNotice() {
  if (storageNoticeShown) return;
  storageNoticeShown = true;
  var notice = document.getElementById('storage-notice');
  if (!notice) return;
  notice.textContent = 'This browser is not letting Wordwheel save: you can play, but your progress will not be kept.';
  notice.style.display = 'block';
}

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The window front end refuses to start without a display it knows of; in a page there is one.
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('wordwheel-store');
  FS.syncfs(true, function (error) {
    if (error) {
      console.log('Settings = cannot read the browser storage (' + error + '): starting without the stored progress');
      showStorageNotice();
    }
    removeRunDependency('wordwheel-store');
  });
});

// Copies the files of /data that changed to IndexedDB; one save at a time, and one more after it
// when something changed meanwhile. A save writes the whole settings file again (IDBFS keeps whole
// files), which on a slow phone costs frames: while the game plays, saves come at most once a second,
// the last change kept for a timer; a forced save (the page hidden or closed, a run's end) goes at once.
(function () {
  var savedUpTo = 0;  // newest change (ms) the last good save took along
  var saving = false;
  var again = false;
  var failing = false;
  var kMinGapMs = 1000;
  var lastStartMs = -kMinGapMs;
  var waiting = null;  // the timer of a save held back
  function newestChange() {
    var newest = 0;
    try {
      var folder = FS.lookupPath('/data').node;
      newest = folder.timestamp || 0;
      for (var name in folder.contents) newest = Math.max(newest, folder.contents[name].timestamp || 0);
    } catch (e) {
      return -1;
    }
    return newest;
  }
  function save(force) {
    var newest = newestChange();
    if (newest < 0 || (!force && newest <= savedUpTo)) return;
    if (saving) { again = true; return; }
    var holdMs = lastStartMs + kMinGapMs - performance.now();
    if (!force && holdMs > 0) {
      if (!waiting) waiting = setTimeout(function () { waiting = null; save(false); }, holdMs);
      return;
    }
    lastStartMs = performance.now();
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) {
        if (!failing) console.log('Settings = cannot save to the browser storage (' + error + '): trying again at the next change');
        showStorageNotice();
        failing = true;
      } else {
        if (failing) console.log('Settings = saving to the browser storage works again');
        failing = false;
        savedUpTo = newest;
      }
      if (again) { again = false; save(false); }
    });
  }
  Module['wordwheelSaveStore'] = save;
  // A tab going away may not wait for the save, but one hidden first (switching apps on a phone) does.
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') save(true); });
  window.addEventListener('pagehide', function () { save(true); });
})();

// Sound follows the player: the audio context starts on a gesture and sleeps while the page is hidden.
// The port resumes it on touchstart, which Chromium does not count as a user activation, and SDL
// cancels the touch's default, so no mouse event follows: a touch-only player heard nothing. The end
// of a touch or a click is an activation. A hidden tab keeps no sound going (a phone in a pocket).
(function () {
  function audioContext() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  function resumeOnGesture() {
    var context = audioContext();
    if (context && context.state === 'suspended' && document.visibilityState !== 'hidden') context.resume();
  }
  ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeOnGesture, { capture: true, passive: true });
  });
  var sleptWhileHidden = false;
  document.addEventListener('visibilitychange', function () {
    var context = audioContext();
    if (!context) return;
    if (document.visibilityState === 'hidden') {
      sleptWhileHidden = context.state === 'running';
      if (sleptWhileHidden) context.suspend();
    } else if (sleptWhileHidden) {
      sleptWhileHidden = false;
      context.resume();
    }
  });
})();

// Offline play: once the first frame is drawn, every file of the page is in, and the service worker
// (sw.js, scripts/web-site.sh) keeps them for the next start without a network. Registered only then,
// so its copying does not compete with the first download. Served from a folder of its own, the
// worker's scope is that folder. Pages opened from a file or over plain HTTP elsewhere than this
// machine have no service worker (not a secure context): they play, online only.
Module['wordwheelFirstFrame'] = function () {
  // The keys go to the game wherever the focus is (SDL listens on the window), but a screen reader
  // hands them over only with the focus on the game: no tab press is needed to start playing.
  if (!document.activeElement || document.activeElement === document.body) Module['canvas'].focus();
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  // A worker installing while an older one runs the page is a new build on the server.
  function watch(coming) {
    if (!coming || !navigator.serviceWorker.controller) return;
    coming.addEventListener('statechange', function () {
      if (coming.state === 'activated') console.log('Page = a new build is kept: the next start plays it');
    });
  }
  navigator.serviceWorker.register('sw.js').then(function (registration) {
    // The browser may have found the new build at the page's own load, before this call.
    watch(registration.installing || registration.waiting);
    registration.addEventListener('updatefound', function () { watch(registration.installing); });
    return navigator.serviceWorker.ready;
  }).then(function () {
    return caches.keys();
  }).then(function (names) {
    var kept = names.filter(function (name) { return name.indexOf('wordwheel-') === 0; });
    console.log('Page = kept for offline play (' + kept.join(', ') + ')');
  }).catch(function (error) {
    console.log('Page = cannot keep the page for offline play (' + error + '): it plays online only');
  });
};

// The player's wish for less motion, as the system or the browser has it (prefers-reduced-motion),
// followed while the page is open: the game reads it every frame and goes by it until the player
// chooses in the game's settings.
(function () {
  var query = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  Module['wordwheelReducedMotion'] = !!(query && query.matches);
  if (!query) return;
  var follow = function (event) { Module['wordwheelReducedMotion'] = !!event.matches; };
  if (query.addEventListener) query.addEventListener('change', follow);
  else if (query.addListener) query.addListener(follow);
})();
