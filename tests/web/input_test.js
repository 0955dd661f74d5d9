'use strict';
// Plays the browser build (build-web/site/) in headless Chromium with other hands than a keyboard and a
// mouse: on a phone's screen (touch, 390x844 and 844x390) the touch controls show at the first touch and
// hide again at a key or the mouse, the open panel leaves the stick free, lists the touch controls and
// folds at a tap on the game, a corridor is won with the touch stick alone, a drag on the right half
// turns the view (but not one made on the win's notice), walking and turning go together with two fingers,
// and each touch button does what it says (jump lifts the eye and lands it, crouch lowers it while held,
// drop lays down the key carried, each and nothing else, as the game's own state tells); a gamepad (the
// browser's own, stood in for before the game loads) walks a corridor to the win, one plugged in while
// playing turns the view until it is pulled out, and one pulled out and plugged in again between games
// plays the next game.
// Usage: node input_test.js (with puppeteer-core on NODE_PATH; CHROMIUM names the browser, default chromium).

const fs = require('fs');
const path = require('path');
const { root, check, pause, run } = require('./harness');

const startTimeout = 90000;
const corridor = '9 3\nWWWWWWWWW\nWS00000GW\nWWWWWWWWW\n';
// The goal round a bend, out of sight: nothing in view moves unless the view turns.
const bend = '6 5\nWWWWWW\nWS000W\nWWWW0W\nWWWW0W\nWWWWGW\n';
// A key next to the start, the goal far down the corridor.
const keyCorridor = '11 3\nWWWWWWWWWWW\nWSa000000GW\nWWWWWWWWWWW\n';
const portrait = { width: 390, height: 844 };
const landscape = { width: 844, height: 390 };

// A page on a phone's screen of `size` (or a desktop's, without touch, when `size` is null), with
// `beforeLoad` (a function and its arguments) run in it before its own scripts.
async function openPage(browser, origin, address, watch, size, beforeLoad) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => watch.errors.push(String(error)));
  if (beforeLoad) {
    await page.evaluateOnNewDocument(...beforeLoad);
  }
  if (size) {
    await page.setViewport({ ...size, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
  } else {
    await page.setViewport({ width: 960, height: 540 });
  }
  await page.goto(origin + address);
  page.touch = await page.createCDPSession();
  return page;
}

function waitForState(page, state, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout }, state)
    .then(() => true, () => false);
}

// A map of the player's own, opened from the file input, playing.
async function openOwnMap(page, scratch, name, text) {
  const file = path.join(scratch, name);
  fs.writeFileSync(file, text);
  await (await page.$('#own')).uploadFile(file);
  await page.waitForFunction((line) => document.getElementById('console').textContent.includes(line),
    { timeout: startTimeout }, 'Row 1: ' + text.split('\n')[2]);
  return waitForState(page, 'playing');
}

// Sends the fingers now on the screen, `points` of {id, x, y}: a finger left out of the list lifts, and
// touchEnd (with none) lifts them all.
async function touch(page, type, points) {
  await page.touch.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 5, radiusY: 5, force: 1 })),
  });
}

// A finger's drag from `from` to `to` in `steps`, with `others` held still meanwhile.
async function drag(page, id, from, to, steps, others = []) {
  for (let i = 1; i <= steps; i++) {
    const x = from.x + ((to.x - from.x) * i) / steps;
    const y = from.y + ((to.y - from.y) * i) / steps;
    await touch(page, 'touchMove', [...others, { id, x, y }]);
    await pause(30);
  }
}

// Whether the element takes up room on the page, its own display and its parents' allowing.
function shown(page, selector) {
  return page.$eval(selector, (element) => element.getClientRects().length > 0);
}

// The middle of the stick's base and its reach, in CSS pixels.
function stickPlace(page) {
  return page.$eval('#touch-base', (base) => {
    const box = base.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, reach: box.width / 2 };
  });
}

// The canvas alone, without the page's panels and the touch controls over it.
async function canvasShot(page) {
  await pause(300);
  return (await page.$('#canvas')).screenshot({ encoding: 'base64' });
}

