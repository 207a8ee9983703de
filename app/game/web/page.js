// The page around the game: its arguments taken from the address, the data folder kept in the
// browser's IndexedDB across visits, and read-only hooks for the page's test. Runs before the
// game starts (the file goes in front of the generated loader), on the page's thread only.
if (typeof window === 'object') {
  // ?scene=PvsP&set=BlackChoice=Bot&set=BlackDepth1=6&stats -> --scene PvsP --set ... --stats
  const allowedParameters = ['scene', 'set', 'stats', 'stats-passes', 'time-scale', 'max-seconds'];
  Module.arguments = Module.arguments || [];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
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
      if (error) console.error('kestrix: stored data unreadable: ' + error);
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
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copyNow();
  });
  window.addEventListener('pagehide', copyNow);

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
