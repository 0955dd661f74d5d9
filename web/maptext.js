'use strict';
// A map's text as the map editor sees it: the text stays the one truth, and this finds its grid rows the way
// the game's map reader does (the width and height header, then every line that is neither empty nor a "#"
// comment is a row; a carriage return before the line feed is not part of the line), so a painted cell
// changes one character of its row and nothing else. The verdict on the text always comes from the checker.
// This reading stays in the page, as painting cannot wait for the checker's worker: it must agree with the
// game's reader (MapEdit.read), which the browser tests compare it with (tests/web/tables_test.js).
const MapText = (function () {
  // Trap: only C's blanks before a number, not JavaScript's \s (a byte-order mark, a no-break space), and
  // only whole numbers a C int holds: the game refuses the header otherwise.
  const header = /^[ \t\n\v\f\r]*([+-]?[0-9]+)/;
  const intRange = 2147483648;

  // {width, height, prefix, lines: [{text, cr}], rows: [line index], rowLineNumbers}; width and height are
  // null when the text has no header.
  function parse(text) {
    let rest = text;
    let prefix = '';
    const sizes = [];
    for (let i = 0; i < 2; i++) {
      const found = header.exec(rest);
      const size = found ? parseInt(found[1], 10) : NaN;
      if (!found || size < -intRange || size >= intRange) {
        break;
      }
      sizes.push(size);
      prefix += found[0];
      rest = rest.slice(found[0].length);
    }
    if (sizes.length < 2) {
      return { width: null, height: null, prefix: '', lines: [], rows: [], firstLine: 0, text };
    }
    const lines = rest.split('\n').map((line) => {
      const cr = line.endsWith('\r');
      return { text: cr ? line.slice(0, -1) : line, cr };
    });
    const rows = [];
    lines.forEach((line, index) => {
      if (line.text !== '' && line.text[0] !== '#') {
        rows.push(index);
      }
    });
    const firstLine = (prefix.match(/\n/g) || []).length;
    return { width: sizes[0], height: sizes[1], prefix, lines, rows, firstLine, text };
  }

  function join(map) {
    return map.prefix + map.lines.map((line) => line.text + (line.cr ? '\r' : '')).join('\n');
  }

  // The character at a column and row, or '' where the text has none.
  function cell(map, column, row) {
    if (row >= map.rows.length) {
      return '';
    }
    const line = map.lines[map.rows[row]].text;
    return column < line.length ? line[column] : '';
  }

  // The text with one cell changed; the same text when the text has no such cell.
  function withCell(map, column, row, character) {
    if (row < 0 || row >= map.rows.length || column < 0) {
      return map.text;
    }
    const line = map.lines[map.rows[row]];
    if (column >= line.text.length || line.text[column] === character) {
      return map.text;
    }
    line.text = line.text.slice(0, column) + character + line.text.slice(column + 1);
    const text = join(map);
    map.text = text;
    return text;
  }

  // The text's line number (from 1) of grid row `row`: where a message about that row points.
  function lineOfRow(map, row) {
    if (row < map.rows.length) {
      return map.firstLine + map.rows[row] + 1;
    }
    return map.firstLine + map.lines.length;
  }

  // A walled grid of floor with the spawn and the goal in opposite corners.
  function empty(width, height) {
    const rows = [];
    for (let row = 0; row < height; row++) {
      let line = '';
      for (let column = 0; column < width; column++) {
        const border = row === 0 || column === 0 || row === height - 1 || column === width - 1;
        line += border ? 'W' : '0';
      }
      rows.push(line);
    }
    const put = (column, row, character) => {
      rows[row] = rows[row].slice(0, column) + character + rows[row].slice(column + 1);
    };
    put(1, 1, 'S');
    put(width - 2, height - 2, 'G');
    return width + ' ' + height + '\n' + rows.join('\n') + '\n';
  }

  // The text at a new size: the header rewritten, every row cut or filled with floor, rows added or dropped
  // at the bottom, and the new last row and column walled; comments stay where they are.
  function resized(map, width, height) {
    const rowCount = Math.min(map.rows.length, height);
    const grid = [];
    for (let row = 0; row < height; row++) {
      let line = row < rowCount ? map.lines[map.rows[row]].text : 'W' + '0'.repeat(Math.max(0, width - 2)) + 'W';
      line = line.length >= width ? line.slice(0, width) : line + '0'.repeat(width - line.length);
      if (width !== map.width) {
        line = line.slice(0, width - 1) + 'W';
      }
      if (height !== map.height && row === height - 1) {
        line = 'W'.repeat(width);
      }
      grid.push(line.slice(0, width));
    }
    const lines = [];
    let row = 0;
    map.lines.forEach((line, index) => {
      if (!map.rows.includes(index)) {
        lines.push(line.text);
      } else if (row < height) {
        lines.push(grid[row++]);
      }
    });
    while (lines.length > 0 && lines[lines.length - 1] === '') {
      lines.pop();
    }
    while (row < height) {
      lines.push(grid[row++]);
    }
    const head = map.lines.length > 0 && !map.rows.includes(0) ? '' : '\n';
    return width + ' ' + height + head + lines.join('\n') + '\n';
  }

  return { parse, cell, withCell, lineOfRow, empty, resized };
})();
