'use strict';
// The map editor of the browser build (build-web/site/) in headless Chromium: a corridor painted with a key
// and its door is solvable with its route drawn, and without the key it is not, saying why; text typed
// becomes the grid, undo and redo walk the history, a row of the wrong width is refused beside the grid at
// its row; Play wins the painted maze by holding W, Escape comes back to it as it was; Share's link plays
// the same maze in a fresh page and Edit opens it, and a map too large for a link is told to download; the downloaded file gets the same verdict from the
// desktop's mapcheck (build/tools/mapcheck/mapcheck, when built); damaged links are refused with a message
// and the default maze plays; a map opened from a file gets its verdict beside the game and goes into the
// address. A map dropped on the editor opens in it; no notice of the game shows over the editor; the
// link's field fits the editor's column; axe-core finds no serious fault in the editor; the grid redrawn
// where it changed equals the grid drawn whole. Prints the figures: the checker's time on map2 and map3,
// a stroke across map3 and a keystroke in its text to the next frame, Play to first frame, map2's link.
// Usage: node editor_test.js (with puppeteer-core on NODE_PATH; CHROMIUM names the browser).

const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { root, check, pause, run, seriousFaults, nextFrame } = require('./harness');

const startTimeout = 90000;
const mapcheck = path.join(root, 'build/tools/mapcheck/mapcheck');

async function openPage(browser, origin, address, watch) {
  const page = await browser.newPage();
  await page.setViewport({ width: 960, height: 600 });
  page.on('pageerror', (error) => watch.errors.push(String(error)));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin + '/') && !url.startsWith('data:') && !url.startsWith('blob:')) {
      watch.foreign.push(url);
    }
  });
  await page.goto(origin + address);
  return page;
}

function waitForState(page, state, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout }, state)
    .then(() => true, () => false);
}

// Waits until the editor's verdict is on its current text; returns the verdict line.
async function verdictNow(page) {
  await page.waitForFunction(() => document.getElementById('editor').dataset.checked === 'yes', { timeout: 30000 });
  return page.$eval('#editor-summary', (element) => element.textContent);
}

function problems(page) {
  return page.$$eval('#editor-problems li', (items) => items.map((item) => item.textContent));
}

// Clicks the centre of a grid cell with the piece `piece` chosen by its key.
async function paint(page, piece, column, row) {
  await page.keyboard.press(piece);
  const point = await cellCentre(page, column, row);
  await page.mouse.click(point.x, point.y);
}

async function cellCentre(page, column, row) {
  return page.evaluate((c, r) => {
    const canvas = document.getElementById('editor-grid');
    const rect = canvas.getBoundingClientRect();
    const columns = Number(document.getElementById('editor-width').value) + 2;
    const size = rect.width / columns;
    return { x: rect.left + (c + 1.5) * size, y: rect.top + (r + 1.5) * size };
  }, column, row);
}

// The colour drawn in a cell at a point given as fractions of its side (the centre by default, where a
// route through the cell runs).
function cellColour(page, column, row, across = 0.5, down = 0.5) {
  return page.evaluate((c, r, x, y) => {
    const canvas = document.getElementById('editor-grid');
    const size = canvas.width / (Number(document.getElementById('editor-width').value) + 2);
    const pixel = canvas.getContext('2d').getImageData(Math.floor((c + 1 + x) * size), Math.floor((r + 1 + y) * size), 1, 1).data;
    return [pixel[0], pixel[1], pixel[2]];
  }, column, row, across, down);
}

function isRouteRed(colour) {
  return colour[0] === 220 && colour[1] === 20 && colour[2] === 20;
}

