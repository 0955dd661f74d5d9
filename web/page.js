'use strict';
// The page around the game: the maze menu and ?map=, a map of one's own (file input or drop), the console
// panel, the click (or Enter on the game) that captures the mouse (the game pauses while the mouse is
// free, and hears keys only while it is played), the first maze's hint, the download's progress, the
// panel folded into a button on small screens, the fullscreen button, and what the page shows when a
// game is won or refused. A maze carried in the address (#map=..., unpacked by the map
// editor, editor.js) plays first; the editor plays its maze through window.mazePage.
(function () {
  const canvas = document.getElementById('canvas');
  const consoleBox = document.getElementById('console-box');
  const menuButton = document.getElementById('menu-button');
  const fullscreen = document.getElementById('fullscreen');
  const fullscreenLabel = document.getElementById('fullscreen-label');
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const loadingBar = document.getElementById('loading-bar');
  const pausedNotice = document.getElementById('paused');
  const panelConsole = document.getElementById('console');
  const menu = document.getElementById('menu');
  const own = document.getElementById('own');
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('notice-text');
  const again = document.getElementById('again');
  const noticeNext = document.getElementById('notice-next');
  const drop = document.getElementById('drop');
  const tip = document.getElementById('tip');

  const consoleLimit = 500000;  // characters kept in the panel; the oldest go first
  // The map the address names; without one the game plays its default map, asked once the game is there.
  const firstMap = new URLSearchParams(location.search).get('map');
  let currentMap = firstMap;
  let ready = false;
  let waiting = null;  // a map chosen before the game could take it
  let paused = false;  // what the game was last told
  // A screen too small for the panel beside the play: it folds into its button.
  const smallScreen = window.matchMedia('(max-width: 700px), (max-height: 500px)');
  // Played with the mouse, the game pauses while the mouse is free; a touch on the canvas plays by touch.
  let mousePlay = !window.matchMedia('(pointer: coarse)').matches;

  // For the tests and the curious: when the first frame of the page's first game was shown.
  window.mazeTimings = {};

  function consoleWrite(text) {
    const atEnd = panelConsole.scrollTop + panelConsole.clientHeight >= panelConsole.scrollHeight - 4;
    panelConsole.textContent += text;
    if (panelConsole.textContent.length > consoleLimit) {
      panelConsole.textContent = panelConsole.textContent.slice(-consoleLimit);
    }
    if (atEnd) {
      panelConsole.scrollTop = panelConsole.scrollHeight;
    }
  }

  // Browsers start a page's audio only after a gesture on it: the click that captures the mouse also
  // starts the game's sound.
  function startSound() {
    const audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  }

  function locked() {
    return document.pointerLockElement === canvas;
  }

  // Keys go to the game only while it plays: with the mouse free (before the first click, after Esc) it
  // waits, and says how to go on.
  // A gamepad plays without the mouse, as a touch screen does.
  function padThere() {
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    return pads.some((pad) => pad && pad.connected);
  }

  function waitsForMouse() {
    return document.body.dataset.state === 'playing' && mousePlay && !locked() && !padThere();
  }

  function followPointer() {
    const pause = waitsForMouse();
    pausedNotice.hidden = !pause;
    if (pause !== paused && ready) {
      paused = pause;
      window.Module.ccall('maze_pause', null, ['number'], [pause ? 1 : 0]);
    }
  }

  function showLoading(text, fraction) {
    loading.hidden = false;
    loadingText.textContent = text;
    if (fraction === undefined) {
      loadingBar.removeAttribute('value');
    } else {
      loadingBar.value = fraction;
    }
  }

  // The runtime's own progress: the data file's download, then the start.
  function runtimeStatus(text) {
    const counts = /\((\d+)\/(\d+)\)/.exec(text);
    if (counts) {
      const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
      showLoading(`Downloading the game's data: ${megabytes(counts[1])} of ${megabytes(counts[2])} MB`,
        Number(counts[1]) / Number(counts[2]));
    } else if (text.startsWith('Downloading')) {
      showLoading("Downloading the game's data");
    } else if (text !== '' && document.body.dataset.state === 'loading') {
      showLoading('Starting the game');
    }
  }

  function setPanel(open) {
    document.body.dataset.panel = open ? 'open' : 'folded';
    menuButton.setAttribute('aria-expanded', String(open));
  }

  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  function switchFullscreen() {
    const page = document.documentElement;
    if (fullscreenElement()) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      const request = page.requestFullscreen || page.webkitRequestFullscreen;
      Promise.resolve(request.call(page, { navigationUI: 'hide' })).catch(() => {});
    }
  }

  // The game's state: loading, playing (its first frame is shown), won or failed (the game stopped with
  // the message in `detail`), or stopped (the page's game itself broke down).
  function setState(state, detail) {
    document.body.dataset.state = state;
    if (state === 'playing' && window.mazeTimings.firstFrame === undefined) {
      window.mazeTimings.firstFrame = performance.now();
    }
    notice.hidden = !(state === 'won' || state === 'failed' || state === 'stopped');
    if (state === 'loading') {
      showLoading(`Loading ${currentMap}`);
    } else {
      loading.hidden = true;
    }
    // A refused map's message stays in the console, opened.
    if (state === 'failed') {
      consoleBox.open = true;
    }
    noticeText.textContent = detail || '';
    // The first maze says what its door wants: a key cannot be taken in a game's first seconds, and a
    // player walking straight on meets the door without it.
    tip.hidden = !(state === 'playing' && currentMap === 'map1.txt');
    // A refused map is opened again once it is fixed, from its file: only a won game is played again here.
    again.hidden = state !== 'won';
    noticeNext.textContent = state === 'won' ? 'or choose another maze, or open a map of your own'
      : state === 'failed' ? 'Choose another maze, or open a map of your own (again, once it is fixed).' : '';
    if (state !== 'playing' && locked()) {
      document.exitPointerLock();
    }
    followPointer();
  }

  function openMap(path) {
    currentMap = path;
    chooseInMenu(path);
    if (!ready) {
      waiting = path;
      return;
    }
    consoleWrite('\n== ' + path + '\n');
    if (smallScreen.matches) {
      setPanel(false);
    }
    setState('loading');
    window.Module.ccall('maze_open', null, ['string'], [path]);
  }

  // A map of one's own keeps its name, in a folder of its own so it never replaces the game's files.
  function writeOwnFile(fileName, bytes) {
    const name = fileName.replace(/[^A-Za-z0-9._ -]/g, '_').replace(/^\.+/, '') || 'map.txt';
    const FS = window.Module.FS;
    if (!FS.analyzePath('/own').exists) {
      FS.mkdir('/own');
    }
    FS.writeFile('/own/' + name, bytes);
    return 'own/' + name;
  }

  // A dropped or chosen file: played, and told to the map editor, which checks it and puts it in the address.
  async function openOwnFile(file, fromEditor) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (!fromEditor) {
      window.dispatchEvent(new CustomEvent('maze-own-map', { detail: { name: file.name, bytes } }));
    }
    const openNow = () => openMap(writeOwnFile(file.name, bytes));
    if (ready) {
      openNow();
    } else {
      window.Module.onReadyQueue.push(openNow);
    }
  }

  function chooseInMenu(path) {
    if (![...menu.options].some((option) => option.value === path)) {
      menu.add(new Option(path, path));
    }
    menu.value = path;
  }

  const linked = window.mazeEditor ? window.mazeEditor.linkedMap() : null;
  window.Module = {
    canvas,
    arguments: firstMap ? ['-m', firstMap] : [],
    // The address's maze, unpacked, becomes the first map (the game reads its arguments when it starts).
    preRun: [() => {
      if (!linked) {
        return;
      }
      window.Module.addRunDependency('linked map');
      linked.then((map) => {
        if (map) {
          currentMap = writeOwnFile(map.name, new TextEncoder().encode(map.text));
          // Trap: the runtime keeps this very array, read when its script ran: changed in place.
          window.Module.arguments.splice(0, Infinity, '-m', currentMap);
          chooseInMenu(currentMap);
        }
        window.Module.removeRunDependency('linked map');
      });
    }],
    onReadyQueue: [],
    print: (line) => consoleWrite(line + '\n'),
    printErr: (line) => console.warn(line),
    mazeConsole: consoleWrite,
    mazeState: setState,
    setStatus: runtimeStatus,
    onRuntimeInitialized() {
      ready = true;
      if (currentMap === null) {
        currentMap = window.Module.ccall('maze_default_map', 'string', [], []);
        chooseInMenu(currentMap);
      }
      followPointer();
      this.onReadyQueue.splice(0).forEach((action) => action());
      if (waiting !== null) {
        const path = waiting;
        waiting = null;
        openMap(path);
      }
    },
    onAbort(what) {
      setState('stopped', 'The game stopped (' + what + '). Reload the page to play again.');
    },
  };

  // For the map editor: play a map's text, and the path of the map playing.
  window.mazePage = {
    playText: (name, text) => openOwnFile(new File([text], name), true),
    currentMap: () => currentMap,
  };

  if (firstMap) {
    chooseInMenu(firstMap);
  }
  setPanel(!smallScreen.matches);
  smallScreen.addEventListener('change', () => setPanel(!smallScreen.matches));
  menuButton.addEventListener('click', () => setPanel(document.body.dataset.panel !== 'open'));
  fullscreen.hidden = !(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  fullscreen.addEventListener('click', switchFullscreen);
  const fullscreenChanged = () => {
    fullscreenLabel.textContent = fullscreenElement() ? 'Leave fullscreen' : 'Fullscreen';
  };
  document.addEventListener('fullscreenchange', fullscreenChanged);
  document.addEventListener('webkitfullscreenchange', fullscreenChanged);
  menu.addEventListener('change', () => {
    history.replaceState(null, '', location.pathname + '?map=' + encodeURIComponent(menu.value));
    openMap(menu.value);
    menu.blur();
    canvas.focus();
  });
  own.addEventListener('change', () => {
    if (own.files.length > 0) {
      openOwnFile(own.files[0]);
    }
    own.value = '';
    own.blur();
  });
  again.addEventListener('click', () => {
    openMap(currentMap);
    canvas.focus();
  });

  // A click, or Enter or Space on the game from the keyboard: the game takes the mouse and the keys.
  function play() {
    startSound();
    // SDL cancels the canvas's mouse presses, and with them the focus a click gives: the game's keys
    // come to the canvas only while it has the focus.
    canvas.focus();
    if (document.body.dataset.state === 'playing' && mousePlay && !locked()) {
      canvas.requestPointerLock();
    }
  }

  canvas.addEventListener('click', (event) => {
    // A mouse used again after touch (a laptop with a touch screen) plays with the mouse again.
    if (event.pointerType === 'mouse') {
      mousePlay = true;
    }
    if (smallScreen.matches) {
      setPanel(false);
    }
    play();
  });
  // A finger on the game folds the panel of a small screen: the touch controls cancel the touch, and
  // with it the click that would do so.
  window.addEventListener('pointerdown', (event) => {
    const onGame = event.target === canvas || (event.target.closest && event.target.closest('#touch'));
    if (onGame && smallScreen.matches && document.body.dataset.panel === 'open') {
      setPanel(false);
    }
  }, true);

  // SDL hears the keys on the canvas alone; everywhere else they are the page's and the browser's. On
  // the canvas the game takes them only while it is played: while it waits (or is won, or refused) Tab
  // leaves it, Enter or Space starts it, and the browser's keys work. The function keys are always the
  // browser's (F5 reloads, F11 is its fullscreen): the game has none. Key releases always reach the game,
  // which would otherwise keep a key held across a pause.
  function gamePlayed() {
    return document.body.dataset.state === 'playing' && !waitsForMouse();
  }
  function routeKey(event) {
    if (event.target !== canvas) {
      return;
    }
    const functionKey = /^F\d+$/.test(event.key);
    if (!functionKey && gamePlayed()) {
      return;
    }
    event.stopPropagation();
    if (event.type === 'keydown' && !functionKey && (event.key === 'Enter' || event.key === ' ') && waitsForMouse()) {
      event.preventDefault();
      play();
    }
  }
  window.addEventListener('keydown', routeKey, true);
  window.addEventListener('keypress', routeKey, true);
  window.addEventListener('touchstart', () => {
    startSound();
    if (mousePlay) {
      mousePlay = false;
      followPointer();
    }
  }, { passive: true });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('pointerlockchange', followPointer);
  window.addEventListener('gamepadconnected', followPointer);
  window.addEventListener('gamepaddisconnected', followPointer);

  const editing = () => document.body.classList.contains('editing');
  window.addEventListener('dragover', (event) => {
    event.preventDefault();
    drop.textContent = editing() ? 'Drop the map file to edit it' : 'Drop the map file to play it';
    drop.hidden = false;
  });
  window.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) {
      drop.hidden = true;
    }
  });
  window.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.hidden = true;
    if (!event.dataTransfer || event.dataTransfer.files.length === 0) {
      return;
    }
    const file = event.dataTransfer.files[0];
    // In the editor a dropped map is opened there, to edit: the game waits behind it and would not load it.
    if (editing() && window.mazeEditor) {
      file.text().then((text) => window.mazeEditor.open(text, file.name));
    } else {
      openOwnFile(file);
    }
  });
})();
