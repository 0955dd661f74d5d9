'use strict';
// A game played in the page and recorded through the game's input stream plays back in a fresh game on the
// same maze, with no key pressed, to the same end by the same road: every turn's updates, the player's
// place, heading and carried key after it and what happened in it, to the bit (the page's trace), and the
// playback takes exactly what was recorded. The page's pace is its updates, so a recording needs no clock.
// Usage: node replay_test.js (with puppeteer-core on NODE_PATH; CHROMIUM names the browser, default chromium).

const fs = require('fs');
const path = require('path');
const { check, run } = require('./harness');

const startTimeout = 90000;
// A key to take on the way, its door to open, the goal behind.
const keysAndDoor = '12 3\nWWWWWWWWWWWW\nWS0a00A000GW\nWWWWWWWWWWWW\n';

function waitForState(page, state, timeout = startTimeout) {
  return page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout, polling: 50 }, state)
    .then(() => true, () => false);
}

function ask(page, name) {
  return page.evaluate((call) => JSON.parse(window.Module.ccall(call, 'string', [], [])), name);
}

// Waits until the game playing answers `test(state, value)` (maze_player), polling on a timer.
function playerBecomes(page, test, value, timeout = 60000) {
  return page.waitForFunction((source, wanted) => {
    const state = JSON.parse(window.Module.ccall('maze_player', 'string', [], []));
    return state !== null && new Function('state', 'value', 'return ' + source)(state, wanted);
  }, { polling: 20, timeout }, test, value).then(() => true, () => false);
}

run('replay', async ({ browser, origin, scratch }) => {
  const errors = [];
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setViewport({ width: 960, height: 540 });
  await page.goto(origin + '/?map=map1.txt');
  check(await waitForState(page, 'playing'), 'map1.txt starts');

  await page.evaluate(() => window.Module.ccall('maze_record_next', null, [], []));
  const file = path.join(scratch, 'keys-and-door.txt');
  fs.writeFileSync(file, keysAndDoor);
  await (await page.$('#own')).uploadFile(file);
  check(await waitForState(page, 'playing'), 'the maze to record starts');
  await page.click('#canvas');
  // Keys can be taken only after the game's first seconds: wait for them on the game's own clock.
  check(await playerBecomes(page, 'state.ticks >= value', 3600), "the game's first seconds pass");
  await page.keyboard.down('w');
  check(await playerBecomes(page, "state.carrying === 'a'", null), 'walking takes the key');
  await page.keyboard.press('Space');
  const won = await waitForState(page, 'won', 60000);
  await page.keyboard.up('w');
  check(won, 'the door opens before the key and the recorded game is won');
  const recorded = await ask(page, 'maze_trace');
  check(recorded.recorded === recorded.turns && recorded.updates > 0,
    `every turn of the game was recorded (${JSON.stringify(recorded)})`);

  await page.evaluate(() => window.Module.ccall('maze_replay_next', null, [], []));
  await page.click('#again');
  check(await waitForState(page, 'won', 60000), 'played back with no key pressed, the game is won again');
  const replayed = await ask(page, 'maze_trace');
  check(replayed.turns === recorded.turns && replayed.updates === recorded.updates,
    `in as many turns and updates (${replayed.turns} and ${replayed.updates}, recorded ${recorded.turns} and ${recorded.updates})`);
  check(replayed.digest === recorded.digest, `by the same road, to the bit (${replayed.digest}, recorded ${recorded.digest})`);
  check(replayed.followed, 'the playback took exactly what was recorded');
  check(errors.length === 0, `no script error on the page (${errors.join('; ') || 'none'})`);
  await page.close();
});
