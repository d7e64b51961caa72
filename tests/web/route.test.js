// The whole route in Chromium by real touch events, at a phone's and a tablet's viewport: the
// title's Play, every station, a trip to the mini-games, the photo (offered as a download), the
// eating table and back to the title, whose album then holds the cake. The scenes come in the
// route's order, every screenshot shows a station, and the downloaded photo decodes as a JPEG of
// the cake.
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const { ROOT, BUILD, open, waitForGame } = require('./browser');
const { Driver } = require('./driver');
const { serve } = require('./server');
const { pictureStats } = require('./pictures');

const E2E = path.join(ROOT, 'tests', 'e2e');
// A tall phone (19.5:9, where the stations' layouts stretch most) at two device pixels to the CSS
// pixel, and a tablet at one: Chromium draws WebGL in software here, and a tablet's 1640x2360
// pixels would hold the game below 60 frames a second. The phone's back keys are the browser's
// back, the tablet's its keyboard's Escape and Backspace.
const VIEWPORTS = {
  phone: { viewport: { width: 390, height: 844 }, scale: 2, backKeys: ['history'] },
  tablet: { viewport: { width: 820, height: 1180 }, scale: 1, backKeys: ['Escape', 'Backspace'] },
};

// The route's script and scenes, as tests/e2e/route_check.py plays them in the program, for the
// design height of this screen.
function route(designHeight) {
  const code = 'import json, sys, route_check as r\n' +
    'print(json.dumps({"script": r.script(float(sys.argv[1])), "scenes": r.SCENES}))';
  const out = execFileSync('/usr/bin/python3', ['-c', code, String(designHeight / 960)], { cwd: E2E, encoding: 'utf8' });
  return JSON.parse(out);
}

for (const [name, { viewport, scale, backKeys }] of Object.entries(VIEWPORTS)) {
  test(`the whole route by touch on a ${name} (${viewport.width}x${viewport.height})`, { timeout: 600000 }, async () => {
    const server = await serve(BUILD);
    const browser = await open(viewport, [], scale);
    const out = fs.mkdtempSync(path.join(os.tmpdir(), `cakeshop-web-route-${name}-`));
    try {
      const downloads = [];
      browser.page.on('download', (download) => downloads.push(download));
      await browser.page.goto(server.url + '?test');
      await waitForGame(browser.page);
      const [, designHeight] = await browser.page.evaluate(() => window.cakeshopTest.designSize());
      const { script, scenes } = route(designHeight);
      const driver = new Driver(browser.page, out, backKeys);
      await driver.start();
      await driver.play(script.replace(/\{out\}/g, out));

      // Back on the title, the album holds the cake of the photo.
      await driver.play('wait-scene 0 10\nwait 1\ntap-node Button_Album\nwait 0.5');
      const trace = (await browser.page.evaluate(() => window.cakeshopTest.trace()))
        .split('\n').filter(Boolean).map((line) => JSON.parse(line));
      const seen = trace.filter((e) => e.event === 'scene').map((e) => e.current);
      assert.deepStrictEqual(seen, scenes, 'the scenes in the route\'s order');
      assert.ok(trace.some((e) => e.event === 'minigame' && e.op === 'push'), 'the mini-game area was visited');
      assert.ok(trace.some((e) => e.event === 'touch' && e.phase === 'moved'), 'the drags reached the game as touches');
      assert.ok(trace.some((e) => e.event === 'log' && e.text === 'the album opens with 1 cakes'), 'the album holds the cake');

      assert.ok(driver.shots.length >= 15, `screenshots taken (${driver.shots.length})`);
      for (const shot of driver.shots) {
        const stats = await pictureStats(browser.page, fs.readFileSync(shot), 'image/png');
        assert.ok(stats.spread > 12 && stats.brightness > 40, `${path.basename(shot)} shows the station (${JSON.stringify(stats)})`);
      }

      assert.ok(downloads.length >= 1, 'the photo was offered as a download');
      const photo = downloads[0];
      assert.match(photo.suggestedFilename(), /^cake-\d{4}\.jpg$/, 'named like the desktop\'s photo');
      const bytes = fs.readFileSync(await photo.path());
      assert.deepStrictEqual([...bytes.subarray(0, 3)], [0xff, 0xd8, 0xff], 'a JPEG file');
      const stats = await pictureStats(browser.page, bytes, 'image/jpeg');
      // The photo is as wide as the screen shows the game: 640 design units, more on a wider screen.
      assert.ok(stats.width >= 640 && stats.width <= 720, `the photo decodes at the game's width (${stats.width})`);
      assert.ok(stats.spread > 12, `the photo shows the cake (${JSON.stringify(stats)})`);
    } catch (e) {
      const last = await browser.page.evaluate(() => window.cakeshopTest.trace()).catch(() => '');
      e.message += `\npage log:\n${browser.log.slice(-30).join('\n')}\nlast trace lines:\n` +
        `${last.split('\n').slice(-15).join('\n')}\nscreenshots in ${out}`;
      throw e;
    } finally {
      await browser.close();
      await server.close();
    }
    fs.rmSync(out, { recursive: true, force: true });
  });
}