async function setText(page, text) {
  await page.$eval('#editor-text', (area, value) => {
    area.value = value;
    area.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

function editorText(page) {
  return page.$eval('#editor-text', (area) => area.value);
}

// The corridor of the tests: the start, a key a, its door A between walls, and the goal.
const painted = '12 3\nWWWWWWWWWWWW\nWS000a0A00GW\nWWWWWWWWWWWW\n';

// The game's notices (and the first maze's hint) that show over the open editor: none should.
function noticesOverEditor(page) {
  return page.evaluate(() => ['paused', 'notice', 'loading', 'tip']
    .filter((id) => document.getElementById(id) && document.getElementById(id).getClientRects().length > 0));
}

async function paintAndCheck(page) {
  await page.click('#edit-maze');
  await page.waitForSelector('#editor:not([hidden])');
  const over = await noticesOverEditor(page);
  check(over.length === 0, `the waiting game's notices stay behind the editor (${over.join(', ') || 'none shown'})`);
  await page.$eval('#editor-width', (input) => { input.value = '12'; });
  await page.$eval('#editor-height', (input) => { input.value = '3'; });
  await page.click('#editor-empty');
  await verdictNow(page);
  await paint(page, 'a', 5, 1);
  await paint(page, 'A', 7, 1);
  check(await editorText(page) === painted, 'painting the key and its door writes them into the text');
  const solved = await verdictNow(page);
  check(solved === 'Solvable in 9 steps', `the painted corridor is solvable ("${solved}")`);
  check(isRouteRed(await cellColour(page, 3, 1)), 'the route is drawn through the corridor');

  await paint(page, '0', 5, 1);
  const broken = await verdictNow(page);
  check(/^Not solvable: /.test(broken) && /door A/.test(broken), `without the key it is not solvable, saying why ("${broken}")`);
  check((await problems(page)).some((line) => line.startsWith('door A at (7,1) has no key a')), 'the problem list names the door without a key');
  check(!isRouteRed(await cellColour(page, 3, 1)), 'no route is drawn');

  await setText(page, painted.replace('WS000a0A00GW', 'WS0a000A00GW'));
  check(await verdictNow(page) === 'Solvable in 9 steps', 'typed text is checked');
  const key = await cellColour(page, 3, 1, 0.5, 0.27);
  check(key[0] === 255 && key[1] === 230 && key[2] === 0, `the grid follows the typed text: key a's yellow at (3,1) (${key})`);

  await page.click('#editor-undo');
  check(await editorText(page) === painted.replace('WS000a0A00GW', 'WS00000A00GW'), 'Undo goes back to the text before the typing');
  check(/^Not solvable/.test(await verdictNow(page)), 'and to its verdict');
  await page.click('#editor-redo');
  await page.click('#editor-undo');
  await page.click('#editor-undo');
  check(await editorText(page) === painted, 'Undo again brings back the painted key');
  check(await verdictNow(page) === 'Solvable in 9 steps', 'solvable again');

  await setText(page, '12 3\nWWWWWWWWWWWW\n# a comment\nWS000a0A0GW\nWWWWWWWWWWWW\n');
  await verdictNow(page);
  const refusal = await page.$eval('#editor-refusal', (note) => (note.hidden ? '' : note.textContent));
  check(refusal === 'Row 1 of map had incorrect width of 11 (text line 4)', `a short row is refused beside the grid at its row ("${refusal}")`);
  await page.click('#editor-undo');
  check(await editorText(page) === painted, 'Undo after typing restores the map');
  await verdictNow(page);
}

async function playAndReturn(page, timings) {
  await page.click('#editor-play');
  const started = await page.waitForFunction(() => window.mazeEditor.timings.firstFrameAfterPlay !== undefined,
    { timeout: startTimeout }).then(() => true, () => false);
  check(started && await waitForState(page, 'playing'), 'Play starts the game on the painted maze');
  timings.playToFirstFrame = await page.evaluate(() => window.mazeEditor.timings.firstFrameAfterPlay);
  check((await page.$eval('#console', (element) => element.textContent)).includes('Row 1: WS000a0A00GW'), 'the game echoes the painted rows');
  await page.click('#canvas');
  // Keys cannot be taken in the game's first seconds: of its own time, which a busy machine runs slower.
  await page.waitForFunction(() => {
    const player = JSON.parse(window.Module.ccall('maze_player', 'string', [], []));
    return player !== null && player.ticks > 3600;
  }, { polling: 50, timeout: 60000 }).catch(() => {});
  await page.keyboard.down('w');
  const won = await waitForState(page, 'won', 150000);
  await page.keyboard.up('w');
  check(won, 'holding W takes the key, opens the door and wins');
  await page.keyboard.press('Escape');
  check(await page.waitForSelector('#editor:not([hidden])', { timeout: 5000 }).then(() => true, () => false), 'Escape returns to the editor');
  check(await editorText(page) === painted, 'with the map as it was');
  const over = await noticesOverEditor(page);
  check(over.length === 0, `the win's notice stays behind the editor (${over.join(', ') || 'none shown'})`);
  await page.click('#editor-close');
  await page.click('#again');
  check(await waitForState(page, 'playing', 30000), '"Play again" after the editor was closed plays the maze again');
  await page.keyboard.press('Escape');
  check(await page.waitForSelector('#editor:not([hidden])', { timeout: 5000 }).then(() => true, () => false), 'and Escape returns to the editor');
}

// A map dropped on the open editor opens there, to edit; the game behind it does not load it.
async function droppedIntoEditor(page) {
  const dropped = '7 3\nWWWWWWW\nWS0a0GW\nWWWWWWW\n';
  const state = await page.evaluate(() => document.body.dataset.state);
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'dropped.txt', { type: 'text/plain' }));
    document.getElementById('editor-text').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, dropped);
  await page.waitForFunction((text) => document.getElementById('editor-text').value === text, { timeout: 5000 }, dropped)
    .catch(() => {});
  check(await editorText(page) === dropped, 'a map dropped on the editor opens in it');
  check(await page.evaluate(() => document.body.dataset.state) === state && await page.$eval('#loading', (note) => note.hidden),
    'and the game behind does not start loading it');
  await verdictNow(page);
  await page.click('#editor-undo');
  check(await editorText(page) === painted, 'Undo goes back to the map before the drop');
  await verdictNow(page);
}

