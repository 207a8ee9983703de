// The page around the game: its arguments taken from the address, the data folder kept in the
// browser's IndexedDB across visits, the page's text elements over the game's text fields, the
// back button, the page hidden and shown, a lost WebGL context, the clipboard and downloads, and
// read-only hooks for the page's test. Runs before the game starts (the file goes in front of the
// generated loader), on the page's thread only.
if (typeof window === 'object') {
  // ?scene=PvsP&set=BlackChoice=Bot&set=BlackDepth1=6&stats -> --scene PvsP --set ... --stats
  const allowedParameters = ['scene', 'set', 'stats', 'stats-passes', 'time-scale', 'max-seconds'];
  // The page's own parameters, not the game's.
  const pageParameters = ['max-pixel-ratio'];
  const search = new URLSearchParams(window.location.search);

  // Drawn at no more than twice the CSS pixels (?max-pixel-ratio=N changes it): a phone's third
  // pixel per point costs frames and shows no difference at arm's length.
  const maxPixelRatio = Number(search.get('max-pixel-ratio')) || 2;
  const ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  if (ratio && ratio.get && ratio.configurable) {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get: function () { return Math.min(ratio.get.call(window), maxPixelRatio); },
    });
  }

  Module.arguments = Module.arguments || [];
  search.forEach(function (value, key) {
    if (pageParameters.includes(key)) return;
    if (!allowedParameters.includes(key)) {
      console.warn('kestrix: page parameter "' + key + '" ignored');
      return;
    }
    Module.arguments.push('--' + key);
    if (value !== '') Module.arguments.push(value);
  });

  const dataFolder = '/kestrix';
  Module.kestrixStorage = { loaded: false, copies: 0, copying: false, errors: 0 };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.KESTRIX_DATA_DIR = dataFolder;
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    // The game starts once what the last visit stored is back in the folder.
    addRunDependency('kestrix-stored-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('kestrix: stored data unreadable: ' + error);
      Module.kestrixStorage.loaded = true;
      removeRunDependency('kestrix-stored-data');
    });
  });

  let copyAgain = false;
  Module.kestrixPersist = function () {
    const storage = Module.kestrixStorage;
    if (storage.copying) {
      copyAgain = true;
      return;
    }
    storage.copying = true;
    FS.syncfs(false, function (error) {
      storage.copying = false;
      if (error) {
        storage.errors++;
        console.error('kestrix: could not store data: ' + error);
      } else {
        storage.copies++;
      }
      if (copyAgain) {
        copyAgain = false;
        Module.kestrixPersist();
      }
    });
  };
  // The settings ask for a copy after each write. Other files of the folder (a saved game) are
  // copied every few seconds (a copy writes only what changed) and when the page is hidden: a
  // phone may drop a page in the background without another word.
  const copyEverySeconds = 10;
  setInterval(function () {
    if (Module.kestrixStorage.loaded) Module.kestrixPersist();
  }, copyEverySeconds * 1000);
  const copyNow = function () {
    if (Module.kestrixStorage.loaded) Module.kestrixPersist();
  };
  // Hidden, the page draws no frames (the browser stops them) and plays no sound; shown again,
  // both go on where they were.
  let soundWasRunning = false;
  document.addEventListener('visibilitychange', function () {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
      copyNow();
      soundWasRunning = !!audio && audio.state === 'running';
      if (soundWasRunning) audio.suspend();
    } else if (soundWasRunning && audio) {
      audio.resume();
    }
  });
  window.addEventListener('pagehide', copyNow);

  // A lost WebGL context (the phone took the GPU back) is restored by the browser when it can;
  // the game then makes its renderer anew. Without preventDefault it would never come back.
  Module.canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    console.log('kestrix: the WebGL context was lost');
  });
  Module.canvas.addEventListener('webglcontextrestored', function () {
    console.log('kestrix: the WebGL context is back');
    Module.kestrixContextRestored = true;
  });

  // The back button is the game's back key: an entry of the page's history stands in front of
  // the game, and a back press that takes it reaches the game instead of leaving the page. The
  // entry is put in place with a touch or a key (a browser skips entries a page adds without
  // one), so after each back press the next touch puts it back. The game itself asks before a
  // game is left.
  let guarded = false;
  const guard = function () {
    if (guarded) return;
    guarded = true;
    history.pushState({ kestrix: 'guard' }, '');
  };
  for (const kind of ['touchend', 'mouseup', 'keyup']) window.addEventListener(kind, guard, true);
  window.addEventListener('popstate', function (event) {
    if (event.state && event.state.kestrix === 'guard') return;
    guarded = false;
    if (Module.calledRun) Module.ccall('kestrix_press_back', null, [], []);
  });

  // A text the player copies: to the clipboard where the page may write (a secure page, with the
  // person's tap a moment ago), and a saved game also as a downloaded .pgn file.
  Module.kestrixOfferText = function (text) {
    if (/^\[Event /.test(text)) {
      const blob = new Blob([text], { type: 'application/x-chess-pgn' });
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = newestSavedGame() || 'kestrix-game.pgn';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      console.log('kestrix: saved game offered as the download ' + link.download);
    }
    if (!(navigator.clipboard && window.isSecureContext)) return 0;
    navigator.clipboard.writeText(text).catch(function (error) {
      console.warn('kestrix: the clipboard refused the text: ' + error);
    });
    return 1;
  };
  function newestSavedGame() {
    try {
      const folder = dataFolder + '/games';
      let newest = null, newestTime = -1;
      for (const name of FS.readdir(folder)) {
        if (!name.endsWith('.pgn')) continue;
        const time = FS.stat(folder + '/' + name).mtime.getTime();
        if (time >= newestTime) { newest = name; newestTime = time; }
      }
      return newest;
    } catch (error) {
      return null;
    }
  }

  // The page's text elements over the game's text fields (the game's side is TextFieldOverlay).
  const fields = [];
  function makeField(index) {
    const input = document.createElement('input');
    input.type = 'text';
    input.className = 'kestrix-field';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('enterkeyhint', 'done');
    input.maxLength = 255;
    const field = { input: input, edited: false, shown: false };
    input.addEventListener('input', function () { field.edited = true; });
    // Keys typed here are the element's alone: the game's own keyboard handling would take
    // Backspace and others from it.
    for (const kind of ['keydown', 'keyup', 'keypress']) {
      input.addEventListener(kind, function (event) {
        event.stopPropagation();
        if (kind === 'keydown' && (event.key === 'Enter' || event.key === 'Escape')) {
          event.preventDefault();
          input.blur();
        }
      });
    }
    document.body.appendChild(input);
    fields[index] = field;
    return field;
  }
  // A tap anywhere else ends the editing (the canvas takes its touches from the browser, so the
  // element would otherwise keep the focus).
  for (const kind of ['touchstart', 'mousedown']) {
    document.addEventListener(kind, function (event) {
      const active = document.activeElement;
      if (active && active.classList && active.classList.contains('kestrix-field') &&
          event.target !== active)
        active.blur();
    }, true);
  }
  const fieldLimit = 512;
  Module.kestrixField = function (index, x, y, width, height, text, placeholder, enabled,
                                  fontSize, out, outSize) {
    const field = fields[index] || makeField(index);
    const input = field.input;
    const style = input.style;
    const px = function (v) { return v.toFixed(1) + 'px'; };
    if (style.left !== px(x)) style.left = px(x);
    if (style.top !== px(y)) style.top = px(y);
    if (style.width !== px(width)) style.width = px(width);
    if (style.height !== px(height)) style.height = px(height);
    if (style.fontSize !== px(fontSize)) style.fontSize = px(fontSize);
    if (!field.shown) {
      style.display = 'block';
      field.shown = true;
    }
    if (input.placeholder !== placeholder) input.placeholder = placeholder;
    if (input.disabled === enabled) {
      input.disabled = !enabled;
      if (!enabled) input.blur();
    }
    if (field.edited) {
      field.edited = false;
      const value = input.value.length > fieldLimit ? input.value.slice(0, fieldLimit) : input.value;
      return stringToUTF8(value, out, outSize);
    }
    if (document.activeElement !== input && input.value !== text) input.value = text;
    return -1;
  };
  Module.kestrixFrames = 0;
  Module.kestrixFieldsDrawn = function (count) {
    Module.kestrixFrames++;
    for (let i = count; i < fields.length; i++) {
      const field = fields[i];
      if (field && field.shown) {
        if (document.activeElement === field.input) field.input.blur();
        field.input.style.display = 'none';
        field.shown = false;
      }
    }
  };

  Module.kestrixDump = function () {
    return Module.ccall('kestrix_ui_dump', 'string', [], []);
  };
  // [x, y] in CSS pixels on the canvas where a square ("e2") is seen, or null.
  Module.kestrixSquarePoint = function (label) {
    const text = Module.ccall('kestrix_square_point', 'string', ['string'], [label]);
    if (!text) return null;
    const parts = text.split(' ').map(Number);
    return [parts[0], parts[1]];
  };
  // A stored setting as text, "" when it is not stored.
  Module.kestrixSetting = function (key) {
    return Module.ccall('kestrix_setting', 'string', ['string'], [key]);
  };
  // [x, y] in CSS pixels on the canvas of the middle of the visible control named so, or null.
  Module.kestrixControlPoint = function (name) {
    const text = Module.ccall('kestrix_control_point', 'string', ['string'], [name]);
    if (!text) return null;
    const parts = text.split(' ').map(Number);
    return [parts[0], parts[1]];
  };
}
