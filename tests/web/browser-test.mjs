// The browser build as a phone user meets it, in Debian's headless Chromium: the page is opened
// upright (390x844) and sideways (844x390); the first picture must show the board; a game against
// the computer is played with taps (e2, then e4), the computer must answer and a tap on Undo take
// both moves back; the page is reloaded and the names stored on the first visit must come back
// from the browser's storage, and the phone turned, the canvas must follow. Before that, the showcase must be heard once the page is touched.
// Then the page as any static host serves it (a plain file server, no special headers): it must
// reach the main menu on its own; a FEN typed with key events into a tapped text field must
// arrive whole and start its game, a bad one must be refused with the page still drawing; "Quit
// game" and "Reset all & quit" must leave a working menu; the back button must stay on the page;
// a game against the computer must be answered without a console error; a lost WebGL context must
// be drawn again; and a second visit without a network must reach the menu.
// Usage: node browser-test.mjs WEB_FOLDER [SCREENSHOT_FOLDER]
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { checkLayout } from './layout-check.mjs';

const webFolder = process.argv[2];
const shotFolder = process.argv[3] || path.join(webFolder, '..', 'web-test');
if (!webFolder) {
  console.error('usage: node browser-test.mjs WEB_FOLDER [SCREENSHOT_FOLDER]');
  process.exit(2);
}
mkdirSync(shotFolder, { recursive: true });
const here = path.dirname(new URL(import.meta.url).pathname);
const serveScript = path.join(here, '..', '..', 'scripts', 'web', 'serve.py');

// Generous limits: a cold software renderer on two cores compiles the shaders slowly. They bound
// a hang, they do not judge speed.
const kLoadTimeoutMs = 120000;
const kAnswerTimeoutMs = 120000;

// The computer's depth (KESTRIX_WEB_DEPTH, 6 by default) and the game's per-second frame figures.
const depth = Number(process.env.KESTRIX_WEB_DEPTH || 6);
const firstVisit =
  '?scene=PvsP&set=WhiteChoice=Human&set=WhitePlayer=Ann&set=BlackChoice=Bot' +
  `&set=BlackPlayer=Kes&set=BlackDepth1=${depth}&set=undomade=pvsb&stats`;
const laterVisit = '?scene=PvsP';
// The game is started as a person starts it: from the main menu, by taps on its controls (found
// by their object names; "NAME:TEXT" taps a field and types TEXT). KESTRIX_WEB_MENU replaces the
// taps; KESTRIX_WEB_START=address starts the game through page parameters instead, with the
// computer's depth from KESTRIX_WEB_DEPTH (how the frame times at depth 6 are measured).
const startThroughAddress = process.env.KESTRIX_WEB_START === 'address';
const menuSteps = startThroughAddress ? [] :
  (process.env.KESTRIX_WEB_MENU || 'AgainstComputer,text1:Ann,endpressed,playervsBotSelection')
    .split(',').filter(Boolean);

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures++;
  return condition;
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [serveScript, webFolder, '0', '--quiet'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const match = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (match) resolve({ server, base: match[0] });
    });
    server.on('exit', (code) => reject(new Error(`server ended (${code})`)));
  });
}

async function waitFor(page, predicate, timeoutMs, what, ...args) {
  try {
    return await page.waitForFunction(predicate, { timeout: timeoutMs, polling: 100 }, ...args);
  } catch (e) {
    throw new Error(`timed out waiting for ${what}`);
  }
}

// Loads a page and waits for the game's first picture; returns the milliseconds from the start of
// the navigation to the first frame, as the page's clock measures them.
async function open(page, url) {
  await page.goto(url, { waitUntil: 'load', timeout: kLoadTimeoutMs });
  await waitFor(page, () => window.kestrixFirstFrameAt !== undefined, kLoadTimeoutMs,
                'the first frame');
  return page.evaluate(() => window.kestrixFirstFrameAt);
}