async function shareAndOpen(browser, origin, page, watch) {
  await page.click('#editor-share');
  await page.waitForSelector('#editor-link:not([hidden])');
  const link = await page.$eval('#editor-link-address', (input) => input.value);
  check(link.startsWith(origin + '/#map=1'), `Share gives a link carrying the map (${link.length} characters)`);
  const overrun = await page.evaluate(() => document.getElementById('editor-link-address').getBoundingClientRect().right -
    document.getElementById('editor-side').getBoundingClientRect().right);
  check(overrun <= 0.5, `the link's field stays within the editor's column (${overrun.toFixed(1)} px past it)`);
  const faults = await seriousFaults(page);
  check(faults.length === 0, `axe-core: no serious or critical fault on the editor (${faults.join('; ') || 'none'})`);
  const fresh = await openPage(browser, origin, link.slice(origin.length), watch);
  check(await waitForState(fresh, 'playing'), 'the link plays in a fresh page');
  check((await fresh.$eval('#console', (element) => element.textContent)).includes('Row 1: WS000a0A00GW'), 'the same maze');
  await fresh.waitForFunction(() => /solvable in 9 steps/.test(document.getElementById('map-verdict-text').textContent), { timeout: 30000 })
    .catch(() => {});
  check(/solvable in 9 steps/.test(await fresh.$eval('#map-verdict-text', (element) => element.textContent)), 'its verdict shows beside the game');
  await fresh.click('#map-verdict-edit');
  check(await editorText(fresh) === painted, 'Edit opens it in the editor');
  await fresh.close();
}

async function downloadAgrees(page, scratch) {
  const folder = path.join(scratch, 'downloads');
  fs.mkdirSync(folder);
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.click('#editor-download');
  let files = [];
  for (let waited = 0; waited < 10000 && files.length === 0; waited += 200) {
    await pause(200);
    files = fs.readdirSync(folder).filter((file) => !file.endsWith('.crdownload'));
  }
  check(files.length === 1 && files[0] === 'maze.txt', `Download saves the map's file (${files.join(', ')})`);
  if (files.length !== 1) {
    return;
  }
  const file = path.join(folder, files[0]);
  check(fs.readFileSync(file, 'utf8') === painted, 'the file holds the map text');
  if (!fs.existsSync(mapcheck)) {
    console.log(`     (skipped: no ${mapcheck} to compare with)`);
    return;
  }
  const checked = spawnSync(mapcheck, [file], { encoding: 'utf8' });
  const line = checked.stdout.split('\n').find((text) => text.startsWith(file + ': solvable') || text.startsWith(file + ': not'));
  const pageVerdict = await page.$eval('#editor-summary', (element) => element.textContent);
  check(checked.status === 0 && line && line.slice(file.length + 2).toLowerCase() === pageVerdict.toLowerCase(),
    `the desktop's mapcheck agrees ("${line}", status ${checked.status})`);
}

