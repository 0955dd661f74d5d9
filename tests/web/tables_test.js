'use strict';
// The page keeps none of the game's tables of its own: it asks the game's WebAssembly modules. In headless
// Chromium on build-web/site/: the page with no map in its address plays the map the game calls its default
// and names it in the menu; the map editor's palette is the game's table of pieces, in its order, and its
// grid paints each piece in the game's colour of it (the rest in mapcheck's); and the one reading the page must keep
// for itself (maptext.js: painting cannot wait for the checker's worker) finds the same header and rows as
// the game's own map reader, on a table of texts made to tell readers apart.
// Usage: node tables_test.js (with puppeteer-core on NODE_PATH; CHROMIUM names the browser).

const { check, run } = require('./harness');

const startTimeout = 90000;

async function openPage(browser, origin, address, watch) {
  const page = await browser.newPage();
  await page.setViewport({ width: 960, height: 600 });
  page.on('pageerror', (error) => watch.errors.push(String(error)));
  await page.goto(origin + address);
  return page;
}

function waitForState(page, state) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout: startTimeout }, state)
    .then(() => true, () => false);
}

async function defaultMap(page) {
  check(await waitForState(page, 'playing'), 'the page with no map in its address starts a game');
  const asked = await page.evaluate(() => window.Module.ccall('maze_default_map', 'string', [], []));
  const shown = await page.$eval('#menu', (menu) => menu.value);
  const echo = await page.$eval('#console', (element) => element.textContent);
  check(asked !== '' && shown === asked && echo.includes('Row 0: '),
    `it plays the game's default map, ${asked}, and the menu names it (${shown})`);
}

// The editor opened on a row of every piece of the game's table, each cell's colour read where the
// piece's own colour shows: inside a door's frame, on a key's disc, inside the goal's frame, on the start's
// ring (above a letter written on it, inside the dots).
async function paletteAndColours(page) {
  const table = await page.evaluate(() => MapEdit.pieces());
  check(table && table.pieces.length > 0 && table.largestSide > 0, 'the checker\'s module answers the game\'s pieces');
  await page.click('#edit-maze');
  await page.waitForSelector('#editor:not([hidden])');
  const palette = await page.$$eval('#editor-pieces button', (buttons) => buttons.map((button) => button.dataset.piece));
  check(palette.join('') === table.pieces.map((entry) => entry.character).join(''),
    `the palette offers the game's pieces in its order (${palette.join(' ')})`);
  const row = table.pieces.map((entry) => entry.character).join('');
  const text = `${row.length} 1\n${row}\n`;
  await page.$eval('#editor-text', (area, value) => {
    area.value = value;
    area.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
  const wrong = await page.evaluate((entries, palette) => {
    const canvas = document.getElementById('editor-grid');
    const size = canvas.width / (entries.length + 2);
    const context = canvas.getContext('2d');
    const expected = (entry) => entry.colour ||
      { wall: palette.wall, floor: palette.floor, spawn: palette.spawnRing }[entry.piece];
    return entries.filter((entry, column) => {
      const pixel = context.getImageData(Math.floor((column + 1.5) * size), Math.floor((1 + 0.2) * size), 1, 1).data;
      const colour = expected(entry);
      return !colour || pixel[0] !== colour[0] || pixel[1] !== colour[1] || pixel[2] !== colour[2];
    }).map((entry) => entry.character);
  }, table.pieces, table.palette);
  check(wrong.length === 0, 'the grid paints every piece in the colours of the game and of mapcheck\'s picture ' +
    `(wrong: ${wrong.join(' ') || 'none'})`);
  await page.click('#editor-close');
}

// Texts where two readers of the map format may part: line ends, comments, blank lines, the header's
// spacing, signs and size, what follows it on its line, characters outside ASCII.
const readerCases = [
  ['a plain map', '7 3\nWWWWWWW\nWS0aA0G\nWWWWWWW\n'],
  ['CR LF line ends', '3 2\r\nWWW\r\nWSG\r\n'],
  ['comments and blank lines between rows', '3 2\n# a comment\n\nWWW\n\n#WSG\nWSG\n'],
  ['no line end after the last row', '3 2\nWWW\nWSG'],
  ['the header over two lines', '3\n2\nWWW\nWSG\n'],
  ['a row after the header on its line', '3 2 WWW\nWSG\n'],
  ['a comment right after the header', '3 2# a comment\nWWW\nWSG\n'],
  ['signed sizes', '+3 +2\nWWW\nWSG\n'],
  ['a negative size', '-3 2\nWWW\nWSG\n'],
  ['tabs, vertical tabs and form feeds before the header', '\t\v\f3\t2\nWWW\nWSG\n'],
  ['a UTF-8 byte-order mark', '\ufeff3 2\nWWW\nWSG\n'],
  ['a no-break space before the header', '\u00a03 2\nWWW\nWSG\n'],
  ['a line separator before the header', '\u20283 2\nWWW\nWSG\n'],
  ['a width past the largest whole number', '99999999999 2\nWWW\nWSG\n'],
  ['a height at the largest whole number', '3 2147483647\nWWW\nWSG\n'],
  ['a height one past it', '3 2147483648\nWWW\nWSG\n'],
  ['no header', 'WWW\nWSG\n'],
  ['one number', '3\n'],
  ['an empty text', ''],
  ['a short row', '3 2\nWW\nWSG\n'],
  ['too many rows', '3 1\nWWW\nWSG\n'],
  ['too few rows', '3 3\nWWW\nWSG\n'],
  ['a carriage return inside a row', '3 2\nW\rW\nWSG\n'],
  ['carriage returns alone as line ends', '3 2\rWWW\rWSG\r'],
  ['two carriage returns before a line feed', '3 2\nWWW\r\r\nWSG\n'],
  ['a row of blanks', '3 2\n   \nWSG\n'],
  ['letters outside ASCII', '3 2\nWéW\nWSG\n'],
];

// The editor's reading against the game's: the same header when the game found one (none when it did
// not), and the same rows, every one the game met, up to a row it refused.
async function readerAgrees(page) {
  const results = await page.evaluate(async (cases) => {
    const out = [];
    for (const [name, text] of cases) {
      const game = await MapEdit.read(text);
      const page = MapText.parse(text);
      out.push({ name, game, page: { width: page.width, height: page.height, rows: page.rows.map((index) => page.lines[index].text) } });
    }
    return out;
  }, readerCases);
  for (const { name, game, page } of results) {
    const header = !game.error.startsWith('Map header');
    const sameHeader = header ? page.width === game.width && page.height === game.height : page.width === null;
    const met = page.rows.slice(0, game.rows.length);
    const sameRows = JSON.stringify(met) === JSON.stringify(game.rows) && (!game.ok || page.rows.length === game.rows.length);
    check(sameHeader && sameRows, `the editor reads ${name} as the game does (game: ${header ? `${game.width} by ` +
      `${game.height}` : 'no header'}, ${JSON.stringify(game.rows)}; editor: ${page.width} by ${page.height}, ${JSON.stringify(page.rows)})`);
  }
}

run('tables', async ({ browser, origin }) => {
  const watch = { errors: [] };
  const page = await openPage(browser, origin, '/', watch);
  await defaultMap(page);
  await paletteAndColours(page);
  await readerAgrees(page);
  await page.close();
  check(watch.errors.length === 0, `no script error on the page (${watch.errors.join('; ') || 'none'})`);
});
