'use strict';
// The map editor's worker: runs the map checker and the link codec (mapedit.js and its WebAssembly, built
// from the same code as the mapcheck command) off the page's thread, so painting never waits for a verdict.
// It also answers the game's own tables, so the page asks instead of keeping copies: the pieces of a map
// (their characters, colours and the largest map) and the game's reading of a map's text.
// Messages in: {id, kind: 'check' | 'encode' | 'decode' | 'read', text}, {id, kind: 'generate', size, doors,
// seed} or {id, kind: 'tables'}; out: {id, result, ms} once the WebAssembly is ready, in the order asked.
const queue = [];
let ready = false;

function withText(text, call) {
  const length = Module.lengthBytesUTF8(text);
  const pointer = Module._malloc(length + 1);
  Module.stringToUTF8(text, pointer, length + 1);
  try {
    return Module.UTF8ToString(call(pointer, length));
  } finally {
    Module._free(pointer);
  }
}

function answer(message) {
  const started = performance.now();
  let result;
  if (message.kind === 'check') {
    result = JSON.parse(withText(message.text, (pointer, length) => Module._mapedit_check(pointer, length)));
  } else if (message.kind === 'encode') {
    result = withText(message.text, (pointer, length) => Module._mapedit_encode(pointer, length));
  } else if (message.kind === 'decode') {
    result = JSON.parse(withText(message.text, (pointer) => Module._mapedit_decode(pointer)));
  } else if (message.kind === 'read') {
    result = JSON.parse(withText(message.text, (pointer, length) => Module._mapedit_read(pointer, length)));
  } else if (message.kind === 'tables') {
    result = JSON.parse(Module.UTF8ToString(Module._mapedit_tables()));
  } else {
    result = Module.UTF8ToString(Module._mapedit_generate(message.size, message.doors, message.seed));
  }
  self.postMessage({ id: message.id, result, ms: performance.now() - started });
}

self.Module = {
  onRuntimeInitialized() {
    ready = true;
    queue.splice(0).forEach(answer);
  },
};

self.onmessage = (event) => {
  if (ready) {
    answer(event.data);
  } else {
    queue.push(event.data);
  }
};

importScripts('mapedit.js');
