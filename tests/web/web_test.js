'use strict';
// Plays the browser build of the game (build-web/site/) in headless Chromium, served on 127.0.0.1 by
// scripts/serve-web.sh: the default maze starts and draws a picture, a shipped maze chosen by address, a
// corridor of the player's own opened from a file and won by holding W (then played again), the mouse
// turning the view only once a click captured it, a broken map dropped on the page, whose message the
// page shows before another maze plays, and the sound: after the click, a taken key's chime reaches the
// page's audio output, and M silences it. The game keeps its pace at a frame rate several times lower,
// waits while the mouse is free, and the page fits a phone's screen in both orientations (screenshots go
// to build-web/screenshots/). Every request the page makes must stay on the site's own address.
// Usage: node web_test.js (with puppeteer-core on NODE_PATH; CHROMIUM names the browser, default chromium).

const fs = require('fs');
const path = require('path');
const { root, check, pause, run } = require('./harness');

const startTimeout = 90000;  // software WebGL on a shared machine: generous
const corridor = '9 3\nWWWWWWWWW\nWS00000GW\nWWWWWWWWW\n';
const brokenMap = '3 2\nWWW\nWW\n';
const keyCorridor = `35 3\n${'W'.repeat(35)}\nWSa${'0'.repeat(30)}GW\n${'W'.repeat(35)}\n`;
// The goal round a bend, out of sight: nothing in view moves unless the view turns.
const bend = '6 5\nWWWWWW\nWS000W\nWWWW0W\nWWWW0W\nWWWWGW\n';

// A fresh page with its requests and errors watched, in a 960 x 540 window or the `viewport` given;
// `frameDelay` ms hold back every animation frame (a slow display).
async function openPage(browser, origin, address, watch, { viewport, frameDelay } = {}) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(tapAudioOutput);
  await page.evaluateOnNewDocument(countFrames, frameDelay || 0);
  await page.evaluateOnNewDocument(noteLoading);
  page.consoleTexts = [];
  page.on('console', (message) => page.consoleTexts.push(message.text()));
  await page.setViewport(viewport || { width: 960, height: 540 });
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin + '/') && !url.startsWith('data:')) {
      watch.foreign.push(url);
    }
  });
  page.on('pageerror', (error) => watch.errors.push(String(error)));
  await page.goto(origin + address);
  return page;
}

// Waits polling on a timer: a wait on animation frames would count among the page's frames.
function waitForState(page, state, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout, polling: 50 }, state)
    .then(() => true, () => false);
}

function consoleText(page) {
  return page.$eval('#console', (element) => element.textContent);
}

function waitForConsole(page, text, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.getElementById('console').textContent.includes(wanted),
    { timeout, polling: 50 }, text).then(() => true, () => false);
}

// Everything the page puts over the canvas.
const overlays = '#panel, #paused, #notice, #loading, .corner';
// The canvas alone (the page's panels hidden a moment): how many colours, the share of the commonest, and
// the share of the golden crystal's yellows.
async function canvasColours(page) {
  await page.evaluate((selector) => document.querySelectorAll(selector).forEach((e) => e.classList.add('shot')), overlays);
  await page.addStyleTag({ content: '.shot { visibility: hidden !important; }' });
  const shot = await (await page.$('#canvas')).screenshot({ encoding: 'base64' });
  await page.evaluate(() => document.querySelectorAll('.shot').forEach((e) => e.classList.remove('shot')));
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    let golden = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
      golden += pixels[i] > 100 && pixels[i + 1] > 100 && pixels[i + 2] < 0.3 * pixels[i] ? 1 : 0;
    }
    const total = pixels.length / 4;
    return { distinct: counts.size, commonest: Math.max(...counts.values()) / total, golden: golden / total };
  }, shot);
}

