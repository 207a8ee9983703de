// A thumb's sizes, read from the page: the game's own layout report (Module.kestrixLayout(), CSS
// pixels) lists every visible control with its rect and text size, the narrowest board square,
// and the faults the game finds against the limits (every control a person presses 44 tall,
// text 12, a game's squares 40 wide, nothing cut by the screen or its safe-area insets, nothing
// over another control). checkLayout throws on any of them, naming the view.
//
//   import { checkLayout } from './layout-check.mjs';
//   const report = await checkLayout(page, 'game 390x844');
//
// The page's figures are checked here too, so a report that lists a control too small without
// calling it a fault (an older build) fails as well.

export const kLimits = { minControlHeight: 44, minFontPx: 12, minSquare: 40 };
const kGameScenes = ['PvsP', 'PvsPFinalAnim', 'BvsBFinalAnim', 'Game', 'Practices', 'PvsPAnim'];

// The faults of a report by the limits, as lines.
export function layoutFaults(report, limits = kLimits) {
  const faults = [...(report.faults || [])];
  const slack = 0.5;
  for (const c of report.controls || []) {
    const where = `${c.kind} "${c.name}" [${Math.round(c.x)},${Math.round(c.y)} ` +
                  `${Math.round(c.width)}x${Math.round(c.height)}]`;
    if (c.interactive && c.height + slack < limits.minControlHeight) {
      faults.push(`${where} is lower than ${limits.minControlHeight}`);
    }
    if (c.fontPx > 0 && c.fontPx + 0.05 < limits.minFontPx) {
      faults.push(`${where} has text of ${c.fontPx.toFixed(1)} px`);
    }
  }
  if (kGameScenes.includes(report.scene) && !(report.smallestSquare + 0.05 >= limits.minSquare)) {
    faults.push(`the narrowest board square is ${Number(report.smallestSquare).toFixed(1)} wide`);
  }
  // The game's own lines and ours may say the same; each once.
  return [...new Set(faults)];
}

export async function checkLayout(page, label, limits = kLimits) {
  const report = await page.evaluate(() => {
    if (typeof Module === 'undefined' || typeof Module.kestrixLayout !== 'function') {
      return null;
    }
    const answer = Module.kestrixLayout();
    return typeof answer === 'string' ? JSON.parse(answer) : answer;
  });
  if (!report || !Array.isArray(report.controls)) {
    throw new Error(`${label}: the page has no layout report (Module.kestrixLayout)`);
  }
  const faults = layoutFaults(report, limits);
  if (faults.length > 0) {
    throw new Error(`${label} (${report.scene}, ${report.width}x${report.height}): ` +
                    `${faults.length} layout fault(s):\n  ${faults.join('\n  ')}`);
  }
  return report;
}