// How much the screenshot varies: the number of distinct coarse colours and the share of pixels
// that differ from the most common one (a blank or single-colour canvas has ~0).
async function pictureVariety(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const most = Math.max(...counts.values());
    const total = pixels.length / 4;
    return { colours: counts.size, otherShare: 1 - most / total };
  }, Buffer.from(png).toString('base64'));
}

// A person taps the part of a control that is on the screen.
async function tapAt(page, point) {
  const box = await (await page.$('#canvas')).boundingBox();
  const x = Math.min(Math.max(point[0], 8), box.width - 8);
  const y = Math.min(Math.max(point[1], 8), box.height - 8);
  await page.touchscreen.tap(box.x + x, box.y + y);
}

async function tapSquare(page, label) {
  const point = await page.evaluate((l) => Module.kestrixSquarePoint(l), label);
  if (!check(point !== null, `square ${label} is on the screen`)) return false;
  await tapAt(page, point);
  await waitFrames(page, 10);
  return true;
}

// A few frames for a tap to be seen before the next one.
function waitFrames(page, count) {
  return page.evaluate(
    (n) => new Promise((done) => {
      let frames = 0;
      const step = () => (++frames >= n ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), count);
}

async function tapControl(page, name, text) {
  const point = await waitFor(page, (n) => Module.kestrixControlPoint(n), 30000,
                              `the control ${name}`, name).then((h) => h.jsonValue(), () => null);
  if (!check(point !== null, `the control ${name} is on the screen`)) return false;
  await tapAt(page, point);
  if (text !== undefined) await page.keyboard.type(text);
  await waitFrames(page, 10);
  return true;
}

async function startFromMenu(page) {
  for (const step of menuSteps) {
    const [name, text] = step.split(':');
    if (!(await tapControl(page, name, text))) return false;
  }
  return waitFor(page, () => /Turn\./.test(Module.kestrixDump()), kLoadTimeoutMs,
                 'the game after the menu').then(() => true, () => false);
}

// A thumb's sizes in the view shown now, from the game's own layout report.
async function layoutHolds(page, label) {
  try {
    await checkLayout(page, label);
    check(true, `the sizes hold: ${label}`);
  } catch (e) {
    check(false, `the sizes hold: ${e.message}`);
  }
}

async function runViewport(browser, base, width, height) {
  console.log(`--- ${width}x${height}`);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const log = [];
  await page.evaluateOnNewDocument(() => {
    // The game writes this line when it has drawn its first picture.
    const mark = (text) => {
      if (window.kestrixFirstFrameAt === undefined && /first frame of the scene drawn/.test(text))
        window.kestrixFirstFrameAt = performance.now();
    };
    for (const kind of ['log', 'error', 'warn']) {
      const original = console[kind].bind(console);
      console[kind] = (...args) => {
        mark(args.join(' '));
        original(...args);
      };
    }
  });
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));

  const firstFrameMs = await open(page, base + (menuSteps.length > 0 ? '?stats' : firstVisit));
  console.log(`first frame ${firstFrameMs.toFixed(0)} ms after the page started loading`);
  check(await page.evaluate(() => window.crossOriginIsolated), 'the page is cross-origin isolated');

  if (menuSteps.length > 0)
    check(/^scene: MainMenu$/m.test(await page.evaluate(() => Module.kestrixDump())),
          'the page opens the main menu');
  const shot = path.join(shotFolder, `kestrix-${width}x${height}.png`);
  const png = await page.screenshot({ path: shot });
  const variety = await pictureVariety(page, png);
  console.log(`screenshot ${shot}: ${variety.colours} colours, ${(variety.otherShare * 100).toFixed(0)}% ` +
              'off the main colour');
  check(variety.colours > 20 && variety.otherShare > 0.2, 'the first picture is not blank');
  if (menuSteps.length > 0) {
    await layoutHolds(page, `main menu ${width}x${height}`);
    check(await startFromMenu(page), `a game started from the menu by taps (${menuSteps.join(', ')})`);
  }
  await layoutHolds(page, `game ${width}x${height}`);
  await page.screenshot({ path: path.join(shotFolder, `kestrix-${width}x${height}-game.png`) });
  const start = await page.evaluate(() => Module.kestrixDump());
  check(/InputInfoText: \(White\) Ann Turn\./.test(start), 'White (Ann) is to move');

  // e2-e4 by two taps; the page's frames are timed, and those drawn while the computer thinks
  // are kept apart.
  await page.evaluate(() => {
    window.kestrixSearchGaps = [];
    let last = performance.now();
    const step = (now) => {
      if (/is calculating/.test(Module.kestrixDump())) window.kestrixSearchGaps.push(now - last);
      last = now;
      if (!window.kestrixStopCounting) requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  if (await tapSquare(page, 'e2')) await tapSquare(page, 'e4');
  const answered = await waitFor(
    page, () => /InputInfoText: \(White\) Ann Turn\./.test(Module.kestrixDump()) &&
                /Best move: [a-h][1-8][a-h][1-8]/.test(Module.kestrixDump()),
    kAnswerTimeoutMs, "the computer's answer").then(() => true, (e) => {
      console.log(e.message);
      return false;
    });
  const gaps = await page.evaluate(() => {
    window.kestrixStopCounting = true;
    return window.kestrixSearchGaps;
  });
  const dump = await page.evaluate(() => Module.kestrixDump());
  const report = (dump.match(/SearchInfoText: (.*)/) || [])[1] || '';
  check(answered, `the computer answered e2-e4: ${report}`);
  check(log.some((line) => /^return [a-h][1-8][a-h][1-8]/.test(line)),
        "the page's log holds the computer's move");
  // A tap on a control: Undo takes back the computer's answer and the person's move.
  if (answered && (await tapControl(page, 'backButton'))) {
    const startPosition = 'position: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
    const undone = await waitFor(page, (p) => Module.kestrixDump().includes(p), 30000,
                                 'the take-back', startPosition).then(() => true, () => false);
    check(undone, 'a tap on Undo took both moves back');
  }
  // Reported, not judged: how smooth a software renderer is says nothing about the game.
  if (gaps.length > 0) {
    const sorted = gaps.slice().sort((a, b) => a - b);
    const mean = sorted.reduce((a, b) => a + b, 0) / sorted.length;
    const searched = (report.match(/Depth: (\d+)/) || [])[1] || '?';
    console.log(`frames drawn while the computer searched to depth ${searched}: ${sorted.length}, ` +
                `mean ${mean.toFixed(1)} ms, longest ${sorted[sorted.length - 1].toFixed(1)} ms`);
  }
  for (const line of log.filter((l) => /^stats: /.test(l)).slice(-3)) console.log('  page ' + line);
  // The names stored on this visit must be in the browser's storage before the reload.
  await waitFor(page, () => Module.kestrixStorage.copies > 0 && !Module.kestrixStorage.copying,
                30000, 'the stored settings to reach the browser storage');
  const reloadMs = await open(page, base + (menuSteps.length > 0 ? '?stats' : laterVisit));
  console.log(`first frame ${reloadMs.toFixed(0)} ms after the reload started`);
  check(await page.evaluate(() => Module.kestrixSetting('WhitePlayer')) === 'Ann',
        'after a reload the stored setting WhitePlayer is "Ann"');
  if (menuSteps.length === 0) {
    const again = await page.evaluate(() => Module.kestrixDump());
    check(/InputInfoText: \(White\) Ann Turn\./.test(again),
          'after a reload the game shows the stored name "Ann"');
  }
  // The phone turned: the canvas and the game follow the new shape.
  await page.setViewport({ width: height, height: width, hasTouch: true, isMobile: true,
                           deviceScaleFactor: 1 });
  const turned = await waitFor(
    page, (w, h) => {
      const canvas = document.getElementById('canvas');
      return canvas.width === w && canvas.height === h && Module.kestrixSquarePoint('e2');
    },
    30000, 'the turned canvas', height, width).then((p) => p.jsonValue(), () => null);
  check(turned !== null && turned[0] > 0 && turned[0] < height && turned[1] > 0 &&
        turned[1] < width, `turned to ${height}x${width}, the canvas follows and e2 is on it`);
  const errors = log.filter((line) => /page error|Aborted|exception/i.test(line));
  check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors[0] : ''));
  if (failures > 0) console.log(log.slice(-40).join('\n'));
  await context.close();
}

// Sound reaches the page's audio output: the showcase plays music and footsteps once touched.
async function checkSound(browser, base) {
  console.log('--- sound');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await page.goto(base + '?scene=Showcase', { waitUntil: 'load', timeout: kLoadTimeoutMs });
  await waitFor(page, () => typeof Module !== 'undefined' && Module.SDL2 && Module.SDL2.audio &&
                            Module.SDL2.audio.scriptProcessorNode, kLoadTimeoutMs, 'the sound device');
  const before = await page.evaluate(() => Module.SDL2.audioContext.state);
  await page.touchscreen.tap(422, 195);
  await page.evaluate(() => {
    const context = Module.SDL2.audioContext;
    const listener = context.createAnalyser();
    listener.fftSize = 2048;
    Module.SDL2.audio.scriptProcessorNode.connect(listener);
    const samples = new Float32Array(listener.fftSize);
    window.kestrixLoudest = 0;
    setInterval(() => {
      listener.getFloatTimeDomainData(samples);
      for (const v of samples) window.kestrixLoudest = Math.max(window.kestrixLoudest, Math.abs(v));
    }, 20);
  });
  const heard = await waitFor(page, () => window.kestrixLoudest > 0.01, 30000, 'sound')
    .then(() => true, () => false);
  const state = await page.evaluate(() => Module.SDL2.audioContext.state);
  const loudest = await page.evaluate(() => window.kestrixLoudest);
  console.log(`sound: audio context ${before} before the first touch, ${state} after it; ` +
              `loudest sample ${loudest.toFixed(3)}`);
  check(state === 'running' && heard, 'music and effects reach the audio output after a touch');
  // The page hidden (a phone switched to another app): the sound pauses and the stored data is
  // copied to the browser's storage; shown again, the sound goes on.
  const seen = (visibility) => page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visibility);
  const copiesBefore = await page.evaluate(() => Module.kestrixStorage.copies);
  await seen('hidden');
  const paused = await waitFor(page, () => Module.SDL2.audioContext.state === 'suspended', 10000,
                               'the paused sound').then(() => true, () => false);
  const stored = await waitFor(page, (n) => Module.kestrixStorage.copies > n, 10000,
                               'the copy to storage', copiesBefore).then(() => true, () => false);
  await seen('visible');
  const resumed = await waitFor(page, () => Module.SDL2.audioContext.state === 'running', 10000,
                                'the sound again').then(() => true, () => false);
  check(paused && stored && resumed,
        'hidden, the page pauses its sound and stores its data; shown, the sound goes on');
  await context.close();
}

