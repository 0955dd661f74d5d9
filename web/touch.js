'use strict';
// The touch screen's controls: a stick bottom left walks and steps, a drag on the right half turns the
// view, and buttons jump, crouch (held) and drop the key. They show from the first touch and hide again
// when the mouse or the keyboard is used. Every finger is followed on its own, so walking and turning go
// together. The game takes them as a pad's stick and buttons (maze_touch_* in the game); a button is named
// by what it does (its data-button), and the game alone knows which pad button that is.
(function () {
  const overlay = document.createElement('div');
  overlay.id = 'touch';
  overlay.innerHTML = '<div id="touch-look"></div><div id="touch-stick"><div id="touch-base">' +
    '<div id="touch-knob"></div></div></div><div id="touch-buttons">' +
    '<button type="button" id="touch-drop" data-button="drop">Drop</button>' +
    '<button type="button" id="touch-crouch" data-button="crouch">Crouch</button>' +
    '<button type="button" id="touch-jump" data-button="jump">Jump</button></div>';
  document.body.appendChild(overlay);
  const stickZone = document.getElementById('touch-stick');
  const base = document.getElementById('touch-base');
  const knob = document.getElementById('touch-knob');
  const look = document.getElementById('touch-look');

  const fingers = new Map();  // touch identifier -> what the finger does
  let stickFinger = null;

  // Calls the game's maze_* function `name` with numbers and strings, once the game is there.
  function game(name, ...args) {
    const module = window.Module;
    if (module && module['_' + name]) {
      module.ccall(name, null, args.map((arg) => (typeof arg === 'string' ? 'string' : 'number')), args);
    }
  }

  function startSound() {
    const audio = window.Module && window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  }

  function useTouch() {
    if (document.body.dataset.input !== 'touch') {
      document.body.dataset.input = 'touch';
    }
    startSound();
  }

  function useMouseOrKeys() {
    if (document.body.dataset.input === 'touch') {
      releaseAll();
      document.body.dataset.input = 'mouse';
    }
  }

  // The stick's deflection, -1..1 each way, from the middle of its base.
  function moveStick(touch) {
    const box = base.getBoundingClientRect();
    const reach = box.width / 2;
    let x = (touch.clientX - (box.left + reach)) / reach;
    let y = (touch.clientY - (box.top + reach)) / reach;
    const length = Math.hypot(x, y);
    if (length > 1) {
      x /= length;
      y /= length;
    }
    knob.style.transform = 'translate(' + (x * reach) + 'px, ' + (y * reach) + 'px)';
    game('maze_touch_stick', x, y);
  }

  function letStickGo() {
    stickFinger = null;
    knob.style.transform = '';
    game('maze_touch_stick', 0, 0);
  }

  function press(button, down) {
    button.classList.toggle('held', down);
    game('maze_touch_button', button.dataset.button, down ? 1 : 0);
  }

  function releaseAll() {
    for (const finger of fingers.values()) {
      if (finger.button) {
        press(finger.button, false);
      }
    }
    fingers.clear();
    letStickGo();
    game('maze_touch_release');
  }

  function onStart(event) {
    event.preventDefault();
    for (const touch of event.changedTouches) {
      const target = touch.target;
      if (target.dataset && target.dataset.button) {
        fingers.set(touch.identifier, { button: target });
        press(target, true);
      } else if (stickZone.contains(target) && stickFinger === null) {
        stickFinger = touch.identifier;
        fingers.set(touch.identifier, { stick: true });
        moveStick(touch);
      } else {
        fingers.set(touch.identifier, { lastX: touch.clientX });
      }
    }
  }

  // Only the game's own fingers are kept from the page: a tap elsewhere (the panel's button, a notice)
  // must still become its click.
  function ownsAny(event) {
    return Array.from(event.changedTouches).some((touch) => fingers.has(touch.identifier));
  }

  function onMove(event) {
    if (ownsAny(event)) {
      event.preventDefault();
    }
    for (const touch of event.changedTouches) {
      const finger = fingers.get(touch.identifier);
      if (!finger) {
        continue;
      }
      if (finger.stick) {
        moveStick(touch);
      } else if (finger.lastX !== undefined) {
        game('maze_touch_drag', touch.clientX - finger.lastX);
        finger.lastX = touch.clientX;
      }
    }
  }

  function onEnd(event) {
    if (ownsAny(event)) {
      event.preventDefault();
    }
    for (const touch of event.changedTouches) {
      const finger = fingers.get(touch.identifier);
      fingers.delete(touch.identifier);
      if (finger && finger.button) {
        press(finger.button, false);
      } else if (finger && finger.stick) {
        letStickGo();
      }
    }
  }

  // Any touch on the page shows the controls and starts the sound, the panel's too; only those on the
  // game are the player's.
  window.addEventListener('touchstart', useTouch, { capture: true, passive: true });
  const options = { passive: false };
  for (const element of [stickZone, look, document.getElementById('touch-buttons')]) {
    element.addEventListener('touchstart', onStart, options);
  }
  // Before the controls show, the first touch lands on the canvas: it shows them, and may turn the view.
  document.getElementById('canvas').addEventListener('touchstart', onStart, options);
  window.addEventListener('touchmove', onMove, options);
  window.addEventListener('touchend', onEnd, options);
  window.addEventListener('touchcancel', (event) => {
    onEnd(event);
    releaseAll();
  }, options);
  // A finger never captures the mouse: a tap's click does not reach the page's capture, and a capture
  // taken during a touch (the game asks for one at start) is given back at once.
  window.addEventListener('click', (event) => {
    const tapped = event.pointerType === 'touch' || document.body.dataset.input === 'touch';
    if (tapped && event.target === document.getElementById('canvas')) {
      event.stopImmediatePropagation();
    }
  }, true);
  document.addEventListener('pointerlockchange', () => {
    if (document.pointerLockElement && document.body.dataset.input === 'touch') {
      document.exitPointerLock();
    }
  });
  window.addEventListener('blur', releaseAll);
  // Capturing: the page keeps some keys from the game's canvas (page.js), and they too are the keyboard's.
  window.addEventListener('keydown', useMouseOrKeys, true);
  for (const kind of ['pointerdown', 'pointermove']) {
    window.addEventListener(kind, (event) => {
      if (event.pointerType === 'mouse') {
        useMouseOrKeys();
      }
    });
  }
})();
