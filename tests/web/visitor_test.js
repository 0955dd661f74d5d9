'use strict';
// The page as a visitor without a mouse, or with a screen reader, meets it (build-web/site/ in headless
// Chromium): with the game loaded the keyboard reaches the panel's controls and the editor, the browser's
// and the page's keys keep their meaning everywhere but on the game being played (F5 and F11 even
// there), and Enter on the waiting game plays it; the maze list shows the map playing and goes back to a shipped maze;
// the first maze says what its door wants; axe-core finds no serious or critical fault with the console
// open. Usage: node visitor_test.js (with puppeteer-core and axe-core on NODE_PATH; CHROMIUM names the
// browser).

const fs = require('fs');
const path = require('path');
const { check, pause, run, seriousFaults } = require('./harness');

const startTimeout = 90000;
const corridor = '9 3\nWWWWWWWWW\nWS00000GW\nWWWWWWWWW\n';

// Runs in the page before its scripts: every key event, to see afterwards whether anything cancelled
// it (a listener on the window, first to capture, sees each event even when the page stops it later).
function logKeys() {
  window.mazeKeys = [];
  window.addEventListener('keydown', (event) => window.mazeKeys.push(event), true);
}

async function openPage(browser, origin, address, watch) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => watch.errors.push(String(error)));
  await page.evaluateOnNewDocument(logKeys);
  await page.setViewport({ width: 960, height: 600 });
  await page.goto(origin + address);
  return page;
}

function waitForState(page, state, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout, polling: 50 }, state)
    .then(() => true, () => false);
}

function focused(page) {
  return page.evaluate(() => document.activeElement.id || document.activeElement.tagName.toLowerCase());
}

// Presses `keys` ("Control+KeyF": held together) on what has the focus; whether the last keydown was
// cancelled, by the game or anyone.
async function cancelled(page, keys) {
  const parts = keys.split('+');
  for (const key of parts) {
    await page.keyboard.down(key);
  }
  for (const key of parts.reverse()) {
    await page.keyboard.up(key);
  }
  return page.evaluate(() => window.mazeKeys[window.mazeKeys.length - 1].defaultPrevented);
}

// The browser's keys, to be left to it wherever the game is not being played. Headless Chromium does
// not act on its own shortcuts (F5 reloads nothing there): that no one cancels them is what is seen.
const browserKeys = ['Tab', 'Shift+Tab', 'ArrowDown', 'Backspace', 'F5', 'F11', 'F1', 'Control+KeyC', 'Control+KeyF',
  'Control+KeyR', 'Enter'];

async function keyboardAlone(browser, origin, watch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch);
  check(await waitForState(page, 'playing'), 'map1.txt starts');
  const reached = [];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    reached.push(await focused(page));
  }
  for (const id of ['canvas', 'menu-button', 'menu', 'own', 'edit-maze']) {
    check(reached.includes(id), `Tab reaches #${id} with the game loaded (${reached.join(' ')})`);
  }
  for (const [where, focus] of [['the page', 'body'], ['the panel\'s Menu button', '#menu-button'], ['the maze list', '#menu']]) {
    const kept = [];
    for (const keys of browserKeys.filter((key) => key !== 'Enter' || focus === 'body')) {
      await page.$eval(focus, (element) => (element === document.body ? document.activeElement.blur() : element.focus()));
      if (await cancelled(page, keys)) {
        kept.push(keys);
      }
    }
    check(kept.length === 0, `on ${where} the browser's keys are not cancelled (${kept.join(', ') || 'none'})`);
  }
  check(await page.$eval('#menu', (menu) => menu.value) === 'map2.txt', 'the arrow keys move in the maze list');
  check(await waitForState(page, 'playing'), 'which plays the maze chosen');
  await page.focus('#edit-maze');
  await page.keyboard.press('Enter');
  check(await page.waitForSelector('#editor:not([hidden])', { timeout: 5000 }).then(() => true, () => false),
    'Enter on "Edit this maze" opens the editor');
  await page.focus('#editor-close');
  await page.keyboard.press('Enter');
  check(await page.$eval('#editor', (editor) => editor.hidden), 'Enter on Close closes it');

  await page.focus('#canvas');
  const waiting = [];
  for (const keys of browserKeys.filter((key) => key !== 'Enter')) {
    await page.focus('#canvas');
    if (await cancelled(page, keys)) {
      waiting.push(keys);
    }
  }
  check(waiting.length === 0, `on the waiting game the browser's keys are not cancelled (${waiting.join(', ') || 'none'})`);
  await page.focus('#canvas');
  await page.keyboard.press('Enter');
  const captured = await page.waitForFunction(() => document.pointerLockElement === document.getElementById('canvas'),
    { timeout: 5000 }).then(() => true, () => false);
  check(captured && await page.$eval('#paused', (notice) => notice.hidden), 'Enter on the waiting game plays it');
  check(await cancelled(page, 'ArrowLeft') && await cancelled(page, 'Tab'), 'the game played takes its keys (an arrow turns, Tab stays)');
  check(!await cancelled(page, 'F11') && !await cancelled(page, 'F5'), 'F11 and F5 stay the browser\'s while it plays');
  await page.close();
}

// The maze list shows the map playing, the player's own too, and goes back from it to a shipped maze.
async function mazeList(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch);
  check(await waitForState(page, 'playing'), 'map1.txt starts');
  const tip = () => page.$eval('#tip', (element) => (element.hidden ? '' : element.textContent));
  check(/key/.test(await tip()) && /door/.test(await tip()), `the first maze says what its door wants ("${(await tip()).replace(/\s+/g, ' ')}")`);
  const file = path.join(scratch, 'corridor.txt');
  fs.writeFileSync(file, corridor);
  await (await page.$('#own')).uploadFile(file);
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('Row 1: WS00000GW'),
    { timeout: startTimeout });
  check(await waitForState(page, 'playing'), 'a map of the player\'s own plays');
  check(await page.$eval('#menu', (menu) => menu.value) === 'own/corridor.txt', 'the maze list shows it');
  check(await tip() === '', 'and the first maze\'s hint is gone');
  await page.select('#menu', 'map1.txt');
  check(await page.waitForFunction(() => /== map1\.txt\n[^]*Row 2: W+\n/.test(document.getElementById('console').textContent.split('== own/')[1] || ''),
    { timeout: startTimeout }).then(() => true, () => false) && await waitForState(page, 'playing'),
  'choosing map1.txt in the list plays it again');
  await page.close();
}

async function accessible(browser, origin, watch) {
  const page = await openPage(browser, origin, '/?map=map2.txt', watch);
  check(await waitForState(page, 'playing'), 'map2.txt starts');
  await page.$eval('#console-box', (details) => { details.open = true; });
  await page.$$eval('#panel details', (all) => all.forEach((details) => { details.open = true; }));
  await pause(300);
  const faults = await seriousFaults(page);
  check(faults.length === 0, `axe-core: no serious or critical fault on the page with the console open (${faults.join('; ') || 'none'})`);
  const names = await page.evaluate(() => ['canvas'].map((id) => {
    const element = document.getElementById(id);
    return `${element.getAttribute('role')}: ${element.getAttribute('aria-label')}`;
  }));
  check(!/null/.test(names[0]), `the game's canvas has a role and a name (${names[0]})`);
  await page.close();
}

run('visitor', async ({ browser, origin, scratch }) => {
  const watch = { errors: [] };
  await keyboardAlone(browser, origin, watch);
  await mazeList(browser, origin, watch, scratch);
  await accessible(browser, origin, watch);
  check(watch.errors.length === 0, `no script error on the page (${watch.errors.join('; ') || 'none'})`);
});
