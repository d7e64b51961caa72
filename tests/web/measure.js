// Measures the web build in headless Chromium: frames a second at 540x960 on the title, in the
// ingredient station and in decoration with a piece being dragged; game time against real time
// over a minute; the game's CPU per frame (p95, from the --stats trace); the time to the title
// after navigation on a first and a later visit; the wasm's size, what the page transferred
// before the title and when the rest of the content was in. Run it as
// `taskset -c 0,1 node tests/web/measure.js` for two cores.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { BUILD, ROOT, open, waitForGame } = require('./browser');
const { Driver } = require('./driver');
const { serve } = require('./server');

const VIEWPORT = { width: 540, height: 960 };

// Animation frames and game steps a second over the next `seconds`.
async function rate(page, seconds) {
  return page.evaluate((s) => new Promise((resolve) => {
    const frames0 = window.cakeshopTest.frames();
    const start = performance.now();
    let animationFrames = 0;
    const tick = () => {
      ++animationFrames;
      const elapsed = (performance.now() - start) / 1000;
      if (elapsed < s) return requestAnimationFrame(tick);
      resolve({ seconds: elapsed, fps: animationFrames / elapsed,
                gameStepsPerSecond: (window.cakeshopTest.frames() - frames0) / elapsed });
    };
    requestAnimationFrame(tick);
  }), seconds);
}

async function cpuP95(page, fromFrame) {
  const events = (await page.evaluate(() => window.cakeshopTest.trace())).split('\n').filter(Boolean)
    .map((l) => JSON.parse(l)).filter((e) => e.event === 'stats' && e.frame > fromFrame);
  return events.length ? Math.max(...events.map((e) => e.cpuMsP95)) : null;
}

function routeScript(designHeight) {
  return execFileSync('/usr/bin/python3', ['-c', 'import sys, route_check as r; print(r.script(float(sys.argv[1])))',
                                           String(designHeight / 960)], { cwd: path.join(ROOT, 'tests', 'e2e'), encoding: 'utf8' });
}

async function main() {
  const figures = { wasmBytes: fs.statSync(path.join(BUILD, 'cakeshop.wasm')).size };
  const server = await serve(BUILD);
  const browser = await open(VIEWPORT, [], 1);
  const { page } = browser;
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'cakeshop-measure-'));
  try {
    await page.goto(server.url + '?test&stats');
    figures.titleMsFirstVisit = await waitForGame(page);
    // What the page asked for before its title showed (the later content is asked for after it).
    figures.bytesBeforeTitle = await page.evaluate(() => performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource')).filter((e) => e.startTime < window.cakeshopTest.shownAt)
      .reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0));
    await page.waitForFunction(() => window.cakeshopTest.contentComplete(), null, { timeout: 60000 });
    figures.contentCompleteMsFirstVisit = await page.evaluate(() => window.cakeshopTest.completeAt);
    figures.bytesFirstVisit = server.sent;
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    figures.titleMsLaterVisit = await waitForGame(page);

    const driver = new Driver(page, out);
    await driver.start();
    await driver.play('wait-scene 0 10\nwait 1.5');
    let frame = await driver.frames();
    figures.title = await rate(page, 5);
    figures.title.cpuMsP95 = await cpuP95(page, frame);
    const minute = await rate(page, 60);
    figures.gameTimeOverRealTime = minute.gameStepsPerSecond / 60;

    const [, designHeight] = await page.evaluate(() => window.cakeshopTest.designSize());
    const lines = routeScript(designHeight).split('\n');
    const upTo = (name) => lines.findIndex((l) => l.includes(name));
    const scene3 = upTo('select_material_start.png');
    await driver.play(lines.slice(0, scene3 + 1).join('\n').replace(/\{out\}/g, out));
    frame = await driver.frames();
    figures.scene3 = await rate(page, 5);
    figures.scene3.cpuMsP95 = await cpuP95(page, frame);

    // On to the decoration, and a piece dragged about while it is measured.
    const decoration = upTo('decoration_start.png');
    await driver.play(lines.slice(scene3 + 1, decoration + 1).join('\n').replace(/\{out\}/g, out));
    const from = await driver.pagePoint(320, 500);
    await driver.touch('touchStart', from);
    frame = await driver.frames();
    const measuring = rate(page, 5);
    for (let i = 0; i < 280; ++i) {
      await new Promise((r) => setTimeout(r, 16));
      driver.touch('touchMove', [from[0] + 80 * Math.sin(i / 20), from[1] + 40 * Math.cos(i / 20)]);
    }
    figures.decorationDrag = await measuring;
    await driver.touch('touchEnd', from);
    figures.decorationDrag.cpuMsP95 = await cpuP95(page, frame);
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(JSON.stringify(figures, null, 1));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