async function touchControlsShowAndHide(browser, origin, watch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, portrait);
  check(await waitForState(page, 'playing'), 'map1.txt starts on a phone');
  check(!(await shown(page, '#touch')), 'no touch controls before a touch');
  await touch(page, 'touchStart', [{ id: 0, x: 300, y: 780 }]);
  await touch(page, 'touchEnd', []);
  check(await shown(page, '#touch'), 'the first touch shows the touch controls');
  check(await shown(page, '#touch-base') && await shown(page, '#touch-jump') && await shown(page, '#touch-crouch') &&
    await shown(page, '#touch-drop'), 'a stick and the jump, crouch and drop buttons');
  check(await page.evaluate(() => document.pointerLockElement === null), 'a touch takes no pointer lock');
  const audio = await page.waitForFunction(() => {
    const context = window.Module.SDL2 && window.Module.SDL2.audioContext;
    return !context || context.state !== 'suspended';
  }, { timeout: 5000 }).then(() => true, () => false);
  check(audio, 'the first touch starts the sound');
  const stick = await stickPlace(page);
  check(stick.x < portrait.width / 2 && stick.y > portrait.height / 2, 'the stick sits bottom left');
  check(await page.$eval('#canvas', (canvas) => getComputedStyle(canvas).touchAction) === 'none',
    'the canvas neither scrolls nor zooms under a finger');
  await page.keyboard.press('h');
  check(!(await shown(page, '#touch')), 'a key hides the touch controls');
  await touch(page, 'touchStart', [{ id: 0, x: 300, y: 780 }]);
  await touch(page, 'touchEnd', []);
  check(await shown(page, '#touch'), 'another touch shows them again');
  await page.mouse.move(100, 100);
  await page.mouse.move(120, 110);
  check(!(await shown(page, '#touch')), 'the mouse hides them');
  await page.close();
}

// The open panel on a phone, held either way: the stick's middle stays the stick's, the controls listed
// are the touch screen's, and a tap on the game folds the panel (the touch controls cancel the touch,
// and with it the click the page folds the panel on).
async function panelLeavesTheStick(browser, origin, watch) {
  for (const [name, size, onGame] of [['sideways', landscape, { x: 700, y: 200 }], ['upright', portrait, { x: 370, y: 400 }]]) {
    const page = await openPage(browser, origin, '/?map=map1.txt', watch, size);
    check(await waitForState(page, 'playing'), `map1.txt starts on a phone held ${name}`);
    await touch(page, 'touchStart', [{ id: 0, ...onGame }]);
    await touch(page, 'touchEnd', []);
    const button = await page.$eval('#menu-button', (element) => {
      const box = element.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    });
    await touch(page, 'touchStart', [{ id: 1, ...button }]);
    await touch(page, 'touchEnd', []);
    check(await page.evaluate(() => document.body.dataset.panel) === 'open', `${name}: a tap on Menu opens the panel`);
    const stick = await stickPlace(page);
    const under = await page.evaluate((x, y) => {
      const element = document.elementFromPoint(x, y);
      return { stick: document.getElementById('touch-stick').contains(element), what: element.id || element.tagName };
    }, stick.x, stick.y);
    check(under.stick, `${name}: the stick's middle is the stick's, not the panel's (${under.what})`);
    await page.$eval('#panel details', (details) => { details.open = true; });
    check(await shown(page, '#controls-touch') &&
      /stick/i.test(await page.$eval('#controls-touch', (table) => table.textContent)), `${name}: the Controls list the touch controls`);
    await touch(page, 'touchStart', [{ id: 2, ...onGame }]);
    await touch(page, 'touchEnd', []);
    check(await page.evaluate(() => document.body.dataset.panel) === 'folded', `${name}: a tap on the game folds the panel`);
    await page.close();
  }
}

