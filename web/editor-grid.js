'use strict';
// The map editor's grid, drawn from above as `mapcheck --png` draws a map: walls dark, floor light, keys
// as discs and doors as framed cells in the game's colour of their letter, the goal yellow in a dark frame,
// the spawn a blue ring, unrecognised characters pink, and a ring of white around the grid (the space the
// game leaves open outside it). Over it: the plan's route in red, the cells a problem names framed in
// orange, and the row a refused map stops at in red. Which character is which piece, the colours of the
// keys, the doors and the goal, and those of the rest are the game's and mapcheck's own (usePieces, from the
// checker's module); until they come, every cell is drawn plain.
const EditorGrid = (function () {
  // character -> {piece, colour} from the game's table; null until it has come.
  let pieces = null;
  // The picture's colours by name, as 'rgb(...)'; plain greys until the table has come.
  let paint = { outside: '#fff', floor: 'rgb(220,220,220)', route: 'rgb(0,0,0)' };
  let routeColour = [0, 0, 0];

  function rgb(colour) {
    return `rgb(${colour[0]},${colour[1]},${colour[2]})`;
  }

  // The game's pieces and the picture's palette ({pieces: [{character, piece, colour}], palette}, from
  // MapEdit.pieces()).
  function usePieces(table) {
    pieces = new Map(table.pieces.map((entry) => [entry.character, entry]));
    paint = Object.fromEntries(Object.entries(table.palette).map(([name, colour]) => [name, rgb(colour)]));
    routeColour = table.palette.route;
  }

  // A letter written on a colour: white on a dark one, black on a light one.
  function inkOn(colour) {
    return 0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2] < 100 ? '#fff' : '#000';
  }

  function disc(context, x, y, radius, colour) {
    context.fillStyle = colour;
    context.beginPath();
    context.arc(x, y, Math.max(1, radius), 0, 2 * Math.PI);
    context.fill();
  }

  function drawCell(context, character, x, y, size) {
    const frame = Math.max(1, Math.floor(size / 8));
    const centreX = x + size / 2;
    const centreY = y + size / 2;
    const entry = pieces && pieces.get(character);
    const piece = character === '' ? 'none' : !pieces ? 'unknown yet' : entry ? entry.piece : 'unrecognised';
    if (piece === 'none') {
      context.fillStyle = 'rgb(150,150,150)';
      context.fillRect(x, y, size, size);
      context.fillStyle = 'rgb(120,120,120)';
      context.fillRect(x, y + size / 2 - frame / 2, size, frame);
    } else if (piece === 'wall') {
      context.fillStyle = paint.wall;
      context.fillRect(x, y, size, size);
    } else if (piece === 'door') {
      context.fillStyle = paint.doorFrame;
      context.fillRect(x, y, size, size);
      context.fillStyle = rgb(entry.colour);
      context.fillRect(x + frame, y + frame, size - 2 * frame, size - 2 * frame);
    } else if (piece === 'key') {
      context.fillStyle = paint.floor;
      context.fillRect(x, y, size, size);
      disc(context, centreX, centreY, size * 3 / 8, paint.dark);
      disc(context, centreX, centreY, size * 3 / 8 - 1, rgb(entry.colour));
    } else if (piece === 'goal') {
      context.fillStyle = paint.dark;
      context.fillRect(x, y, size, size);
      context.fillStyle = rgb(entry.colour);
      context.fillRect(x + frame, y + frame, size - 2 * frame, size - 2 * frame);
      disc(context, centreX, centreY, size / 6, paint.dark);
    } else if (piece === 'spawn') {
      context.fillStyle = paint.floor;
      context.fillRect(x, y, size, size);
      disc(context, centreX, centreY, size * 2 / 5, paint.spawnRing);
      disc(context, centreX, centreY, size / 6, paint.spawnDot);
    } else if (piece === 'floor' || piece === 'unknown yet') {
      context.fillStyle = paint.floor;
      context.fillRect(x, y, size, size);
    } else {
      context.fillStyle = paint.unrecognised;
      context.fillRect(x, y, size, size);
    }
    if (size >= 14 && (piece === 'key' || piece === 'door')) {
      context.fillStyle = inkOn(entry.colour);
      context.font = `bold ${Math.floor(size * 0.55)}px sans-serif`;
      context.textAlign = 'center';
      context.textBaseline = 'middle';
      context.fillText(character, centreX, centreY + 1);
    }
  }

  // Draws `map` (MapText.parse) on `canvas` with cells of `size` pixels; `overlay` holds the route
  // ([column, row, ...]), the problem cells ([[column, row], ...]) and the refused row (or -1).
  function draw(canvas, map, columns, rows, size, overlay) {
    // A canvas given a size is cleared and made anew, even the same size: only on a change.
    if (canvas.width !== (columns + 2) * size || canvas.height !== (rows + 2) * size) {
      canvas.width = (columns + 2) * size;
      canvas.height = (rows + 2) * size;
    }
    const context = canvas.getContext('2d');
    context.fillStyle = paint.outside;
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (let row = 0; row < rows; row++) {
      for (let column = 0; column < columns; column++) {
        drawCell(context, MapText.cell(map, column, row), (column + 1) * size, (row + 1) * size, size);
      }
    }
    const route = overlay.route || [];
    context.fillStyle = overlay.stale ? `rgba(${routeColour.join(',')},0.35)` : paint.route;
    const thickness = Math.max(1, Math.floor(size / 6));
    for (let i = 2; i + 1 < route.length; i += 2) {
      const x0 = (route[i - 2] + 1.5) * size;
      const y0 = (route[i - 1] + 1.5) * size;
      const x1 = (route[i] + 1.5) * size;
      const y1 = (route[i + 1] + 1.5) * size;
      context.fillRect(Math.min(x0, x1) - thickness / 2, Math.min(y0, y1) - thickness / 2,
        Math.abs(x1 - x0) + thickness, Math.abs(y1 - y0) + thickness);
    }
    context.strokeStyle = 'rgb(255,140,0)';
    context.lineWidth = Math.max(2, size / 6);
    for (const [column, row] of overlay.problemCells || []) {
      context.strokeRect((column + 1) * size + 1, (row + 1) * size + 1, size - 2, size - 2);
    }
    if (overlay.refusedRow >= 0) {
      context.fillStyle = 'rgba(230,30,30,0.45)';
      context.fillRect(0, (overlay.refusedRow + 1) * size, canvas.width, size);
    }
  }

  // The grid cell (column, row) under a point of the canvas in CSS pixels, or null off the grid.
  function cellAt(canvas, size, x, y) {
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    const column = Math.floor((x * scale) / size) - 1;
    const row = Math.floor((y * scale) / size) - 1;
    return { column, row };
  }

  return { draw, cellAt, usePieces };
})();
