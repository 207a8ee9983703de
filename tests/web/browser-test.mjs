// The browser build as a phone user meets it, in Debian's headless Chromium: the page is opened
// upright (390x844) and sideways (844x390); the first picture must show the board; a game against
// the computer is played with taps (e2, then e4), the computer must answer and a tap on Undo take
// both moves back; the page is reloaded and the names stored on the first visit must come back
// from the browser's storage, and the phone turned, the canvas must follow. Before that, the showcase must be heard once the page is touched.
// Usage: node browser-test.mjs WEB_FOLDER [SCREENSHOT_FOLDER]
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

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
  if (menuSteps.length > 0)
    check(await startFromMenu(page), `a game started from the menu by taps (${menuSteps.join(', ')})`);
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
  await context.close();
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
  try {
    await checkSound(browser, base);
  } catch (e) {
    check(false, `sound: ${e.message}`);
  }
  for (const [width, height] of [[390, 844], [844, 390]]) {
    try {
      await runViewport(browser, base, width, height);
    } catch (e) {
      check(false, `${width}x${height}: ${e.message}`);
    }
  }
} finally {
  if (browser) await browser.close();
  server.kill();
}
console.log(failures === 0 ? 'browser test passed' : `browser test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