async function touchStickWins(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, portrait);
  check(await waitForState(page, 'playing'), 'map1.txt starts on a phone');
  check(await openOwnMap(page, scratch, 'corridor.txt', corridor), 'a corridor of the player\'s own starts');
  await touch(page, 'touchStart', [{ id: 0, x: 300, y: 780 }]);
  await touch(page, 'touchEnd', []);
  const stick = await stickPlace(page);
  await touch(page, 'touchStart', [{ id: 1, x: stick.x, y: stick.y }]);
  await drag(page, 1, stick, { x: stick.x, y: stick.y - stick.reach * 1.2 }, 5);
  const won = await waitForState(page, 'won', 60000);
  await touch(page, 'touchEnd', []);
  check(won, 'the touch stick alone wins the corridor');
  await page.close();
}

async function dragTurns(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, portrait);
  check(await waitForState(page, 'playing'), 'map1.txt starts on a phone');
  check(await openOwnMap(page, scratch, 'bend.txt', bend), 'a bend of the player\'s own starts');
  await page.addStyleTag({ content: '#hint, #panel { visibility: hidden !important; } #touch { opacity: 0; }' });
  await touch(page, 'touchStart', [{ id: 0, x: 300, y: 780 }]);
  await touch(page, 'touchEnd', []);
  const before = await canvasShot(page);
  const stick = await stickPlace(page);
  await touch(page, 'touchStart', [{ id: 1, x: stick.x, y: stick.y }]);
  await touch(page, 'touchEnd', []);
  check(before === await canvasShot(page), 'a tap on the stick\'s middle moves nothing');
  await touch(page, 'touchStart', [{ id: 2, x: 250, y: 300 }]);
  await drag(page, 2, { x: 250, y: 300 }, { x: 330, y: 300 }, 8);
  await touch(page, 'touchEnd', []);
  check(before !== await canvasShot(page), 'a drag on the right half turns the view');
  await page.close();
}

// The game's player now: {eye: [x, y, z], carrying: letter or '', ticks: the game's clock} (maze_player), or
// null.
function player(page) {
  return page.evaluate(() => JSON.parse(window.Module.ccall('maze_player', 'string', [], [])));
}

// Waits until the player answers `test(state, argument)`; false when it does not within `timeout`. The
// page is polled, not its animation frames: on a busy machine a frame may come only every second or so.
function playerBecomes(page, test, argument, timeout = 60000) {
  return page.waitForFunction((source, value) => {
    const state = JSON.parse(window.Module.ccall('maze_player', 'string', [], []));
    return state !== null && new Function('state', 'value', 'return ' + source)(state, value);
  }, { polling: 20, timeout }, test, argument).then(() => true, () => false);
}

// Waits for `ms` of the game's own time, however slowly the browser runs it.
async function gameTime(page, ms) {
  const now = await player(page);
  return playerBecomes(page, 'state.ticks >= value', now.ticks + ms);
}

// The middle of an element, in CSS pixels.
function middleOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
}

// Starts noting every state of the player the page can see (every few milliseconds); stopSampling hands
// them over.
function startSampling(page) {
  return page.evaluate(() => {
    window.playerSamples = [];
    window.sampling = setInterval(() => {
      window.playerSamples.push(JSON.parse(window.Module.ccall('maze_player', 'string', [], [])));
    }, 5);
  });
}

function stopSampling(page) {
  return page.evaluate(() => {
    clearInterval(window.sampling);
    return window.playerSamples.filter((state) => state !== null);
  });
}

const eyes = (samples) => samples.map((state) => state.eye[2]);
const near = (a, b) => Math.abs(a - b) < 1e-3;

// Each touch button, pressed with a key in hand on level ground: what it does while held (`whileHeld`,
// waited for, and still so after `heldFor` ms of game time; without it the button is held for a tenth of a
// second of game time), what it has done once let go (`done`, waited for), and what it must leave alone
// over the whole press (`throughout`: the others' work). Drop comes last: it lets the key go.
const touchButtonCases = [
  {
    name: 'jump', says: 'lifts the eye and lands it again, the key still in hand',
    whileHeld: 'state.eye[2] > value.eye[2] + 0.05',
    done: 'Math.abs(state.eye[2] - value.eye[2]) < 1e-3',
    throughout: (samples, rest) => Math.min(...eyes(samples)) > rest.eye[2] - 0.05 &&
      samples.every((state) => state.carrying === rest.carrying),
  },
  {
    name: 'crouch', says: 'lowers the eye for as long as it is held, stands up when let go, the key still in hand',
    whileHeld: 'state.eye[2] < value.eye[2] - 0.05',
    heldFor: 500,
    done: 'Math.abs(state.eye[2] - value.eye[2]) < 1e-3',
    throughout: (samples, rest) => Math.max(...eyes(samples)) < rest.eye[2] + 1e-3 &&
      samples.every((state) => state.carrying === rest.carrying),
  },
  {
    // The game drops the key as the button comes up (as g's release): only the press as a whole is checked.
    name: 'drop', says: 'lays down the key carried, the eye where it was',
    done: 'state.carrying === \'\'',
    throughout: (samples, rest) => samples.every((state) => near(state.eye[2], rest.eye[2])),
  },
];

