'use strict';
// Plays the browser build of the game (build-web/site/) in headless Chromium, served on 127.0.0.1 by
// scripts/serve-web.sh: the default maze starts and draws a picture, a shipped maze chosen by address, a
// corridor of the player's own opened from a file and won by holding W (then played again), the mouse
// turning the view only once a click captured it, a broken map dropped on the page, whose message the
// page shows before another maze plays, and the sound: after the click, a taken key's chime reaches the
// page's audio output, and M silences it. Every request the page makes must stay on the site's own
// address.
// Usage: node web_test.js (with puppeteer-core on NODE_PATH; CHROMIUM names the browser, default chromium).

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../..');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const startTimeout = 90000;  // software WebGL on a shared machine: generous
const corridor = '9 3\nWWWWWWWWW\nWS00000GW\nWWWWWWWWW\n';
const brokenMap = '3 2\nWWW\nWW\n';
const keyCorridor = '11 3\nWWWWWWWWWWW\nWSa000000GW\nWWWWWWWWWWW\n';
// The goal round a bend, out of sight: nothing in view moves unless the view turns.
const bend = '6 5\nWWWWWW\nWS000W\nWWWW0W\nWWWW0W\nWWWWGW\n';

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) {
    failures += 1;
  }
}

// Starts the site's server on a free port; resolves to its address and the process.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('bash', [path.join(root, 'scripts/serve-web.sh'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) {
        resolve({ server, origin: found[0].slice(0, -1) });
      }
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (status ${code}): ${output}`)));
  });
}

// A fresh page with its requests and errors watched.
async function openPage(browser, origin, address, watch) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(tapAudioOutput);
  page.consoleTexts = [];
  page.on('console', (message) => page.consoleTexts.push(message.text()));
  await page.setViewport({ width: 960, height: 540 });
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

function waitForState(page, state, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout }, state)
    .then(() => true, () => false);
}

function consoleText(page) {
  return page.$eval('#console', (element) => element.textContent);
}

function waitForConsole(page, text, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.getElementById('console').textContent.includes(wanted),
    { timeout }, text).then(() => true, () => false);
}

// The canvas alone (the page's panels hidden a moment): how many colours, and the share of the commonest.
async function canvasColours(page) {
  await page.evaluate(() => document.querySelectorAll('#panel, #hint').forEach((e) => e.classList.add('shot')));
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
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { distinct: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4) };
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

// The tapped blocks from `since` (the page's clock) on.
function tappedSince(page, since) {
  return page.evaluate((from) => window.mazeAudioTap.filter((block) => block.time >= from), since);
}

function pause(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// A corridor with a key: after the click the crystal hums, taking the key rings the chime, and M twice
// gives exact silence, then sound again. A build whose SDL has no audio plays silently and says so in
// one line on the browser's console instead.
async function soundHeard(browser, origin, watch, scratch) {
  const page = await openOwnMap(browser, origin, watch, scratch, 'key.txt', keyCorridor, 'Row 1: WSa000000GW');
  const off = page.consoleTexts.filter((text) => text.startsWith('Sound is off: '));
  if (off.length > 0) {
    check(off.length === 1, `a build without audio plays silently, saying so once ("${off[0]}")`);
    await page.close();
    return;
  }
  await page.click('#canvas');
  await pause(4000);  // keys cannot be taken in the game's first seconds
  const walked = await page.evaluate(() => performance.now());
  const humming = await tappedSince(page, walked - 1000);
  check(humming.length > 10 && humming.some((block) => block.peak > 0), `after the click the crystal hums (${humming.length} blocks)`);
  check(humming.every((block) => block.chime < 0.03), 'no chime before the key');
  // Walks until the chime is heard (the key is a cell ahead; a slow software renderer takes longer), and
  // stops there, well before the crystal.
  await page.keyboard.down('w');
  let chimes = [];
  for (let waited = 0; waited < 6000 && chimes.length === 0; waited += 100) {
    await pause(100);
    chimes = (await tappedSince(page, walked)).filter((block) => block.chime >= 0.05);
  }
  await page.keyboard.up('w');
  check(chimes.length > 0, `taking the key rings the chime (${chimes.length} blocks)`);
  await page.keyboard.press('m');
  await pause(500);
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
  await page.close();
}

async function mazeByAddress(browser, origin, watch) {
  const page = await openPage(browser, origin, '/?map=map3.txt', watch);
  check(await waitForState(page, 'playing'), '?map=map3.txt starts');
  check((await consoleText(page)).includes('Row 64: '), "map3.txt's echo reaches the page");
  check(await page.$eval('#menu', (menu) => menu.value) === 'map3.txt', 'the menu shows map3.txt');
  await page.close();
}

// A page playing map1.txt that then opens the player's own map `name` (text `text`) through the file input
// and plays it once `echoLine` of its echo has arrived.
async function openOwnMap(browser, origin, watch, scratch, name, text, echoLine) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch);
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

async function mouseTurnsWhileCaptured(browser, origin, watch, scratch) {
  const page = await openOwnMap(browser, origin, watch, scratch, 'bend.txt', bend, 'Row 4: WWWWGW');
  await page.addStyleTag({ content: '#hint, #panel { visibility: hidden !important; }' });
  await page.mouse.move(400, 250);
  const before = await canvasShot(page);
  await page.mouse.move(600, 250, { steps: 5 });
  check(before === await canvasShot(page), 'the mouse does not turn the view while it is free');
  await page.mouse.click(400, 250);
  const captured = await page.evaluate(() => document.pointerLockElement === document.getElementById('canvas'));
  check(captured, 'a click on the canvas captures the mouse');
  const held = await canvasShot(page);
  await page.mouse.move(600, 250, { steps: 5 });
  check(held !== await canvasShot(page), 'the captured mouse turns the view');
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
  await page.select('#menu', 'map2.txt');
  check(await waitForState(page, 'playing'), 'another maze plays after the refused one');
  await page.close();
}

async function main() {
  const began = Date.now();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'maze-web-test-'));
  const { server, origin } = await startServer();
  const watch = { foreign: [], errors: [] };
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromium,
      ignoreDefaultArgs: true,
      args: ['--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
        '--mute-audio', `--user-data-dir=${path.join(scratch, 'profile')}`, 'about:blank'],
      protocolTimeout: 180000,
    });
    await defaultMaze(browser, origin, watch);
    await mazeByAddress(browser, origin, watch);
    await ownCorridorWon(browser, origin, watch, scratch);
    await mouseTurnsWhileCaptured(browser, origin, watch, scratch);
    await brokenMapDropped(browser, origin, watch);
    await soundHeard(browser, origin, watch, scratch);
    check(watch.foreign.length === 0, `every request stays on the site (${watch.foreign.join(', ') || 'none elsewhere'})`);
    check(watch.errors.length === 0, `no script error on the page (${watch.errors.join('; ') || 'none'})`);
  } finally {
    if (browser) {
      await browser.close();
    }
    server.kill();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`web test: ${failures === 0 ? 'passed' : `${failures} checks failed`} in ${((Date.now() - began) / 1000).toFixed(1)} s`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