// Runs in the page before its scripts: whatever is connected to an audio context's output is also fed to
// a recorder, which notes for each block of 1024 samples when it came, its loudest sample and its
// amplitude at 1568 Hz (the chime's first note), in window.mazeAudioTap.
function tapAudioOutput() {
  window.mazeAudioTap = [];
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (destination, ...rest) {
    const result = connect.call(this, destination, ...rest);
    if (destination instanceof AudioDestinationNode && !this.mazeTapped) {
      this.mazeTapped = true;
      const context = this.context;
      const tap = context.createScriptProcessor(1024, 2, 2);
      const coefficient = 2 * Math.cos(2 * Math.PI * 1568 / context.sampleRate);
      tap.onaudioprocess = (event) => {
        let peak = 0;
        let s1 = 0;
        let s2 = 0;
        const left = event.inputBuffer.getChannelData(0);
        const right = event.inputBuffer.getChannelData(1);
        for (let i = 0; i < left.length; i++) {
          peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
          const s = (left[i] + right[i]) / 2 + coefficient * s1 - s2;
          s2 = s1;
          s1 = s;
        }
        const chime = 2 * Math.sqrt(Math.max(0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / left.length;
        window.mazeAudioTap.push({ time: performance.now(), peak, chime });
      };
      connect.call(this, tap);
      connect.call(tap, context.destination);  // a recorder runs only while it leads somewhere; it outputs silence
    }
    return result;
  };
}

// Runs in the page before its scripts: counts the animation frames in window.mazeFrames, each held back
// `delay` ms when asked (a display that shows a few frames a second).
function countFrames(delay) {
  window.mazeFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    const counted = (time) => {
      window.mazeFrames += 1;
      callback(time);
    };
    if (delay > 0) {
      return setTimeout(() => request(counted), delay);
    }
    return request(counted);
  };
}

// Runs in the page before its scripts: every text the loading notice showed, in window.mazeLoading.
function noteLoading() {
  window.mazeLoading = [];
  document.addEventListener('DOMContentLoaded', () => {
    const text = document.getElementById('loading-text');
    window.mazeLoading.push(text.textContent);
    new MutationObserver(() => window.mazeLoading.push(text.textContent)).observe(text, { childList: true, characterData: true, subtree: true });
  });
}

// The tapped blocks from `since` (the page's clock) on.
function tappedSince(page, since) {
  return page.evaluate((from) => window.mazeAudioTap.filter((block) => block.time >= from), since);
}

// A corridor with a key: after the click the crystal hums, taking the key rings the chime, and M twice
// gives exact silence, then sound again. A build whose SDL has no audio plays silently and says so in
// one line on the browser's console instead.
async function soundHeard(browser, origin, watch, scratch) {
  const page = await openOwnMap(browser, origin, watch, scratch, 'key.txt', keyCorridor, 'Row 1: WSa0000');
  const off = page.consoleTexts.filter((text) => text.startsWith('Sound is off: '));
  if (off.length > 0) {
    check(off.length === 1, `a build without audio plays silently, saying so once ("${off[0]}")`);
    await page.close();
    return;
  }
  await page.click('#canvas');
  // Keys cannot be taken in the game's first seconds, counted in the game's updates: on a busy machine
  // whose frames come more than a quarter of a second apart, the game's clock runs behind, so its own
  // clock (maze_player) is waited for too.
  await pause(6000);
  await page.waitForFunction(() => {
    const player = JSON.parse(window.Module.ccall('maze_player', 'string', [], []));
    return player !== null && player.ticks > 3600;
  }, { polling: 50, timeout: 60000 }).catch(() => {});
  const walked = await page.evaluate(() => performance.now());
  const humming = await tappedSince(page, walked - 1000);
  check(humming.length > 10 && humming.some((block) => block.peak > 0), `after the click the crystal hums (${humming.length} blocks)`);
  check(humming.every((block) => block.chime < 0.03), 'no chime before the key');
  // Walks until the chime is heard (the key is a cell ahead; the sound may come late on a busy machine),
  // and stops there, well before the crystal, thirty cells on.
  await page.keyboard.down('w');
  let chimes = [];
  for (let waited = 0; waited < 6000 && chimes.length === 0; waited += 100) {
    await pause(100);
    chimes = (await tappedSince(page, walked)).filter((block) => block.chime >= 0.05);
  }
  await page.keyboard.up('w');
  check(chimes.length > 0, `taking the key rings the chime (${chimes.length} blocks)`);
  check(await page.$eval('body', (body) => body.dataset.state === 'playing'), 'and the game goes on');
  await page.keyboard.press('m');
  await pause(1500);  // the audio output runs a little behind on a busy machine
  const muted = await page.evaluate(() => performance.now());
  await pause(1000);
  const silence = await tappedSince(page, muted);
  check(silence.length > 10 && silence.every((block) => block.peak === 0), `after M the output is silent (${silence.length} blocks)`);
  await page.keyboard.press('m');
  await pause(500);
  const unmuted = await page.evaluate(() => performance.now());
  await pause(1000);
  check((await tappedSince(page, unmuted)).some((block) => block.peak > 0), 'M again brings the sound back');
  await page.close();
}

async function defaultMaze(browser, origin, watch) {
  const started = Date.now();
  const page = await openPage(browser, origin, '/', watch);
  check(await waitForState(page, 'playing'), 'the default maze starts');
  const loadMs = Date.now() - started;
  const firstFrame = await page.evaluate(() => window.mazeTimings.firstFrame);
  console.log(`     first frame ${Math.round(firstFrame)} ms after the page began loading (${loadMs} ms seen by the test)`);
  const text = await consoleText(page);
  check(text.includes('Row 0: WWWWWWWWWWWWWWWWWWWWW') && text.includes('Row 20: '), "map2.txt's echo reaches the page");
  check(text.includes('#version 300 es'), 'the page shows the shaders as compiled, for OpenGL ES');
  await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));
  const colours = await canvasColours(page);
  console.log(`     the canvas shows ${colours.distinct} colours, the commonest on ${Math.round(colours.commonest * 100)}% of it`);
  check(colours.distinct > 50 && colours.commonest < 0.9, 'the canvas shows a picture, not one colour');
  const loadingTexts = await page.evaluate(() => window.mazeLoading);
  check(loadingTexts.some((text) => /^Downloading the game's data/.test(text)) && loadingTexts.includes('Loading map2.txt'),
    `while loading, the page shows the download, then the start (${loadingTexts.join(' | ')})`);
  check(await page.$eval('#loading', (element) => element.hidden), 'the loading notice goes once the game plays');
  check(!await page.$eval('#console-box', (element) => element.open), 'the console panel is folded');
  const icon = await page.evaluate(async () => {
    const response = await fetch(document.querySelector('link[rel="icon"]').href);
    const bytes = new Uint8Array(await response.arrayBuffer());
    return { status: response.status, png: bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47 };
  });
  check(icon.status === 200 && icon.png, 'the page has its icon, a PNG');
  const pixels = await page.$eval('#canvas', (canvas) => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
  check(pixels[0] === pixels[2] && pixels[1] === pixels[3], `at one pixel a CSS pixel, the canvas has one pixel each (${pixels.join(' ')})`);
  await fullscreenButton(page);
  await page.close();
}

// The fullscreen button asks the browser for the whole page in fullscreen (a headless browser need not
// grant it).
async function fullscreenButton(page) {
  check(await page.$eval('#fullscreen', (button) => !button.hidden), 'the page offers a fullscreen button');
  await page.evaluate(() => {
    window.mazeFullscreenAsked = [];
    const request = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function (...options) {
      window.mazeFullscreenAsked.push(this === document.documentElement);
      return request.apply(this, options);
    };
  });
  await page.click('#fullscreen');
  const asked = await page.evaluate(() => window.mazeFullscreenAsked);
  check(asked.length === 1 && asked[0], 'the fullscreen button asks for the page in fullscreen');
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
}

async function mazeByAddress(browser, origin, watch) {
  const page = await openPage(browser, origin, '/?map=map3.txt', watch);
  check(await waitForState(page, 'playing'), '?map=map3.txt starts');
  check((await consoleText(page)).includes('Row 64: '), "map3.txt's echo reaches the page");
  check(await page.$eval('#menu', (menu) => menu.value) === 'map3.txt', 'the menu shows map3.txt');
  await page.close();
}

// A page playing map1.txt that then opens the player's own map `name` (text `text`) through the file input
// and plays it once `echoLine` of its echo has arrived; `options` as for openPage.
async function openOwnMap(browser, origin, watch, scratch, name, text, echoLine, options) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, options);
  check(await waitForState(page, 'playing'), 'map1.txt starts');
  const file = path.join(scratch, name);
  fs.writeFileSync(file, text);
  await (await page.$('#own')).uploadFile(file);
  check(await waitForConsole(page, echoLine), `the echo of ${name} reaches the page`);
  check(await waitForState(page, 'playing'), `${name} from the file input starts`);
  return page;
}