// Presses a touch button as `button` of touchButtonCases says, and checks it.
async function pressTouchButton(page, button, rest) {
  const at = await middleOf(page, '#touch-' + button.name);
  await startSampling(page);
  await touch(page, 'touchStart', [{ id: 5, ...at }]);
  let held = button.whileHeld ? await playerBecomes(page, button.whileHeld, rest) : await gameTime(page, 100);
  if (held && button.heldFor) {
    held = await gameTime(page, button.heldFor) &&
      new Function('state', 'value', 'return ' + button.whileHeld)(await player(page), rest);
  }
  const heldDown = await page.$eval('#touch-' + button.name, (element) => element.classList.contains('held'));
  await touch(page, 'touchEnd', []);
  const done = await playerBecomes(page, button.done, rest) && await gameTime(page, 300);
  const samples = await stopSampling(page);
  console.log(`     ${button.name}: the eye from ${Math.min(...eyes(samples)).toFixed(3)} to ` +
    `${Math.max(...eyes(samples)).toFixed(3)} (at rest ${rest.eye[2].toFixed(3)}) over ${samples.length} samples, ` +
    `carrying "${samples.length > 0 ? samples[samples.length - 1].carrying : '?'}"`);
  check(heldDown && held && done && button.throughout(samples, rest), `the ${button.name} button ${button.says}`);
}

async function touchButtonsDoWhatTheySay(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, portrait);
  check(await waitForState(page, 'playing'), 'map1.txt starts on a phone');
  check(await openOwnMap(page, scratch, 'key.txt', keyCorridor), 'a corridor with a key of the player\'s own starts');
  await touch(page, 'touchStart', [{ id: 0, x: 300, y: 780 }]);
  await touch(page, 'touchEnd', []);
  // A key cannot be taken in the first seconds of a game: the stick walks into it once it can.
  await playerBecomes(page, 'state.ticks > value', 3600);
  const stick = await stickPlace(page);
  await touch(page, 'touchStart', [{ id: 1, x: stick.x, y: stick.y }]);
  await drag(page, 1, stick, { x: stick.x, y: stick.y - stick.reach * 0.6 }, 3);
  const taken = await playerBecomes(page, 'state.carrying === value', 'a');
  await touch(page, 'touchEnd', []);
  await gameTime(page, 1000);
  const rest = await player(page);
  check(taken && rest && rest.carrying === 'a', 'the stick walks into the key, which the player then carries');
  for (const button of touchButtonCases) {
    await pressTouchButton(page, button, rest);
  }
  await page.close();
}