// A plain static file server: no isolation headers, no compressed copies.
function startPlainServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory',
                                     webFolder], { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const match = text.match(/port (\d+)/);
      if (match) resolve({ server, base: `http://127.0.0.1:${match[1]}/` });
    });
    server.on('exit', (code) => reject(new Error(`plain server ended (${code})`)));
  });
}

const sceneOf = (dump) => (dump.match(/^scene: (.*)$/m) || [])[1] || '';
const dumpOf = (page) => page.evaluate(() => Module.kestrixDump());
// True once the game's hooks answer (before that the page may still be loading or reloading).
const hooksReady = () => typeof Module === 'object' && typeof Module.kestrixDump === 'function' &&
  Module.calledRun === true;

// Frames keep coming: the page is alive, not stuck on its last picture.
async function stillDrawing(page) {
  const before = await page.evaluate(() => Module.kestrixFrames);
  await waitFrames(page, 5);
  return (await page.evaluate(() => Module.kestrixFrames)) > before;
}

// The menu's start screen is up and answers a tap.
async function menuWorks(page) {
  const up = await waitFor(page, () => typeof Module === 'object' && Module.calledRun === true &&
                                       /^scene: MainMenu$/m.test(Module.kestrixDump()) &&
                                       Module.kestrixControlPoint('AgainstComputer'),
                           30000, 'the main menu').then(() => true, () => false);
  return up && (await stillDrawing(page));
}