async function ownCorridorWon(browser, origin, watch, scratch) {
  const page = await openOwnMap(browser, origin, watch, scratch, 'corridor.txt', corridor, 'Row 1: WS00000GW');
  await page.click('#canvas');
  await page.keyboard.down('w');
  const won = await waitForState(page, 'won', 60000);
  await page.keyboard.up('w');
  check(won, 'holding W wins the corridor');
  // A frame that stopped at the goal lacks the goal itself, and whatever comes after it in the level.
  const behind = await canvasColours(page);
  console.log(`     behind the notice the crystal's yellows cover ${(behind.golden * 100).toFixed(1)}% of the canvas`);
  check(behind.distinct > 50 && behind.golden > 0.01, 'behind the notice stands the last whole frame, the crystal in it');
  const notice = await page.$eval('#notice-text', (element) => element.textContent);
  check(/Congratulations/.test(notice), `the page shows the congratulation ("${notice.trim()}")`);
  check((await consoleText(page)).includes('Congratulations! You successfully completed the maze!'),
    'the console panel shows it too');
  await page.click('#again');
  check(await waitForState(page, 'playing'), 'Play again starts the corridor again');
  await page.close();
}

// The canvas alone, as a PNG in base64, with the page's panels hidden.
async function canvasShot(page) {
  await new Promise((resolve) => setTimeout(resolve, 300));
  return (await page.$('#canvas')).screenshot({ encoding: 'base64' });
}

