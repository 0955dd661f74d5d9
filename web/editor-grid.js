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

  // What each canvas shows, cell by cell, so that a change redraws only the cells it touches: a stroke or a
  // keystroke on a large maze must not repaint thousands of cells.
  const shown = new WeakMap();

  // The route's segments ([x0, y0, x1, y1] in cells) that cross each cell, by cell index. A segment's
  // band stays within the cells between its ends: it goes from centre to centre, narrower than a cell.
  function routeByCell(route, columns, rows) {
    const byCell = new Map();
    for (let i = 2; i + 1 < route.length; i += 2) {
      const segment = [route[i - 2], route[i - 1], route[i], route[i + 1]];
      for (let row = Math.min(segment[1], segment[3]); row <= Math.max(segment[1], segment[3]); row++) {
        for (let column = Math.min(segment[0], segment[2]); column <= Math.max(segment[0], segment[2]); column++) {
          const index = cellIndex(column, row, columns, rows);
          if (index < 0) {
            continue;
          }
          if (!byCell.has(index)) {
            byCell.set(index, []);
          }
          byCell.get(index).push(segment);
        }
      }
    }
    return byCell;
  }

  // The cell's place in the list of cells, the ring around the grid included; -1 beyond the ring.
  function cellIndex(column, row, columns, rows) {
    const within = column >= -1 && column <= columns && row >= -1 && row <= rows;
    return within ? (row + 1) * (columns + 2) + column + 1 : -1;
  }

  // Each cell's look, the grid's ring around it included: its character (null on the ring) and whatever
  // of the overlay lies on it, as a key that differs whenever its pixels would.
  function looks(map, columns, rows, overlay) {
    const byCell = routeByCell(overlay.route || [], columns, rows);
    const problems = new Set((overlay.problemCells || []).map(([column, row]) => cellIndex(column, row, columns, rows)));
    const cells = [];
    for (let row = -1; row <= rows; row++) {
      for (let column = -1; column <= columns; column++) {
        const index = cells.length;
        const inside = row >= 0 && row < rows && column >= 0 && column < columns;
        const segments = byCell.get(index);
        const character = inside ? MapText.cell(map, column, row) : null;
        const problem = problems.has(index);
        const refused = overlay.refusedRow >= 0 && row === overlay.refusedRow;
        cells.push({
          column, row, index, character, segments, problem, refused,
          key: (inside ? character : '#') + (segments ? (overlay.stale ? 's' : 'r') + segments.join(';') : '') +
            (problem ? 'p' : '') + (refused ? 'x' : ''),
        });
      }
    }
    return cells;
  }

  function drawSegment(context, segment, size, thickness) {
    const [x0, y0, x1, y1] = segment.map((value) => (value + 1.5) * size);
    context.fillRect(Math.min(x0, x1) - thickness / 2, Math.min(y0, y1) - thickness / 2,
      Math.abs(x1 - x0) + thickness, Math.abs(y1 - y0) + thickness);
  }

  function drawBase(context, cell, size) {
    const x = (cell.column + 1) * size;
    const y = (cell.row + 1) * size;
    if (cell.character === null) {
      context.fillStyle = paint.outside;
      context.fillRect(x, y, size, size);
    } else {
      drawCell(context, cell.character, x, y, size);
    }
  }

  function drawProblem(context, column, row, size) {
    const line = Math.max(2, size / 6);
    context.strokeStyle = 'rgb(255,140,0)';
    context.lineWidth = line;
    context.strokeRect((column + 1) * size + line / 2, (row + 1) * size + line / 2, size - line, size - line);
  }

  const routeFill = (stale) => (stale ? `rgba(${routeColour.join(',')},0.35)` : paint.route);
  const refusedColour = 'rgba(230,30,30,0.45)';

  // One cell alone, clipped to it, drawn in the order the whole drawing follows (the cells, the route,
  // the problem frames, the refused row): its pixels come out as in a whole drawing. The problem frame
  // lies inside its cell, and the route's bands within the cells they join, so nothing spills over.
  function drawAlone(context, cell, size, stale) {
    context.save();
    context.beginPath();
    context.rect((cell.column + 1) * size, (cell.row + 1) * size, size, size);
    context.clip();
    drawBase(context, cell, size);
    if (cell.segments) {
      context.fillStyle = routeFill(stale);
      for (const segment of cell.segments) {
        drawSegment(context, segment, size, Math.max(1, Math.floor(size / 6)));
      }
    }
    if (cell.problem) {
      drawProblem(context, cell.column, cell.row, size);
    }
    if (cell.refused) {
      context.fillStyle = refusedColour;
      context.fillRect((cell.column + 1) * size, (cell.row + 1) * size, size, size);
    }
    context.restore();
  }

  function drawWhole(context, cells, size, overlay, width) {
    for (const cell of cells) {
      drawBase(context, cell, size);
    }
    const route = overlay.route || [];
    context.fillStyle = routeFill(overlay.stale);
    for (let i = 2; i + 1 < route.length; i += 2) {
      drawSegment(context, [route[i - 2], route[i - 1], route[i], route[i + 1]], size, Math.max(1, Math.floor(size / 6)));
    }
    for (const [column, row] of overlay.problemCells || []) {
      drawProblem(context, column, row, size);
    }
    if (overlay.refusedRow >= 0) {
      context.fillStyle = refusedColour;
      context.fillRect(0, (overlay.refusedRow + 1) * size, width, size);
    }
  }

  // Draws `map` (MapText.parse) on `canvas` with cells of `size` pixels; `overlay` holds the route
  // ([column, row, ...]), the problem cells ([[column, row], ...]), the refused row (or -1), and whether
  // the route is stale. Redraws only the cells whose look changed since the canvas's last drawing, all
  // of them after a change of size or `whole`. Returns how many cells it drew.
  function draw(canvas, map, columns, rows, size, overlay, whole) {
    const before = shown.get(canvas);
    // A canvas given a size is cleared and made anew, even the same size: only on a change.
    if (canvas.width !== (columns + 2) * size || canvas.height !== (rows + 2) * size) {
      canvas.width = (columns + 2) * size;
      canvas.height = (rows + 2) * size;
    }
    const same = !whole && before && before.columns === columns && before.rows === rows && before.size === size;
    // Drawn on the CPU from the first stroke on: a canvas read back (as a test does) moves there anyway,
    // and discs drawn before the move and after would differ at their edges.
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const cells = looks(map, columns, rows, overlay);
    shown.set(canvas, { columns, rows, size, cells });
    if (!same) {
      drawWhole(context, cells, size, overlay, canvas.width);
      return cells.length;
    }
    let drawn = 0;
    for (const cell of cells) {
      if (before.cells[cell.index].key !== cell.key) {
        drawAlone(context, cell, size, overlay.stale);
        drawn += 1;
      }
    }
    return drawn;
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