// A map with too much in it for a link: Share says so and points to Download.
async function tooLargeToShare(page) {
  let seed = 7;
  const rows = [];
  for (let row = 0; row < 130; row++) {
    let line = '';
    for (let column = 0; column < 130; column++) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      line += 'W0SGabcdeABCDE'[seed % 14];
    }
    rows.push(line);
  }
  await setText(page, '130 130\n' + rows.join('\n') + '\n');
  await page.click('#editor-share');
  await page.waitForFunction(() => /too large for a link/.test(document.getElementById('editor-link-text').textContent),
    { timeout: 30000 }).catch(() => {});
  const said = await page.$eval('#editor-link-text', (element) => element.textContent);
  check(/too large for a link \(\d+ characters, more than 8000\): use Download/.test(said), `Share refuses a map too large for a link ("${said}")`);
  check(await page.$eval('#editor-link-address', (input) => input.hidden), 'and gives no link');
  await page.click('#editor-undo');
}

async function hostileLinks(browser, origin, watch) {
  for (const [link, message] of [['1AAAA', 'damaged'], ['2AAAA', 'another version'], ['1$(alert)', 'damaged']]) {
    const page = await openPage(browser, origin, '/#map=' + link, watch);
    check(await waitForState(page, 'playing'), `#map=${link}: the default maze plays`);
    const text = await page.$eval('#map-verdict-text', (element) => element.textContent);
    check(text.includes(message), `and the link is refused with a message ("${text}")`);
    check((await page.$eval('#console', (element) => element.textContent)).includes('Row 20: '), 'map2.txt is what plays');
    await page.close();
  }
}

async function ownFile(browser, origin, watch, scratch) {
  const page = await openPage(browser, origin, '/?map=map1.txt', watch);
  check(await waitForState(page, 'playing'), 'map1.txt starts');
  const file = path.join(scratch, 'keyless.txt');
  fs.writeFileSync(file, '7 3\nWWWWWWW\nWSA00GW\nWWWWWWW\n');
  await (await page.$('#own')).uploadFile(file);
  await page.waitForFunction(() => /not solvable/.test(document.getElementById('map-verdict-text').textContent), { timeout: 30000 })
    .catch(() => {});
  check(/keyless\.txt: not solvable/.test(await page.$eval('#map-verdict-text', (element) => element.textContent)), 'a map from a file gets its verdict beside the game');
  await page.waitForFunction(() => location.hash.startsWith('#map=1'), { timeout: 10000 }).catch(() => {});
  check((await page.evaluate(() => location.hash)).startsWith('#map=1'), 'and goes into the address');
  await page.click('#map-verdict-edit');
  check((await editorText(page)).includes('WSA00GW'), 'Edit opens it in the editor');
  await page.close();
}

// The grid drawn cell by cell as the map changed is the grid drawn whole (as on opening the editor).
async function drawnAsWhole(page, when) {
  await verdictNow(page);
  await nextFrame(page);
  const pixels = () => page.evaluate(() => {
    const canvas = document.getElementById('editor-grid');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i++) {
      hash = (Math.imul(hash, 31) + data[i]) | 0;
    }
    return `${canvas.width}x${canvas.height}:${hash}`;
  });
  const changed = await pixels();
  await page.evaluate(() => window.mazeEditor.open());
  check(changed === await pixels(), `the grid redrawn where it changed is the grid drawn whole, ${when}`);
}

// Keystrokes in map3.txt's text, each replacing a cell of row 40, timed from the test to the page's next
// frame.
async function keystrokes(page) {
  const times = [];
  for (let column = 3; column < 13; column++) {
    await page.$eval('#editor-text', (area, at) => {
      const lines = area.value.split('\n');
      const rows = lines.map((line, index) => index).filter((index) => /^[W0SGa-eA-E]{65}$/.test(lines[index]));
      const offset = lines.slice(0, rows[40]).reduce((sum, line) => sum + line.length + 1, 0) + at;
      area.focus();
      area.setSelectionRange(offset, offset + 1);
    }, column);
    const pressed = Date.now();
    await page.keyboard.type(column % 2 === 0 ? 'W' : '0');
    await nextFrame(page);
    times.push(Date.now() - pressed);
  }
  times.sort((a, b) => a - b);
  console.log(`     typing in map3.txt's text: a keystroke to the next frame ${times[times.length >> 1]} ms (median of ` +
    `${times.length}; the longest ${times[times.length - 1]} ms)`);
  const row = (await editorText(page)).split('\n').filter((line) => /^[W0SGa-eA-E]{65}$/.test(line))[40];
  check(row.slice(3, 13) === '0W'.repeat(5), `the keystrokes replace the cells they select (${row.slice(0, 16)})`);
}

