// Frame intervals of the browser build, for the notes (a measurement, not a test): the plain and
// the animated scene at 390x844 on a screen of pixel ratio 3, drawn at the full ratio and at the
// page's cap, in one run. Run after scripts/web.sh --build:
//   node tests/web/measure.mjs build/web [SECONDS]
import { spawn } from 'node:child_process';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webFolder = process.argv[2] || 'build/web';
const seconds = Number(process.argv[3] || 4);
const here = path.dirname(new URL(import.meta.url).pathname);
const server = spawn('python3', [path.join(here, '..', '..', 'scripts', 'web', 'serve.py'),
                                 webFolder, '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve) => {
  server.stdout.setEncoding('utf8');
  server.stdout.on('data', (t) => { const m = t.match(/http:\/\/127\.0\.0\.1:\d+\//); if (m) resolve(m[0]); });
});
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--headless=new', '--no-sandbox'];
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
try {
  for (const scene of ['PvsP', 'PvsPFinalAnim']) {
    for (const ratio of [3, 2]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
      await page.goto(`${base}?scene=${scene}&set=WhiteChoice=Human&set=BlackChoice=Human&max-pixel-ratio=${ratio}`);
      await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun &&
                                        /Turn\./.test(Module.kestrixDump()), { timeout: 120000 });
      await new Promise((done) => setTimeout(done, 2000));  // content made, shaders compiled
      const result = await page.evaluate((s) => new Promise((done) => {
        const gaps = [];
        let last = performance.now();
        const end = last + s * 1000;
        const step = (now) => {
          gaps.push(now - last);
          last = now;
          if (now < end) requestAnimationFrame(step);
          else done({ gaps, canvas: `${Module.canvas.width}x${Module.canvas.height}` });
        };
        requestAnimationFrame(step);
      }), seconds);
      const sorted = result.gaps.slice(1).sort((a, b) => a - b);
      const mean = sorted.reduce((a, b) => a + b, 0) / sorted.length;
      console.log(`${scene.padEnd(14)} ratio ${ratio}: canvas ${result.canvas}, ${sorted.length} frames, ` +
                  `mean ${mean.toFixed(1)} ms, median ${sorted[sorted.length >> 1].toFixed(1)} ms`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  server.kill();
}
