// Plays a host script (docs/host-program.md) through the page by real touch events, as the
// headless host's script player does in the program: design coordinates and node names become
// page positions the page reports in test mode; waits count the game's own frames. The script's
// back keys are, in turn, the ones given: "history" (the browser's back) or a key to press.
'use strict';
const path = require('path');

const FRAME_SECONDS = 1 / 60;
const DEFAULT_DRAG_SECONDS = 0.5;

class Driver {
  constructor(page, outDir, backKeys = ['history']) {
    this.page = page;
    this.outDir = outDir;
    this.backKeys = backKeys;
    this.backs = 0;
    this.shots = [];
    this.fingers = new Map();
  }

  async start() {
    this.cdp = await this.page.context().newCDPSession(this.page);
  }

  test(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  frames() {
    return this.test(() => window.cakeshopTest.frames());
  }

  // Waits for count more frames of game time, in one round trip to the page.
  // Waits for count more frames of game time, in one round trip to the page; fails when the game
  // stops stepping for seconds (stopped, or stuck).
  async waitFrames(count) {
    const stuck = await this.page.evaluate((n) => new Promise((resolve) => {
      const until = window.cakeshopTest.frames() + n;
      let last = window.cakeshopTest.frames();
      let lastMoved = performance.now();
      const poll = () => {
        const now = window.cakeshopTest.frames();
        if (now >= until) return resolve(null);
        if (now !== last) {
          last = now;
          lastMoved = performance.now();
        } else if (performance.now() - lastMoved > 10000) {
          return resolve(`the game has not stepped for 10 s (frame ${now})`);
        }
        requestAnimationFrame(poll);
      };
      poll();
    }), count);
    if (stuck) throw new Error(stuck);
  }

  async pagePoint(x, y) {
    return this.test(([px, py]) => window.cakeshopTest.design(px, py), [x, y]);
  }

  async nodePoint(name) {
    const at = await this.test((n) => window.cakeshopTest.node(n), name);
    if (!at) throw new Error(`no visible node ${name}`);
    return at;
  }

  // A change of one finger, sent with every finger still down as the browser's touch event.
  touch(type, [x, y], finger = 0) {
    if (type === 'touchEnd') {
      this.fingers.delete(finger);
    } else {
      this.fingers.set(finger, { x, y, id: finger + 1, radiusX: 4, radiusY: 4, force: 1 });
    }
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [...this.fingers.values()] });
  }

  // Down, one move a frame's time (1/60 s of real time: the game keeps to real time), up after
  // the last: the script player's gesture. Round trips to the page would each cost frames.
  async gesture(from, to, seconds) {
    await this.waitFrames(1);
    await this.touch('touchStart', from);
    const steps = seconds > 0 ? Math.max(1, Math.round(seconds / FRAME_SECONDS)) : 1;
    const began = performance.now();
    const moves = [];
    for (let step = 1; step <= steps; ++step) {
      const due = began + step * FRAME_SECONDS * 1000;
      await new Promise((resolve) => setTimeout(resolve, Math.max(0, due - performance.now())));
      if (seconds > 0) {
        const t = step / steps;
        // Not awaited: the browser answers a touch after the frame that handled it; CDP keeps the order.
        moves.push(this.touch('touchMove', [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]));
      }
    }
    await Promise.all(moves);
    await this.touch('touchEnd', to);
    await this.waitFrames(1);
  }

  async waitScene(scene, seconds) {
    await this.page.waitForFunction((s) => window.cakeshopTest.scene() === s, scene,
                                    { timeout: Math.max(20000, seconds * 4000), polling: 20 });
  }

  async line(text) {
    const words = text.replace(/(^|\s)#(?![0-9]).*$/, '').trim().split(/\s+/).filter(Boolean);
    if (words.length === 0) return;
    const [verb, ...rest] = words;
    const number = (i) => Number(rest[i]);
    switch (verb) {
      case 'wait': return this.waitFrames(Math.round(number(0) / FRAME_SECONDS));
      case 'frames': return this.waitFrames(number(0));
      case 'tap': { const at = await this.pagePoint(number(0), number(1)); return this.gesture(at, at, 0); }
      case 'tap-node': { const at = await this.nodePoint(rest[0]); return this.gesture(at, at, 0); }
      case 'drag': { // drag X Y [to] X2 Y2 [SECONDS]
        const at = rest.filter((word) => word !== 'to').map(Number);
        const from = await this.pagePoint(at[0], at[1]);
        const to = await this.pagePoint(at[2], at[3]);
        return this.gesture(from, to, at.length > 4 ? at[4] : DEFAULT_DRAG_SECONDS);
      }
      case 'drag-node': { // drag-node NODE X Y [SECONDS] or drag-node NODE to NODE2 [SECONDS]
        const from = await this.nodePoint(rest[0]);
        let to;
        if (rest[1] === 'to') {
          to = await this.test((n) => window.cakeshopTest.node(n, true), rest[2]);
          if (!to) throw new Error(`no node ${rest[2]}`);
        } else {
          to = await this.pagePoint(number(1), number(2));
        }
        return this.gesture(from, to, rest.length > 3 ? number(3) : DEFAULT_DRAG_SECONDS);
      }
      case 'down':
      case 'move':
      case 'up': { // in the same frame as what follows, as the script player plays them
        const type = verb === 'down' ? 'touchStart' : verb === 'move' ? 'touchMove' : 'touchEnd';
        return this.touch(type, await this.pagePoint(number(0), number(1)), rest.length > 2 ? number(2) : 0);
      }
      case 'key': return this.back().then(() => this.waitFrames(2));
      case 'wait-scene': return this.waitScene(number(0), rest.length > 1 ? number(1) : 60);
      case 'shot': {
        const file = path.join(this.outDir, path.basename(rest[0]));
        await this.page.screenshot({ path: file });
        this.shots.push(file);
        return undefined;
      }
      default: throw new Error(`the web driver does not play "${text}"`);
    }
  }

  back() {
    const key = this.backKeys[this.backs++ % this.backKeys.length];
    return key === 'history' ? this.test(() => history.back()) : this.page.keyboard.press(key);
  }

  async play(script) {
    const lines = script.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      try {
        await this.line(lines[i]);
      } catch (e) {
        throw new Error(`script line ${i + 1} "${lines[i]}": ${e.message}`);
      }
    }
  }
}

module.exports = { Driver };
