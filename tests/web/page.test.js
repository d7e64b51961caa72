// The page around the game: settings kept over a reload, a start without the network after one
// visit, and clear messages where the game cannot start (a damaged content package, no WebGL).
'use strict';
const assert = require('assert');
const test = require('node:test');
const { BUILD, open, waitForGame } = require('./browser');
const { Driver } = require('./driver');
const { serve } = require('./server');

const PHONE = { width: 360, height: 640 };

async function withPage(flags, body) {
  const server = await serve(BUILD);
  const browser = await open(PHONE, flags, 1);
  try {
    await body(browser, server);
  } catch (e) {
    e.message += `\npage log:\n${browser.log.slice(-20).join('\n')}`;
    throw e;
  } finally {
    await browser.close();
    await server.close();
  }
}

async function trace(page) {
  return (await page.evaluate(() => window.cakeshopTest.trace())).split('\n').filter(Boolean).map((l) => JSON.parse(l));
}

async function message(page) {
  await page.waitForFunction(() => document.getElementById('cover').classList.contains('error'), null, { timeout: 30000 });
  return page.evaluate(() => document.getElementById('message').textContent);
}

test('the sound switched off on the title stays off after a reload', { timeout: 120000 }, async () => {
  await withPage([], async ({ page }, server) => {
    await page.goto(server.url + '?test');
    await waitForGame(page);
    assert.strictEqual(await page.evaluate(() => window.cakeshopTest.storage()), 'kept', 'the browser keeps the data folder');
    const driver = new Driver(page, '');
    await driver.start();
    await driver.play('wait-scene 0 10\nwait 1.2\ntap-node Button_Sound_On\nwait 0.5');
    assert.ok((await trace(page)).some((e) => e.event === 'music' && e.op === 'play'), 'the title music played first');
    await page.evaluate(() => window.cakeshopTest.persisted());

    await page.reload();
    await waitForGame(page);
    await driver.start();
    await driver.play('wait-scene 0 10\nwait 1.5');
    const plays = (await trace(page)).filter((e) => (e.event === 'music' || e.event === 'sound') && e.op === 'play');
    assert.deepStrictEqual(plays, [], 'nothing plays after the reload');
    assert.ok(await page.evaluate(() => window.cakeshopTest.node('Button_Sound_Off')), 'the speaker shows the sound off');
  });
});

test('after one visit the game starts without the network', { timeout: 120000 }, async () => {
  await withPage([], async ({ page, context }, server) => {
    await page.goto(server.url + '?test');
    await waitForGame(page);
    // The offline copy is whole once the worker is active.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await server.close();
    await page.reload();
    await waitForGame(page);
    assert.ok(await page.evaluate(() => window.cakeshopTest.scene()) >= 0, 'the game runs offline');
  });
});

test('a damaged content package or program says so on the page', { timeout: 120000 }, async () => {
  for (const [file, words] of [['content.data', /pictures and sounds.*damaged/], ['cakeshop.wasm', /program.*damaged/]]) {
    await withPage([], async ({ page }, server) => {
      server.damaged.add(file);
      await page.goto(server.url + '?test');
      assert.match(await message(page), words, `${file} damaged`);
    });
  }
  await withPage([], async ({ page }, server) => {
    server.missing.add('content.data');
    await page.goto(server.url + '?test');
    assert.match(await message(page), /content\.data is missing/, 'content.data missing');
  });
});

test('a browser without WebGL says so on the page', { timeout: 60000 }, async () => {
  await withPage(['--disable-3d-apis'], async ({ page }, server) => {
    await page.goto(server.url + '?test');
    assert.match(await message(page), /no WebGL/);
  });
});
