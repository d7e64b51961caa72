// Debian's Chromium, headless, driven through playwright-core: never a browser download. The
// flags keep it off the network it would otherwise call (refused here), and each context starts
// from an empty profile.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const BUILD = path.join(ROOT, 'build', 'web');

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (e) {
      // next name
    }
  }
  throw new Error('no chromium on PATH: scripts/setup installs it');
}

const FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];

// A persistent context on a new empty profile; viewport {width, height}, touch on.
async function open(viewport, extraFlags = [], scale = 2) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cakeshop-chromium-'));
  const args = FLAGS.concat(extraFlags);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args, viewport, hasTouch: true, isMobile: true,
    deviceScaleFactor: scale, acceptDownloads: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const log = [];
  // SwiftShader's notes on its own speed and Chromium's on SDL's audio node say nothing of the game.
  const noise = /GL Driver Message|ScriptProcessorNode/;
  page.on('console', (message) => noise.test(message.text()) || log.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => log.push(`pageerror: ${error.message}`));
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, log, close };
}

// Waits for the game's first drawn frame; the milliseconds since navigation.
async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.cakeshopTest && window.cakeshopTest.shownAt, null, { timeout });
  return page.evaluate(() => window.cakeshopTest.shownAt);
}

module.exports = { BUILD, ROOT, open, waitForGame };