// While the mouse is free (before the first click, after Esc) the game waits with a notice: keys do not
// move the player and the mouse does not turn the view.
async function mouseTurnsWhileCaptured(browser, origin, watch, scratch) {
  const page = await openOwnMap(browser, origin, watch, scratch, 'bend.txt', bend, 'Row 4: WWWWGW');
  const pausedShown = () => page.$eval('#paused', (element) => !element.hidden);
  check(await pausedShown(), 'with the mouse free the page says "Click to play"');
  await page.addStyleTag({ content: `${overlays} { visibility: hidden !important; }` });
  await page.mouse.move(400, 250);
  const before = await canvasShot(page);
  await page.mouse.move(600, 250, { steps: 5 });
  check(before === await canvasShot(page), 'the mouse does not turn the view while it is free');
  await page.keyboard.down('w');
  await pause(800);
  await page.keyboard.up('w');
  check(before === await canvasShot(page), 'nor do keys move the player');
  await page.mouse.click(400, 250);
  const captured = await page.evaluate(() => document.pointerLockElement === document.getElementById('canvas'));
  check(captured, 'a click on the canvas captures the mouse');
  check(!await pausedShown(), 'and the game plays');
  const held = await canvasShot(page);
  await page.mouse.move(600, 250, { steps: 5 });
  const turned = await canvasShot(page);
  check(held !== turned, 'the captured mouse turns the view');
  await page.evaluate(() => document.exitPointerLock());
  await page.waitForFunction(() => document.pointerLockElement === null);
  check(await pausedShown(), 'the mouse given back, the game waits again');
  const waiting = await canvasShot(page);
  await page.keyboard.down('w');
  await pause(800);
  await page.keyboard.up('w');
  check(waiting === await canvasShot(page), 'and keys do not move the player');
  await page.close();
}

async function brokenMapDropped(browser, origin, watch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch);
  check(await waitForState(page, 'playing'), 'map1.txt starts');
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'broken.txt', { type: 'text/plain' }));
    window.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, brokenMap);
  check(await waitForState(page, 'failed'), 'the dropped broken map stops the game');
  const message = 'Row 1 of map had incorrect width of 2';
  check((await page.$eval('#notice-text', (element) => element.textContent)).includes(message), 'the page shows the loader\'s message');
  check((await consoleText(page)).includes(message), 'the console panel shows it too');
  check(await page.$eval('#console-box', (element) => element.open), 'the console opens by itself');
  await page.select('#menu', 'map2.txt');
  check(await waitForState(page, 'playing'), 'another maze plays after the refused one');
  await page.close();
}