// Two fingers on a phone held sideways. In a bend, where nothing in view moves by itself: one finger holds
// the stick back against the wall behind, and the other turns the view meanwhile. In a corridor: one
// finger walks while the other lands, drags and lifts, and the walk goes on to the win.
async function walkAndTurnTogether(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, landscape);
  check(await waitForState(page, 'playing'), 'map1.txt starts on a phone held sideways');
  check(await openOwnMap(page, scratch, 'bend.txt', bend), 'a bend of the player\'s own starts');
  await touch(page, 'touchStart', [{ id: 0, x: 700, y: 200 }]);
  await touch(page, 'touchEnd', []);
  await page.addStyleTag({ content: '#hint, #panel { visibility: hidden !important; } #touch { opacity: 0; }' });
  const stick = await stickPlace(page);
  const back = { id: 1, x: stick.x, y: stick.y + stick.reach };
  await touch(page, 'touchStart', [{ id: 1, x: stick.x, y: stick.y }]);
  await drag(page, 1, stick, back, 3);
  await pause(1000);
  const against = await canvasShot(page);
  check(against === await canvasShot(page), 'held back against the wall, the view holds still');
  const turner = { id: 2, x: 600, y: 200 };
  await touch(page, 'touchStart', [back, turner]);
  await drag(page, 2, turner, { x: 680, y: 200 }, 5, [back]);
  check(against !== await canvasShot(page), 'a second finger turns the view while the first holds the stick');
  await touch(page, 'touchEnd', []);

  check(await openOwnMap(page, scratch, 'corridor.txt', corridor), 'a corridor of the player\'s own starts');
  const ahead = { id: 3, x: stick.x, y: stick.y - stick.reach };
  await touch(page, 'touchStart', [{ id: 3, x: stick.x, y: stick.y }]);
  await drag(page, 3, stick, ahead, 3);
  await touch(page, 'touchStart', [ahead, { id: 4, x: 600, y: 200 }]);
  await drag(page, 4, { x: 600, y: 200 }, { x: 600, y: 260 }, 3, [ahead]);
  await touch(page, 'touchMove', [ahead]);  // the second finger lifts
  const won = await waitForState(page, 'won', 60000);
  await touch(page, 'touchEnd', []);
  check(won, 'the stick walks on while another finger comes and goes: the corridor is won');
  await page.close();
}

// A drag made while no game runs (on the win's notice) turns nothing: the next game starts facing as a
// game started afresh does. In the bend, where the first picture shows which way the view faces.
async function dragBetweenGamesTurnsNothing(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, landscape);
  check(await waitForState(page, 'playing'), 'map1.txt starts on a phone held sideways');
  await page.addStyleTag({ content: '#hint, #panel, #notice { visibility: hidden !important; } #touch { opacity: 0; }' });
  check(await openOwnMap(page, scratch, 'bend.txt', bend), 'a bend of the player\'s own starts');
  await touch(page, 'touchStart', [{ id: 0, x: 700, y: 200 }]);
  await touch(page, 'touchEnd', []);
  const fresh = await canvasShot(page);

  check(await openOwnMap(page, scratch, 'corridor.txt', corridor), 'a corridor of the player\'s own starts');
  const stick = await stickPlace(page);
  await touch(page, 'touchStart', [{ id: 1, x: stick.x, y: stick.y }]);
  await drag(page, 1, stick, { x: stick.x, y: stick.y - stick.reach }, 3);
  const won = await waitForState(page, 'won', 60000);
  await touch(page, 'touchEnd', []);
  check(won, 'the corridor is won');
  await touch(page, 'touchStart', [{ id: 2, x: 600, y: 200 }]);
  await drag(page, 2, { x: 600, y: 200 }, { x: 700, y: 200 }, 5);
  await touch(page, 'touchEnd', []);

  check(await openOwnMap(page, scratch, 'bend.txt', bend), 'the bend starts again');
  check(fresh === await canvasShot(page), 'a drag on the win\'s notice leaves the next game facing as ever');
  await page.close();
}

// Runs in the page before its scripts: the browser reports one standard gamepad, which the test sets
// through window.fakePad; unless `plugged`, only once window.plugFakePad(true) plugged it in, and
// window.plugFakePad(false) pulls it out again.
function fakeGamepad(plugged) {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: 'Fake pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons };
  window.fakePad = pad;
  navigator.getGamepads = () => {
    pad.timestamp = performance.now();
    return [plugged ? pad : null, null, null, null];
  };
  window.plugFakePad = (now) => {
    plugged = now;
    pad.connected = now;
    const event = new Event(now ? 'gamepadconnected' : 'gamepaddisconnected');
    event.gamepad = pad;
    window.dispatchEvent(event);
  };
}

function setPad(page, part, index, value) {
  return page.evaluate((which, at, to) => {
    window.fakePad[which][at] = which === 'axes' ? to : { pressed: to !== 0, touched: to !== 0, value: to };
  }, part, index, value);
}