async function figures(page, timings) {
  const result = await page.evaluate(async () => {
    const figures = {};
    for (const name of ['map2.txt', 'map3.txt']) {
      const text = new TextDecoder().decode(window.Module.FS.readFile('/' + name));
      const verdict = await window.mazeEditor.check(text);
      figures[name] = { ms: window.mazeEditor.timings.lastCheck, summary: verdict.summary };
      figures[name].link = (await window.mazeEditor.link(text)).length;
    }
    return figures;
  });
  // A stroke across the large maze: the page's time for its steps, and the cells it painted.
  await page.evaluate(() => window.mazeEditor.open(new TextDecoder().decode(window.Module.FS.readFile('/map3.txt')), 'map3.txt'));
  await verdictNow(page);
  await page.keyboard.press('c');
  const from = await cellCentre(page, 1, 31);
  const to = await cellCentre(page, 63, 31);
  // Each move of the stroke timed from the test until the page has drawn its next frame: the page's
  // script and the drawing, as the painter waits for them.
  const began = Date.now();
  const moves = [];
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 40; i++) {
    const moved = Date.now();
    await page.mouse.move(from.x + ((to.x - from.x) * i) / 40, from.y + ((to.y - from.y) * i) / 40);
    await nextFrame(page);
    moves.push(Date.now() - moved);
  }
  await page.mouse.up();
  const strokeMs = Date.now() - began;
  const row = (await editorText(page)).split('\n').filter((line) => /^[W0SGa-eA-E]{65}$/.test(line))[31];
  check(row === 'W' + 'c'.repeat(63) + 'W', 'a stroke across map3.txt paints every cell it crosses');
  const steps = (await page.evaluate(() => window.mazeEditor.timings.paintSteps)).sort((a, b) => a - b);
  moves.sort((a, b) => a - b);
  console.log(`     painting on map3.txt: a stroke of 40 moves over 63 cells took ${(strokeMs / 1000).toFixed(1)} s; a move to ` +
    `the next frame ${moves[moves.length >> 1]} ms (median; the longest ${moves[moves.length - 1]} ms); the page's script ` +
    `alone ${steps[steps.length >> 1].toFixed(1)} ms a step`);
  check(/solvable/i.test(await verdictNow(page)), 'and the checker answers on the painted map');
  await drawnAsWhole(page, 'after the stroke and its verdict');
  await keystrokes(page);
  await drawnAsWhole(page, 'after typing and its verdict');
  for (const [name, figure] of Object.entries(result)) {
    console.log(`     ${name}: checked in the page in ${figure.ms.toFixed(1)} ms (${figure.summary}); link of ${figure.link} characters`);
  }
  check(/^solvable/.test(result['map3.txt'].summary), 'the page finds map3.txt solvable');
  console.log(`     Play to first frame: ${Math.round(timings.playToFirstFrame)} ms`);
}

run('editor', async ({ browser, origin, scratch }) => {
  const watch = { foreign: [], errors: [] };
  const timings = {};
  const page = await openPage(browser, origin, '/?map=map1.txt', watch);
  check(await waitForState(page, 'playing'), 'map1.txt starts');
  await paintAndCheck(page);
  await playAndReturn(page, timings);
  await shareAndOpen(browser, origin, page, watch);
  await downloadAgrees(page, scratch);
  await droppedIntoEditor(page);
  await tooLargeToShare(page);
  await figures(page, timings);
  await page.close();
  await hostileLinks(browser, origin, watch);
  await ownFile(browser, origin, watch, scratch);
  check(watch.foreign.length === 0, `every request stays on the site (${watch.foreign.join(', ') || 'none elsewhere'})`);
  check(watch.errors.length === 0, `no script error on the page (${watch.errors.join('; ') || 'none'})`);
});