// Holding W across the corridor in a page whose frames are held back `frameDelay` ms: how long it took
// from the key's press to the win on the page's clock, and at how many frames a second.
async function corridorCrossing(browser, origin, watch, scratch, frameDelay) {
  const page = await openOwnMap(browser, origin, watch, scratch, 'corridor.txt', corridor, 'Row 1: WS00000GW',
    { viewport: { width: 320, height: 180 }, frameDelay });
  await page.click('#canvas');
  await page.evaluate(() => {
    const crossing = {};
    window.mazeCrossing = crossing;
    window.addEventListener('keydown', (event) => {
      if (event.key === 'w' && crossing.start === undefined) {
        crossing.start = performance.now();
        crossing.startFrame = window.mazeFrames;
      }
    }, true);
    new MutationObserver(() => {
      if (document.body.dataset.state === 'won' && crossing.end === undefined) {
        crossing.end = performance.now();
        crossing.endFrame = window.mazeFrames;
      }
    }).observe(document.body, { attributes: true });
  });
  await page.keyboard.down('w');
  const won = await waitForState(page, 'won', 60000);
  await page.keyboard.up('w');
  const crossing = await page.evaluate(() => window.mazeCrossing);
  await page.close();
  const ms = crossing.end - crossing.start;
  return { won, ms, fps: (crossing.endFrame - crossing.startFrame) / (ms / 1000) };
}

// The game runs 60 updates a second by the browser's clock: the corridor takes as long at a frame rate
// three times lower or more. The slow display holds each frame back as long as that takes on this machine,
// within the quarter of a second the game catches up at most.
async function samePaceAtAnyFrameRate(browser, origin, watch, scratch) {
  const fast = await corridorCrossing(browser, origin, watch, scratch, 0);
  const delay = Math.min(180, Math.max(120, 3300 / fast.fps));
  const slow = await corridorCrossing(browser, origin, watch, scratch, delay);
  const figures = (run) => `${Math.round(run.ms)} ms at ${run.fps.toFixed(1)} frames a second`;
  console.log(`     the corridor took ${figures(fast)}, and ${figures(slow)} with frames held back ${Math.round(delay)} ms`);
  check(fast.won && slow.won, 'the corridor is won at both frame rates');
  check(fast.fps >= 3 * slow.fps, 'the two frame rates differ threefold or more');
  check(Math.abs(slow.ms - fast.ms) <= 0.1 * fast.ms, 'the corridor takes the same time at both, within 10%');
}

// Phones the page must fit, in both orientations; `name` names the screenshots.
const phones = [
  { name: 'portrait', width: 390, height: 844, deviceScaleFactor: 3 },
  { name: 'landscape', width: 844, height: 390, deviceScaleFactor: 3 },
  { name: 'small-landscape', width: 640, height: 360, deviceScaleFactor: 2 },
];

// Where the page's parts are: shown or not, and their boxes; the canvas's pixels; the window.
function pageLayout(page) {
  return page.evaluate(() => {
    const box = (selector) => {
      const element = document.querySelector(selector);
      const rect = element.getBoundingClientRect();
      const shown = !element.hidden && getComputedStyle(element).display !== 'none' && rect.width > 0;
      return { shown, left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, area: rect.width * rect.height };
    };
    const canvas = document.getElementById('canvas');
    return {
      width: innerWidth, height: innerHeight, ratio: devicePixelRatio, pixels: [canvas.width, canvas.height],
      canvas: box('#canvas'), panel: box('#panel'), button: box('#menu-button'), fullscreen: box('#fullscreen'),
      paused: box('#paused'), notice: box('#notice'),
      touchAction: [getComputedStyle(document.body).touchAction, getComputedStyle(canvas).touchAction],
    };
  });
}

function inside(box, layout) {
  return box.left >= 0 && box.top >= 0 && box.right <= layout.width + 0.5 && box.bottom <= layout.height + 0.5;
}

// The canvas fills the screen at the screen's pixel ratio (2 at most).
function canvasFills(layout) {
  const ratio = Math.min(layout.ratio, 2);
  const { canvas, pixels } = layout;
  return canvas.left === 0 && canvas.top === 0 && canvas.right === layout.width && canvas.bottom === layout.height
    && pixels[0] === Math.floor(layout.width * ratio) && pixels[1] === Math.floor(layout.height * ratio);
}

async function saveScreenshot(page, name) {
  const folder = path.join(root, 'build-web/screenshots');
  fs.mkdirSync(folder, { recursive: true });
  await page.screenshot({ path: path.join(folder, `${name}.png`) });
}