async function gamepadWins(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, null, [fakeGamepad, true]);
  check(await waitForState(page, 'playing'), 'map1.txt starts with a gamepad there');
  check(await openOwnMap(page, scratch, 'corridor.txt', corridor), 'a corridor of the player\'s own starts');
  await setPad(page, 'buttons', 8, 1);
  await pause(300);
  await setPad(page, 'buttons', 8, 0);
  await pause(500);
  check(await page.evaluate(() => document.body.dataset.state) === 'playing', 'Back does nothing on a page');
  await setPad(page, 'axes', 1, -1);
  const won = await waitForState(page, 'won', 60000);
  check(won, 'the gamepad\'s left stick walks the corridor to the win');
  await page.close();
}

// In a bend, where nothing in view moves by itself, a pad plugged in while the game plays turns the view
// with its right stick, and once pulled out turns it no more.
async function gamepadComesAndGoes(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, null, [fakeGamepad, false]);
  check(await waitForState(page, 'playing'), 'map1.txt starts without a gamepad');
  check(await openOwnMap(page, scratch, 'bend.txt', bend), 'a bend of the player\'s own starts');
  await page.addStyleTag({ content: '#hint, #panel, #paused { visibility: hidden !important; }' });
  const before = await canvasShot(page);
  await page.evaluate(() => window.plugFakePad(true));
  check(before === await canvasShot(page), 'a pad plugged in at rest changes nothing');
  await setPad(page, 'axes', 2, 1);
  await pause(300);
  await setPad(page, 'axes', 2, 0);
  const turned = await canvasShot(page);
  check(before !== turned, 'its right stick turns the view');
  await page.evaluate(() => window.plugFakePad(false));
  await setPad(page, 'axes', 2, 1);
  check(turned === await canvasShot(page), 'pulled out, it turns the view no more');
  await page.close();
}

// A pad pulled out and plugged in again while no game runs (on the win's notice) plays the next game:
// the page's pads follow what is plugged in between games too. In the bend, its right stick turns the view.
async function gamepadPluggedBetweenGames(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch, null, [fakeGamepad, true]);
  check(await waitForState(page, 'playing'), 'map1.txt starts with a gamepad there');
  await page.addStyleTag({ content: '#hint, #panel, #paused, #notice { visibility: hidden !important; }' });
  check(await openOwnMap(page, scratch, 'corridor.txt', corridor), 'a corridor of the player\'s own starts');
  await setPad(page, 'axes', 1, -1);
  check(await waitForState(page, 'won', 60000), 'the gamepad walks the corridor to the win');
  await setPad(page, 'axes', 1, 0);
  await page.evaluate(() => window.plugFakePad(false));
  await pause(300);
  await page.evaluate(() => window.plugFakePad(true));
  await pause(300);
  check(await openOwnMap(page, scratch, 'bend.txt', bend), 'a bend of the player\'s own starts');
  const before = await canvasShot(page);
  await setPad(page, 'axes', 2, 1);
  await pause(300);
  await setPad(page, 'axes', 2, 0);
  check(before !== await canvasShot(page), 'the pad plugged in again on the win\'s notice turns the view');
  await page.close();
}

run('input', async ({ browser, origin, scratch }) => {
  const watch = { errors: [] };
  await touchControlsShowAndHide(browser, origin, watch);
  await panelLeavesTheStick(browser, origin, watch);
  await touchStickWins(browser, origin, watch, scratch);
  await dragTurns(browser, origin, watch, scratch);
  await walkAndTurnTogether(browser, origin, watch, scratch);
  await dragBetweenGamesTurnsNothing(browser, origin, watch, scratch);
  await touchButtonsDoWhatTheySay(browser, origin, watch, scratch);
  await gamepadWins(browser, origin, watch, scratch);
  await gamepadComesAndGoes(browser, origin, watch, scratch);
  await gamepadPluggedBetweenGames(browser, origin, watch, scratch);
  check(watch.errors.length === 0, `no script error on the page (${watch.errors.join('; ') || 'none'})`);
});