async function typeInto(page, name, text) {
  if (!(await tapControl(page, name))) return false;
  const focused = await page.evaluate(() => document.activeElement.tagName);
  check(focused === 'INPUT', `a tap on the text field ${name} focuses an editable element (${focused})`);
  // Whatever the field held is selected and typed over, key by key.
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await waitFrames(page, 5);
  const after = await page.evaluate(() => document.activeElement.tagName);
  check(after !== 'INPUT', `Enter ends the editing of ${name}`);
  return true;
}

async function plainHostVisit(browser) {
  console.log('--- any static host (390x844, no isolation headers)');
  const { server, base } = await startPlainServer();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true,
                             deviceScaleFactor: 1 });
    const log = [];
    page.on('console', (message) => log.push({ kind: message.type(), text: message.text() }));
    page.on('pageerror', (error) => log.push({ kind: 'error', text: 'page error: ' + error.message }));
    await page.evaluateOnNewDocument(() => {
      // Downloads the page offers, as links it clicks.
      window.kestrixDownloads = [];
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () {
        if (this.download) window.kestrixDownloads.push({ name: this.download, href: this.href });
        return click.call(this);
      };
      // The game writes this line when it has drawn its first picture.
      const original = console.log.bind(console);
      console.log = (...args) => {
        if (window.kestrixFirstFrameAt === undefined &&
            /first frame of the scene drawn/.test(args.join(' ')))
          window.kestrixFirstFrameAt = performance.now();
        original(...args);
      };
    });

    // First visit: the service worker takes charge and the page reloads itself once, isolated.
    await page.goto(base, { waitUntil: 'load', timeout: kLoadTimeoutMs });
    const firstStart = Date.now();
    check(await menuWorks(page), 'served without isolation headers, the page reaches the main menu');
    const firstVisitFrame = await page.evaluate(() => window.kestrixFirstFrameAt);
    console.log(`first visit: the main menu ${Date.now() - firstStart} ms after the first load ` +
                '(the service worker installed and the page reloaded once); first frame ' +
                `${firstVisitFrame ? firstVisitFrame.toFixed(0) : '?'} ms after the reload started`);
    check(await page.evaluate(() => window.crossOriginIsolated),
          "the service worker made the page cross-origin isolated");

    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      return link ? (await fetch(link.href)).json() : null;
    });
    check(manifest !== null && manifest.name === 'Kestrix' && manifest.icons.length > 0 &&
          manifest.start_url && manifest.display === 'standalone',
          'the manifest names the game, its icons, start_url and display');
    if (manifest) {
      const icons = await page.evaluate(async (list) => {
        const sizes = [];
        for (const icon of list) {
          const image = new Image();
          image.src = icon.src;
          await image.decode();
          sizes.push(`${image.width}x${image.height}`);
        }
        return sizes;
      }, manifest.icons);
      check(icons.includes('192x192') && icons.includes('512x512'), `the icons load (${icons})`);
    }

    // The custom position panel: a bad FEN is refused, a good one typed key by key starts its game.
    if (await tapControl(page, 'CustomGamePlain') && (await typeInto(page, 'Fen', 'x'))) {
      await tapControl(page, 'StartButton');
      const refused = await waitFor(page, () => /ErrorText: Invalid FEN format\. Try again\./.test(
        Module.kestrixDump()), 10000, 'the FEN error').then(() => true, () => false);
      check(refused && (await stillDrawing(page)),
            '"x" as FEN shows "Invalid FEN format. Try again." and the page keeps drawing');
      const fen = '6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1';
      await typeInto(page, 'Fen', fen);
      const typed = ((await dumpOf(page)).match(/^Fen: (.*)$/m) || [])[1];
      check(typed === fen, `the typed FEN arrives whole ("${typed}")`);
      await tapControl(page, 'StartButton');
      const started = await waitFor(page, (f) => Module.kestrixDump().includes('position: ' + f),
                                    30000, 'the game from the FEN', fen).then(() => true, () => false);
      check(started, 'the game starts from the typed FEN');
      // The back button is the back key: it asks before leaving, and the page stays.
      const address = page.url();
      await page.evaluate(() => history.back());
      const asked = await waitFor(page, () => Module.kestrixControlPoint('LeaveYes'), 10000,
                                  'the leave question').then(() => true, () => false);
      check(asked && page.url() === address, 'the back button asks "Leave the game?" on the page');
      if (asked) await tapControl(page, 'LeaveYes');
      check(await menuWorks(page), 'leaving the game opens the main menu');
    }

    // "Quit game" on the custom panel, then "Reset all & quit": each leaves a working menu.
    if (await tapControl(page, 'CustomGamePlain') && (await tapControl(page, 'ExitButton')))
      check(await menuWorks(page), '"Quit game" leaves a working main menu');
    if (await tapControl(page, 'close')) {
      check(await menuWorks(page), '"Reset all & quit" leaves a working main menu');
      check(await page.evaluate(() => Module.kestrixSetting('WhitePlayer')) === '',
            '"Reset all & quit" wiped the stored settings');
    }

    // A game against the computer by taps, answered; the whole game prints no console error.
    if (await startFromMenu(page)) {
      if (await tapSquare(page, 'e2')) await tapSquare(page, 'e4');
      const answered = await waitFor(
        page, () => /Best move: [a-h][1-8][a-h][1-8]/.test(Module.kestrixDump()) &&
                    /InputInfoText: \(White\) Ann Turn\./.test(Module.kestrixDump()),
        kAnswerTimeoutMs, "the computer's answer").then(() => true, () => false);
      check(answered, 'on the plain host, a game against the computer is played by taps and answered');
      // Save PGN hands the file over as a download, and the text to the clipboard.
      await context.overridePermissions(base, ['clipboard-read', 'clipboard-write',
                                               'clipboard-sanitized-write']);
      if (answered && (await tapControl(page, 'SavePgn'))) {
        const saved = await waitFor(page, () => window.kestrixDownloads.length > 0, 10000,
                                    'the download').then(() => true, () => false);
        const file = saved ? await page.evaluate(async () => {
          const link = window.kestrixDownloads[0];
          return { name: link.name, text: await (await fetch(link.href)).text() };
        }) : null;
        check(file !== null && /\.pgn$/.test(file.name) && /^\[Event /.test(file.text) &&
              /1\. e4 /.test(file.text), `Save PGN downloads the game (${file && file.name})`);
        const copied = await page.evaluate(() => navigator.clipboard.readText()).catch(() => null);
        const line = ((await dumpOf(page)).match(/^SavedPgnText: (.*)$/m) || [])[1] || '';
        check(copied !== null && /^\[Event /.test(copied) && /\(copied\)/.test(line),
              `the clipboard holds the game as the text says ("${line}")`);
      }
    } else {
      check(false, 'a game against the computer started from the menu on the plain host');
    }

    // A lost WebGL context comes back and the scene is drawn again.
    const lost = await page.evaluate(() => {
      const gl = Module.canvas.getContext('webgl2');
      const extension = gl && gl.getExtension('WEBGL_lose_context');
      if (!extension) return false;
      window.kestrixLoseContext = extension;
      extension.loseContext();
      return true;
    });
    if (check(lost, 'the context can be lost (WEBGL_lose_context)')) {
      await new Promise((done) => setTimeout(done, 300));
      await page.evaluate(() => window.kestrixLoseContext.restoreContext());
      const rebuilt = await waitFor(page, () => Module.kestrixFrames > 0 &&
                                                !Module.canvas.getContext('webgl2').isContextLost(),
                                    10000, 'the restored context').then(() => true, () => false);
      await waitFrames(page, 20);
      const png = await page.screenshot({ path: path.join(shotFolder, 'kestrix-context-restored.png') });
      const variety = await pictureVariety(page, png);
      check(rebuilt && log.some((l) => /renderer and UI made anew/.test(l.text)) &&
            variety.colours > 20 && variety.otherShare > 0.2,
            `after a lost context the scene is drawn again (${variety.colours} colours)`);
    }
    const errors = log.filter((l) => l.kind === 'error');
    check(errors.length === 0, 'no console.error during the visit' +
          (errors.length ? ': ' + errors.slice(0, 3).map((l) => l.text).join(' | ') : ''));
    const counts = {};
    for (const l of log) counts[l.kind] = (counts[l.kind] || 0) + 1;
    console.log('console lines by kind: ' + JSON.stringify(counts));
    if (failures > 0 || process.env.KESTRIX_WEB_LOG) console.log(log.slice(-40).map((l) => `[${l.kind}] ${l.text}`).join('\n'));

    // A second visit without a network: everything comes from the service worker's cache.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    const offlineStart = Date.now();
    await page.goto(base, { waitUntil: 'load', timeout: kLoadTimeoutMs });
    const offlineMenu = await menuWorks(page);
    const offlineMs = Date.now() - offlineStart;
    check(offlineMenu, 'a second visit with the network off reaches the main menu');
    const firstFrame = await page.evaluate(() => window.kestrixFirstFrameAt);
    console.log(`second visit offline: first frame ${firstFrame ? firstFrame.toFixed(0) : '?'} ms, ` +
                `main menu ${offlineMs} ms after the navigation started`);
    await page.setOfflineMode(false);

    // A browser that lacks what the game needs is told so in words, and the game is not started.
    const old = await context.newPage();
    await old.evaluateOnNewDocument(() => {
      WebAssembly.validate = () => false;
    });
    await old.goto(base, { waitUntil: 'load', timeout: kLoadTimeoutMs });
    const told = await waitFor(old, () => /cannot run Kestrix.*Chrome/s.test(
      document.getElementById('status').textContent), 10000, 'the explanation').then(() => true,
                                                                                     () => false);
    check(told && !(await old.evaluate(() => Module.calledRun === true)),
          'a browser without WebAssembly exceptions is told in words which browsers work');
  } finally {
    await context.close();
    server.kill();
  }
}

const { server, base } = await startServer();
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--headless=new',
              '--no-first-run', '--disable-background-networking', '--disable-component-update',
              '--disable-sync', '--autoplay-policy=user-gesture-required'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
let browser;
try {
  browser = await puppeteer.launch({ executablePath: process.env.KESTRIX_CHROMIUM || '/usr/bin/chromium',
                                     headless: true, args });
  // KESTRIX_WEB_ONLY=plain runs the static-host visit alone (while working on it).
  const only = process.env.KESTRIX_WEB_ONLY || '';
  try {
    if (!only) await checkSound(browser, base);
  } catch (e) {
    check(false, `sound: ${e.message}`);
  }
  for (const [width, height] of only ? [] : [[390, 844], [844, 390]]) {
    try {
      await runViewport(browser, base, width, height);
    } catch (e) {
      check(false, `${width}x${height}: ${e.message}`);
    }
  }
  try {
    await plainHostVisit(browser);
  } catch (e) {
    check(false, `plain host: ${e.message}`);
  }
} finally {
  if (browser) await browser.close();
  server.kill();
}
console.log(failures === 0 ? 'browser test passed' : `browser test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