// On a phone's screen: the canvas fills it, sharp; the panel folds into a button that leaves the play
// free and unfolds and folds at a tap; a touch screen plays without capturing a mouse; the page neither
// scrolls nor zooms at a double tap; a refused map's notice shows above the open panel.
async function phoneLayout(browser, origin, watch, phone) {
  const viewport = { width: phone.width, height: phone.height, deviceScaleFactor: phone.deviceScaleFactor,
    isMobile: true, hasTouch: true, isLandscape: phone.width > phone.height };
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, { viewport });
  const what = `${phone.width}x${phone.height}`;
  check(await waitForState(page, 'playing'), `${what}: map1.txt starts`);
  await pause(300);
  let layout = await pageLayout(page);
  check(canvasFills(layout), `${what}: the canvas fills the screen at its pixel ratio (${layout.pixels.join('x')} pixels at ${layout.ratio})`);
  check(!layout.panel.shown && layout.button.shown && inside(layout.button, layout), `${what}: the panel is folded into its button`);
  check(layout.button.area < 0.03 * layout.width * layout.height, `${what}: the button leaves the play free`);
  check(!layout.paused.shown, `${what}: a touch screen plays without a click to capture the mouse`);
  check(layout.fullscreen.shown && inside(layout.fullscreen, layout), `${what}: a fullscreen button`);
  check(layout.touchAction[0] === 'manipulation' && layout.touchAction[1] === 'none', `${what}: no zoom at a double tap (${layout.touchAction.join(', ')})`);
  await saveScreenshot(page, `phone-${phone.name}`);

  await page.touchscreen.tap((layout.button.left + layout.button.right) / 2, (layout.button.top + layout.button.bottom) / 2);
  layout = await pageLayout(page);
  check(layout.panel.shown && inside(layout.panel, layout), `${what}: a tap on the button unfolds the panel`);
  await saveScreenshot(page, `phone-${phone.name}-menu`);
  await page.touchscreen.tap((layout.button.left + layout.button.right) / 2, (layout.button.top + layout.button.bottom) / 2);
  check(!(await pageLayout(page)).panel.shown, `${what}: another folds it`);

  const touch = await page.touchscreen.touchStart(phone.width / 2, phone.height * 0.8);
  await touch.move(phone.width / 2, phone.height * 0.2);
  await touch.end();
  await page.mouse.wheel({ deltaY: 600 });
  await pause(300);
  const scroll = await page.evaluate(() => [window.scrollX, window.scrollY, document.scrollingElement.scrollHeight, innerHeight]);
  check(scroll[0] === 0 && scroll[1] === 0 && scroll[2] <= scroll[3], `${what}: the page does not scroll (${scroll.join(' ')})`);

  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'broken.txt', { type: 'text/plain' }));
    window.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, brokenMap);
  check(await waitForState(page, 'failed'), `${what}: a broken map is refused`);
  await page.touchscreen.tap((layout.button.left + layout.button.right) / 2, (layout.button.top + layout.button.bottom) / 2);
  layout = await pageLayout(page);
  const onTop = await page.evaluate((box) => {
    const notice = document.getElementById('notice');
    const at = document.elementFromPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return notice.contains(at);
  }, layout.notice);
  check(layout.panel.shown && layout.notice.shown && inside(layout.notice, layout) && onTop,
    `${what}: its notice shows whole, above the open panel`);
  await saveScreenshot(page, `phone-${phone.name}-refused`);

  if (phone.height > phone.width) {
    await page.setViewport({ ...viewport, width: phone.height, height: phone.width, isLandscape: true });
    await pause(500);
    layout = await pageLayout(page);
    check(canvasFills(layout), `${what} turned: the canvas follows (${layout.pixels.join('x')} pixels)`);
  }
  await page.close();
}

run('web', async ({ browser, origin, scratch }) => {
  const watch = { foreign: [], errors: [] };
  await defaultMaze(browser, origin, watch);
  await mazeByAddress(browser, origin, watch);
  await ownCorridorWon(browser, origin, watch, scratch);
  await mouseTurnsWhileCaptured(browser, origin, watch, scratch);
  await brokenMapDropped(browser, origin, watch);
  await soundHeard(browser, origin, watch, scratch);
  await samePaceAtAnyFrameRate(browser, origin, watch, scratch);
  for (const phone of phones) {
    await phoneLayout(browser, origin, watch, phone);
  }
  check(watch.foreign.length === 0, `every request stays on the site (${watch.foreign.join(', ') || 'none elsewhere'})`);
  check(watch.errors.length === 0, `no script error on the page (${watch.errors.join('; ') || 'none'})`);
});
