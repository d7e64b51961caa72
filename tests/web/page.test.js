// The page around the game: settings kept over a reload, the stations' content fetched after the
// title and waited for, a start without the network after one visit, an offline copy that keeps
// no damaged file, and clear messages where the game cannot start (a damaged content package, no
// WebGL).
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

// The title's Play on the page.
async function play(page) {
  const [, designHeight] = await page.evaluate(() => window.cakeshopTest.designSize());
  return `tap 320 ${(360 * designHeight) / 960}`;
}

test('the second loading screen waits for the stations\' content, fetched after the title', { timeout: 120000 }, async () => {
  await withPage([], async (browser, server) => {
    const { page } = browser;
    server.held.add('content-later.data');
    await page.goto(server.url + '?test');
    await waitForGame(page);
    const driver = new Driver(page, '');
    await driver.start();
    await driver.play(`wait-scene 0 10\nwait 1.2\n${await play(page)}\nwait-scene 1 3\nwait 4`);
    assert.strictEqual(await page.evaluate(() => window.cakeshopTest.scene()), 1, 'the full bar waits in scene 1');
    assert.ok(server.requests.includes('content-later.data'), 'the rest was asked for after the title');
    server.release();
    await driver.play('wait-scene 2 10\nwait 1');
    assert.ok(await page.evaluate(() => window.cakeshopTest.contentComplete()), 'the rest arrived');
    const missing = browser.log.filter((line) => /not found|cannot|missing/i.test(line));
    assert.deepStrictEqual(missing, [], 'no picture or sound was missing');
  });
});

test('after one visit the game starts without the network', { timeout: 120000 }, async () => {
  await withPage([], async ({ page, context }, server) => {
    await page.goto(server.url + '?test');
    await waitForGame(page);
    // The offline copy is whole once the worker is active.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async () => {
      const [name] = await caches.keys();
      return (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname.slice(1));
    });
    for (const part of ['content.data', 'content-later.data', 'cakeshop.wasm', '']) {
      assert.ok(kept.includes(part), `the offline copy holds "${part}" (${kept})`);
    }
    await context.setOffline(true);
    await server.close();
    await page.reload();
    await waitForGame(page);
    assert.ok(await page.evaluate(() => window.cakeshopTest.scene()) >= 0, 'the game runs offline');
  });
});

test('the offline worker keeps no damaged file, and the copy kept before stays', { timeout: 120000 }, async () => {
  await withPage([], async ({ page, context }, server) => {
    server.damagedForWorker.add('cakeshop.wasm');
    await page.goto(server.url + '?test');
    await waitForGame(page);
    // A copy an earlier build left, which a failed install must leave alone.
    await page.evaluate(async () => (await caches.open('cakeshop-0123456789abcdef')).put('kept', new Response('old')));
    await page.waitForFunction(() => window.cakeshopTest.offlineCopy, null, { timeout: 30000 });
    const state = await page.evaluate(() => window.cakeshopTest.offlineCopy);
    assert.strictEqual(state, 'redundant', 'a damaged program fails the install');
    assert.deepStrictEqual(await page.evaluate(() => caches.keys()), ['cakeshop-0123456789abcdef'], 'only the old copy is kept');
    assert.ok(await page.evaluate(() => window.cakeshopTest.scene()) >= 0, 'the game plays on');

    // Whole again: the next start keeps its copy and starts without the network.
    server.damagedForWorker.clear();
    await page.reload();
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await server.close();
    await page.reload();
    await waitForGame(page);
  });
});

test('Escape and Backspace are the back key, but Backspace in a text field', { timeout: 120000 }, async () => {
  await withPage([], async ({ page }, server) => {
    await page.goto(server.url + '?test');
    await waitForGame(page);
    const driver = new Driver(page, '');
    await driver.start();
    const asked = () => page.evaluate(() => !!window.cakeshopTest.node('HostExitYes'));
    await driver.play('wait-scene 0 10\nwait 1');
    for (const key of ['Escape', 'Backspace']) {
      await page.keyboard.press(key);
      await driver.play('wait 0.5');
      assert.ok(await asked(), `${key} on the title asks whether to leave`);
      await driver.play('tap-node HostExitNo\nwait 0.5');
      assert.ok(!(await asked()), 'the cross keeps the game');
    }
    await page.evaluate(() => document.body.appendChild(document.createElement('input')).focus());
    await page.keyboard.press('Backspace');
    await driver.play('wait 0.5');
    assert.ok(!(await asked()), 'Backspace in a text field is the field\'s');
  });
});

test('the grown-ups corner by touch: the door, its numbers, the page, a slider, the empty album', { timeout: 120000 }, async () => {
  await withPage([], async ({ page }, server) => {
    await page.goto(server.url + '?test');
    await waitForGame(page);
    const driver = new Driver(page, '');
    await driver.start();
    await driver.play('wait-scene 0 10\nwait 1.2\ntap-node Button_ForParent\nwait 0.5');
    const logs = async (tag) => (await trace(page)).filter((e) => e.event === 'log' && e.tag === tag).map((e) => e.text);
    const asked = (await logs('ParentsGate')).map((t) => t.match(/the gate asks for (\d) (\d) (\d)/)).find(Boolean);
    assert.ok(asked, 'the gate says in its log which numbers it asks for');
    await driver.play(asked.slice(1).map((digit) => `tap-node ParentsGate/Key_${digit}`).join('\n') + '\nwait 0.5');
    assert.ok(await page.evaluate(() => window.cakeshopTest.node('GrownUpsPage/Button_Close')), 'the grown-ups page opened');
    const heard = (await trace(page)).length;
    await driver.play('drag-node GrownUpsPage/Slider_Music 200 0 0.3\ntap-node GrownUpsPage/Button_Close\nwait 0.5');
    const music = (await trace(page)).slice(heard).filter((e) => e.event === 'music' && e.op === 'volume').map((e) => e.volume);
    assert.ok(music.length > 5 && music[music.length - 1] < 0.3, `the music follows the slider: ${music.slice(-4)}`);
    await driver.play('tap-node Button_Album\nwait 0.5');
    assert.ok((await logs('AlbumWindow')).includes('the album opens with 0 cakes'), 'a new album is empty');
    await driver.play('tap-node AlbumWindow/Button_Close\nwait 0.5');
    assert.ok(await page.evaluate(() => window.cakeshopTest.node('Button_Album')), 'the title is back');
  });
});

test('a damaged content package or program says so on the page', { timeout: 120000 }, async () => {
  const damaged = [['content.data', /pictures and sounds \(content\.data\).*damaged/],
                   ['content-later.data', /pictures and sounds \(content-later\.data\).*damaged/],
                   ['cakeshop.wasm', /program.*damaged/]];
  for (const [file, words] of damaged) {
    await withPage([], async ({ page }, server) => {
      server.damaged.add(file);
      await page.goto(server.url + '?test');
      assert.match(await message(page), words, `${file} damaged`);
    });
  }
  for (const file of ['content.data', 'content-later.data']) {
    await withPage([], async ({ page }, server) => {
      server.missing.add(file);
      await page.goto(server.url + '?test');
      assert.match(await message(page), new RegExp(`${file.replace('.', '\\.')} is missing`), `${file} missing`);
    });
  }
});

test('a browser without WebGL says so on the page', { timeout: 60000 }, async () => {
  await withPage(['--disable-3d-apis'], async ({ page }, server) => {
    await page.goto(server.url + '?test');
    assert.match(await message(page), /no WebGL/);
  });
});
