'use strict';
// The map editor: paint a maze on its grid or type its text (the text is the one truth; each follows the
// other), see the map checker's verdict as you draw (the mapcheck command's own code, in a worker), play it,
// share it as a link that carries the map in the address fragment, or download its file. The checker, the
// links and the generator are MapEdit's (mapedit-client.js), the verdict beside the game MapBox's
// (map-box.js). Loaded before page.js: the page asks it for the address's maze (linkedMap) before the game
// starts.
(function () {
  // The pieces, their order and the largest map are the game's own (MapEdit.pieces()), and come once the
  // checker's module is there; the palette calls the spawn the start, and names each key and door's letter.
  let pieceTable = null;

  // For the tests and the curious: the checker's last time, and Play to the first frame.
  const timings = MapEdit.timings;
  const check = MapEdit.check;

  // ---- The editor's elements.
  const editor = document.createElement('section');
  editor.id = 'editor';
  editor.hidden = true;
  editor.innerHTML = `
    <div id="editor-tools">
      <span id="editor-pieces"></span>
      <span class="group">
        <button type="button" id="editor-undo" title="Undo (Ctrl+Z)">Undo</button>
        <button type="button" id="editor-redo" title="Redo (Ctrl+Y)">Redo</button>
      </span>
      <span class="group">
        <input id="editor-width" type="number" min="3" max="201" aria-label="Width"> by
        <input id="editor-height" type="number" min="3" max="201" aria-label="Height">
        <button type="button" id="editor-resize">Resize</button>
        <button type="button" id="editor-empty">New empty</button>
        <button type="button" id="editor-generate">New maze</button>
      </span>
      <span class="group">
        <button type="button" id="editor-play" class="main">Play</button>
        <button type="button" id="editor-share">Share</button>
        <button type="button" id="editor-download">Download</button>
        <button type="button" id="editor-close">Close</button>
      </span>
    </div>
    <div id="editor-body">
      <div id="editor-grid-box"><canvas id="editor-grid" tabindex="0" role="application" aria-label="The maze's grid: paint it with the mouse, or type its text beside it"></canvas><div id="editor-refusal" hidden></div></div>
      <div id="editor-side">
        <div id="editor-verdict" aria-live="polite"><p id="editor-summary">Checking...</p><ul id="editor-problems"></ul>
          <p id="editor-plan" class="small"></p></div>
        <div id="editor-link" hidden><p id="editor-link-text"></p><input id="editor-link-address" readonly aria-label="The link"></div>
        <textarea id="editor-text" spellcheck="false" aria-label="The map's text"></textarea>
        <details id="editor-format" open><summary>The map format</summary>
          <p>The first line gives the width and the height. Then one line per row of the grid, each exactly as
          wide as the width: <b>W</b> wall, <b>0</b> floor, <b>S</b> where the player starts, <b>G</b> the goal
          (the golden crystal), <b>a</b>&ndash;<b>e</b> keys and <b>A</b>&ndash;<b>E</b> doors: a key opens the
          doors of its letter. Lines starting with <b>#</b> are comments; empty lines are skipped. Wall the whole
          border: the game puts no wall around the grid.</p>
          <p>Paint with the mouse; keys choose the piece (W, 0, S, G, a&ndash;e for keys, Shift+a&ndash;e for doors);
          Ctrl+Z undoes, Ctrl+Y redoes.</p></details>
      </div>
    </div>`;
  const $ = (id) => editor.querySelector('#' + id);
  const canvas = $('editor-grid');
  const textArea = $('editor-text');
  const paletteBox = $('editor-pieces');

  function makePalette(table) {
    pieceTable = table;
    EditorGrid.usePieces(table);
    for (const { character, piece: kind } of table.pieces) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.piece = character;
      button.textContent = character;
      const name = kind === 'spawn' ? 'start' : kind;
      button.title = kind === 'key' || kind === 'door' ? `${name} ${character}` : name;
      // Named for a screen reader as seen and as meant ("W: wall"): a name without the shown letter would
      // not match what a voice-control user reads on the button.
      button.setAttribute('aria-label', `${character}: ${button.title}`);
      paletteBox.appendChild(button);
    }
    choosePiece(piece);
    // Every cell anew: the colours changed, which the cells' looks do not record.
    if (!editor.hidden) {
      drawGrid(true);
    }
  }

  // ---- The editor's state: the text, its history, the piece, the name it downloads as.
  let text = '';
  let name = 'maze.txt';
  let piece = 'W';
  const undoStack = [];
  const redoStack = [];
  let lastTyped = 0;
  let verdict = null;
  let checkedText = null;
  let checking = false;
  let cellSize = 16;
  let playingOwn = false;  // the game plays the editor's text

  function setText(next, how) {
    if (next === text) {
      return;
    }
    const now = performance.now();
    if (how !== 'typed' || now - lastTyped > 800) {
      undoStack.push(text);
      redoStack.length = 0;
    }
    lastTyped = how === 'typed' ? now : 0;
    text = next;
    render(how);
  }

  function undo(from, to) {
    if (from.length === 0) {
      return;
    }
    to.push(text);
    text = from.pop();
    lastTyped = 0;
    render('history');
  }

  // After every change of the text: the text box (unless it was typed there), the check, and the verdict
  // and grid drawn once, the verdict shown as stale until the check of this text answers.
  function render(how) {
    if (how !== 'typed') {
      textArea.value = text;
    }
    requestCheck();
    showVerdict();
  }

  // `whole`: every cell drawn anew, not only those that changed.
  function drawGrid(whole) {
    const map = MapText.parse(text);
    const longest = map.rows.reduce((most, index) => Math.max(most, map.lines[index].text.length), 0);
    // A header larger than any map is not taken at its word: only the rows the text has are drawn.
    const largest = pieceTable ? pieceTable.largestSide : 0;
    const columns = Math.max(longest, map.width > 0 && map.width <= largest ? map.width : 0);
    const rows = Math.max(map.rows.length, map.height > 0 && map.height <= largest ? map.height : 0);
    const area = $('editor-grid-box').getBoundingClientRect();
    const room = Math.max(120, Math.min(area.width || 600, (area.height || 600)));
    cellSize = Math.max(4, Math.min(32, Math.floor(room / (Math.max(columns, rows) + 2))));
    const fresh = checkedText === text;
    EditorGrid.draw(canvas, map, columns, rows, cellSize, {
      route: verdict ? verdict.route : [],
      stale: !fresh,
      problemCells: verdict && fresh ? verdict.problemCells : [],
      refusedRow: verdict && fresh ? verdict.refusedRow : -1,
    }, whole === true);
    if (!$('editor-width').matches(':focus')) {
      $('editor-width').value = map.width !== null ? map.width : '';
    }
    if (!$('editor-height').matches(':focus')) {
      $('editor-height').value = map.height !== null ? map.height : '';
    }
    showRefusal(fresh ? verdict : null, map);
  }

  // A refused map's message next to the grid, at the row it names.
  function showRefusal(current, map) {
    const note = $('editor-refusal');
    note.hidden = !current || current.status !== 1;
    if (note.hidden) {
      return;
    }
    const row = current.refusedRow;
    note.textContent = current.refusal + (row >= 0 ? ` (text line ${MapText.lineOfRow(map, row)})` : '');
    const top = row >= 0 ? (row + 1) * cellSize * canvas.getBoundingClientRect().height / canvas.height : 0;
    note.style.top = Math.round(canvas.offsetTop + top) + 'px';
  }

  function showVerdict() {
    const fresh = checkedText === text;
    const summary = $('editor-summary');
    summary.textContent = verdict ? capital(verdict.summary) : 'Checking...';
    summary.className = !verdict ? '' : verdict.status === 0 ? 'good' : 'bad';
    summary.classList.toggle('stale', !fresh);
    const list = $('editor-problems');
    if (list.verdict !== verdict) {
      list.verdict = verdict;
      list.textContent = '';
      for (const problem of verdict ? verdict.problems : []) {
        const item = document.createElement('li');
        item.textContent = problem;
        list.appendChild(item);
      }
      $('editor-plan').textContent = verdict && verdict.plan ? 'Plan: ' + verdict.plan : '';
    }
    drawGrid();
  }

  function capital(line) {
    return line ? line[0].toUpperCase() + line.slice(1) : '';
  }

  // One check at a time; a text changed meanwhile is checked when the answer comes.
  function requestCheck() {
    if (checking || checkedText === text) {
      editor.dataset.checked = checkedText === text ? 'yes' : 'no';
      return;
    }
    checking = true;
    const sent = text;
    check(sent).then((answer) => {
      checking = false;
      verdict = answer;
      checkedText = sent;
      editor.dataset.checked = sent === text ? 'yes' : 'no';
      showVerdict();
      if (sent !== text) {
        requestCheck();
      }
    });
    editor.dataset.checked = 'no';
  }

  // ---- Painting.
  let stroke = null;
  function paintAt(event) {
    const began = performance.now();
    const rect = canvas.getBoundingClientRect();
    const { column, row } = EditorGrid.cellAt(canvas, cellSize, event.clientX - rect.left, event.clientY - rect.top);
    if (stroke.last && stroke.last.column === column && stroke.last.row === row) {
      return;
    }
    // Fill the cells between two pointer events of a quick drag.
    const from = stroke.last || { column, row };
    const steps = Math.max(Math.abs(column - from.column), Math.abs(row - from.row));
    const map = MapText.parse(text);
    for (let i = 0; i <= steps; i++) {
      const at = steps === 0 ? 0 : i / steps;
      MapText.withCell(map, Math.round(from.column + (column - from.column) * at),
        Math.round(from.row + (row - from.row) * at), piece);
    }
    stroke.last = { column, row };
    if (map.text !== text) {
      if (!stroke.saved) {
        undoStack.push(text);
        redoStack.length = 0;
        stroke.saved = true;
      }
      text = map.text;
      lastTyped = 0;
      render('painted');
      // The page's own work for each step of a stroke that changed the map: what keeps painting smooth.
      timings.paintSteps.push(performance.now() - began);
    }
  }
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    canvas.setPointerCapture(event.pointerId);
    stroke = { last: null, saved: false };
    timings.paintSteps = [];
    paintAt(event);
  });
  canvas.addEventListener('pointermove', (event) => {
    if (stroke) {
      paintAt(event);
    }
  });
  const endStroke = () => {
    stroke = null;
  };
  canvas.addEventListener('pointerup', endStroke);
  canvas.addEventListener('pointercancel', endStroke);

  function choosePiece(character) {
    piece = character;
    for (const button of paletteBox.children) {
      button.classList.toggle('chosen', button.dataset.piece === character);
    }
  }
  paletteBox.addEventListener('click', (event) => {
    if (event.target.dataset.piece) {
      choosePiece(event.target.dataset.piece);
    }
  });

  // Keys and clicks in the editor are the editor's: the game (SDL hears the mouse's releases on the
  // document) never sees them, and the page takes no click here as the moment to capture the mouse.
  for (const kind of ['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'click', 'pointerdown', 'pointerup']) {
    editor.addEventListener(kind, (event) => event.stopPropagation());
  }
  document.addEventListener('pointerlockchange', () => {
    if (!editor.hidden && document.pointerLockElement) {
      document.exitPointerLock();
    }
  });
  editor.addEventListener('keydown', (event) => {
    const key = event.key;
    if ((event.ctrlKey || event.metaKey) && (key === 'z' || key === 'Z' || key === 'y')) {
      event.preventDefault();
      if (key === 'y' || event.shiftKey) {
        undo(redoStack, undoStack);
      } else {
        undo(undoStack, redoStack);
      }
      return;
    }
    if (event.target.matches('textarea, input') || event.ctrlKey || event.metaKey || event.altKey) {
      return;
    }
    // A piece's own character chooses it; so does a lower-case letter of an upper-case piece with no
    // lower-case one (w for the wall; a lower-case key letter stays the key).
    const known = (character) => pieceTable && pieceTable.pieces.some((entry) => entry.character === character);
    if (key.length === 1 && known(key)) {
      choosePiece(key);
    } else if (key.length === 1 && known(key.toUpperCase())) {
      choosePiece(key.toUpperCase());
    }
  });

  textArea.addEventListener('input', () => setText(textArea.value, 'typed'));
  $('editor-undo').addEventListener('click', () => undo(undoStack, redoStack));
  $('editor-redo').addEventListener('click', () => undo(redoStack, undoStack));

  function askedSize() {
    const clamp = (value) => Math.max(3, Math.min(201, Math.floor(Number(value)) || 3));
    return [clamp($('editor-width').value), clamp($('editor-height').value)];
  }
  $('editor-resize').addEventListener('click', () => {
    const [width, height] = askedSize();
    setText(MapText.resized(MapText.parse(text), width, height), 'resized');
  });
  $('editor-empty').addEventListener('click', () => {
    const [width, height] = askedSize();
    name = 'maze.txt';
    setText(MapText.empty(width, height), 'new');
  });
  $('editor-generate').addEventListener('click', async () => {
    const [width] = askedSize();
    const seed = Math.floor(Math.random() * 1000000);
    // The generator keeps the size within what it makes.
    const maze = await MapEdit.generate(width, 5, seed);
    if (maze !== null) {
      name = 'maze.txt';
      setText(maze, 'new');
    }
  });

  // ---- Play, share, download.
  function pauseGame(paused) {
    const game = window.Module;
    if (!game || !game.calledRun) {
      return;
    }
    if (paused && game.pauseMainLoop) {
      game.pauseMainLoop();
    } else if (!paused && game.resumeMainLoop) {
      game.resumeMainLoop();
    }
    const audio = game.SDL2 && game.SDL2.audioContext;
    if (audio) {
      (paused ? audio.suspend() : audio.resume()).catch(() => {});
    }
  }

  // Opens the editor, on `withText` when given; `returnOnEscape`: Escape after playing comes back here.
  function openEditor(withText, withName, returnOnEscape) {
    if (returnOnEscape !== undefined) {
      playingOwn = returnOnEscape;
    }
    if (withText !== undefined && withText !== text) {
      if (text !== '') {
        undoStack.push(text);
        redoStack.length = 0;
      }
      text = withText;
      name = withName || name;
      render('opened');
    }
    editor.hidden = false;
    document.body.classList.add('editing');
    if (document.pointerLockElement) {
      document.exitPointerLock();
    }
    pauseGame(true);
    drawGrid(true);
    canvas.focus();
  }

  function closeEditor() {
    editor.hidden = true;
    document.body.classList.remove('editing');
    pauseGame(false);
  }

  $('editor-close').addEventListener('click', closeEditor);
  $('editor-play').addEventListener('click', async () => {
    timings.play = performance.now();
    timings.firstFrameAfterPlay = undefined;
    playingOwn = true;
    closeEditor();
    window.mazePage.playText(name, text);
    MapBox.show(text, name);
    MapBox.putInAddress(text);
  });
  $('editor-share').addEventListener('click', async () => {
    const link = await MapBox.putInAddress(text);
    $('editor-link').hidden = false;
    const address = $('editor-link-address');
    if (link.address) {
      $('editor-link-text').textContent = `This link plays the maze (${link.length} characters); it is in the address too:`;
      address.hidden = false;
      address.value = link.address;
      address.select();
    } else {
      $('editor-link-text').textContent = `This maze is too large for a link (${link.length} characters, more than ` +
        `${MapEdit.linkLimit}): use Download and send the file instead.`;
      address.hidden = true;
      $('editor-download').focus();
    }
  });
  $('editor-download').addEventListener('click', () => {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = name;
    document.body.appendChild(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  });

  // Escape after playing the editor's maze (once the mouse is free) goes back to the editor as it was.
  window.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && editor.hidden && playingOwn && document.pointerLockElement === null) {
      openEditor();
    }
  }, true);

  // The time from Play to the game's first frame on the editor's maze.
  new MutationObserver(() => {
    if (document.body.dataset.state === 'playing' && timings.play !== undefined &&
        timings.firstFrameAfterPlay === undefined) {
      timings.firstFrameAfterPlay = performance.now() - timings.play;
    }
  }).observe(document.body, { attributes: true, attributeFilter: ['data-state'] });

  // A map opened on the page is not the editor's: Escape no longer comes back here.
  window.addEventListener('maze-own-map', () => {
    playingOwn = false;
  });

  // "Edit this maze": the map playing, read from the game's files.
  function editPlaying() {
    const path = window.mazePage.currentMap();
    let mapText = '';
    try {
      mapText = new TextDecoder().decode(window.Module.FS.readFile('/' + path));
    } catch (error) {
      mapText = MapText.empty(11, 11);
    }
    openEditor(mapText, path.split('/').pop(), false);
  }

  function attach() {
    document.body.appendChild(editor);
    const editButton = document.getElementById('edit-maze');
    if (editButton) {
      editButton.addEventListener('click', editPlaying);
    }
    choosePiece('W');
    MapEdit.pieces().then((table) => {
      if (table) {
        makePalette(table);
      }
    });
    window.addEventListener('resize', () => {
      if (!editor.hidden) {
        drawGrid();
      }
    });
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', attach);
  } else {
    attach();
  }

  window.mazeEditor = { linkedMap: MapBox.linkedMap, timings, open: openEditor, check, link: MapEdit.link };
})();
