'use strict';
// The page's side of the map editor's worker (mapedit-worker.js): the map checker's verdict read from the
// lines `mapcheck` prints (for a map named "map"), links that carry a map in the address, new mazes from
// mapgen's generator, and the game's own tables (the map's pieces, and its reading of a map's text). Should
// the worker not start, every answer says so instead of never coming.
const MapEdit = (function () {
  const linkLimit = 8000;  // characters of a whole link that mail and chat programs keep whole
  const noChecker = 'the map checker could not start in this browser';
  const waiting = new Map();
  const timings = {};  // for the tests and the curious: how long the last check took
  let nextId = 1;
  let broken = false;
  let worker = null;
  try {
    worker = new Worker('mapedit-worker.js');
  } catch (error) {
    broken = true;
  }

  function failAll() {
    broken = true;
    waiting.forEach((resolve) => resolve({ result: null }));
    waiting.clear();
  }
  if (worker) {
    worker.onmessage = (event) => {
      const resolve = waiting.get(event.data.id);
      waiting.delete(event.data.id);
      resolve(event.data);
    };
    worker.onerror = failAll;
  }

  // Answers come back in the order asked; {result: null} when the worker is gone.
  function ask(message) {
    if (broken) {
      return Promise.resolve({ result: null });
    }
    return new Promise((resolve) => {
      const id = nextId++;
      waiting.set(id, resolve);
      worker.postMessage(Object.assign({ id }, message));
    });
  }

  // {status (0 solvable, 2 not, 1 not loaded), summary, problems, problemCells, route, plan, refusal, refusedRow}.
  function readVerdict(result) {
    const verdict = { status: 1, problems: [], problemCells: [], route: [], summary: noChecker, plan: '',
      refusal: '', refusedRow: -1 };
    if (!result) {
      return verdict;
    }
    const lines = result.report.split('\n');
    verdict.status = result.status;
    verdict.route = result.route || [];
    for (const line of lines) {
      if (line.startsWith('map: problem: ')) {
        verdict.problems.push(line.slice(14));
      } else if (line.startsWith('map: plan: ')) {
        verdict.plan = line.slice(11);
      } else if (/^map: (solvable|not solvable|not shown solvable)/.test(line)) {
        verdict.summary = line.slice(5);
      }
    }
    for (const problem of verdict.problems) {
      for (const found of problem.matchAll(/\((-?\d+),(-?\d+)\)/g)) {
        verdict.problemCells.push([Number(found[1]), Number(found[2])]);
      }
    }
    if (result.status === 1) {
      // The game's own message: the line before "map: not loaded".
      const at = lines.findIndex((line) => line.startsWith('map: not loaded'));
      verdict.refusal = at > 0 ? lines[at - 1] : lines[0];
      verdict.summary = 'not loaded: the game stops with "' + verdict.refusal + '"';
      const row = /^Row (\d+) of map/.exec(verdict.refusal);
      const height = /^Map had incorrect height of (\d+)/.exec(verdict.refusal);
      verdict.refusedRow = row ? Number(row[1]) : height ? Number(height[1]) : -1;
    }
    return verdict;
  }

  function check(text) {
    return ask({ kind: 'check', text }).then((answer) => {
      timings.lastCheck = answer.ms;
      return readVerdict(answer.result);
    });
  }

  // The address that plays `text`, or null when the link would be too long (or cannot be made); `length`
  // is the whole link's length.
  async function link(text) {
    const packed = (await ask({ kind: 'encode', text })).result;
    if (packed === null) {
      return { address: null, length: 0 };
    }
    const address = location.origin + location.pathname + '#map=' + packed;
    return { address: address.length <= linkLimit ? address : null, length: address.length };
  }

  // The map a link carries: {text} or {error}.
  async function decode(packed) {
    const result = (await ask({ kind: 'decode', text: packed })).result;
    if (result === null) {
      return { error: 'The page cannot open links here: ' + noChecker + '.' };
    }
    return result.ok ? { text: result.text } : { error: result.error };
  }

  // A new maze's text from mapgen's generator, or null.
  async function generate(size, doors, seed) {
    return (await ask({ kind: 'generate', size, doors, seed })).result;
  }

  // The game's pieces ({pieces: [{character, piece, colour}], largestSide}, see tools/mapedit/PieceTable.h),
  // asked once, first of all; null when the worker is gone.
  const pieceTable = ask({ kind: 'tables' }).then((answer) => answer.result);
  function pieces() {
    return pieceTable;
  }

  // The game's own reading of a map's text ({ok, width, height, rows, error}; null when the worker is gone),
  // which the editor's MapText must agree with.
  async function read(text) {
    return (await ask({ kind: 'read', text })).result;
  }

  return { check, link, decode, generate, pieces, read, timings, linkLimit };
})();
