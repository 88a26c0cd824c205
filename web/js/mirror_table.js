// A table of the screen's targets told to assistive technology (linked into
// the game with --js-library, beside screen_mirror.js, which makes and places
// the cells): one grid that Tab stops at once, its cells read with their row
// and column. The arrow keys, Home and End move between the cells (the grid
// names the one it is on); Return and Space press it as a finger would, and a
// screen reader's activation presses the cell it is on. No cell is a stop of
// its own: a table wider than a phone's worth of fingers is one target.
'use strict';

mergeInto(LibraryManager.library, {
  $msMirrorTable: {
    makeGrid: function (name, hold, release) {
      const grid = document.createElement('div');
      grid.className = 'target table';
      grid.setAttribute('role', 'grid');
      grid.setAttribute('aria-label', name);
      grid.setAttribute('aria-readonly', 'true');
      grid.tabIndex = 0;
      grid.msCells = [];
      grid.msRows = new Map();
      grid.msActive = null;
      grid.addEventListener('keydown', function (event) {
        const next = msMirrorTable.moved(grid, event);
        if (!next) return;
        event.preventDefault();
        event.stopPropagation();
        msMirrorTable.activate(grid, next);
      });
      // Return and Space hold the cell the grid is on.
      hold(grid, function () { return grid.msActive && grid.msActive.target; });
      grid.addEventListener('blur', release);
      return grid;
    },

    makeCell: function (t) {
      const cell = document.createElement('div');
      cell.className = 'target cell';
      cell.setAttribute('role', 'gridcell');
      cell.id = 'target-' + t.index + '-' + t.generation;
      cell.addEventListener('click', function (event) {
        event.preventDefault();
        const grid = cell.closest('[role=grid]');
        const entry = grid && grid.msCells.find(function (c) { return c.el === cell; });
        if (entry) msMirrorTable.activate(grid, entry);
        Module['_ms_mirror_press'](t.index, t.generation);
      });
      return cell;
    },

    // Its cells, in reading order: rows top to bottom, each left to right.
    fill: function (grid, cells) {
      const was = grid.msActive;
      grid.msCells = cells;
      let rows = 0;
      let columns = 0;
      const byRow = new Map();
      cells.forEach(function (c) {
        rows = Math.max(rows, c.target.row + 1);
        columns = Math.max(columns, c.target.column + 1);
        if (!byRow.has(c.target.row)) byRow.set(c.target.row, []);
        byRow.get(c.target.row).push(c);
        c.el.setAttribute('aria-colindex', String(c.target.column + 1));
      });
      grid.setAttribute('aria-rowcount', String(rows));
      grid.setAttribute('aria-colcount', String(columns));
      const order = [];
      byRow.forEach(function (rowCells, row) {
        let line = grid.msRows.get(row);
        if (!line) {
          line = document.createElement('div');
          line.setAttribute('role', 'row');
          line.setAttribute('aria-rowindex', String(row + 1));
          grid.msRows.set(row, line);
        }
        msMirrorTable.arrange(line, rowCells.map(function (c) { return c.el; }));
        order.push(line);
      });
      grid.msRows.forEach(function (line, row) {
        if (!byRow.has(row)) grid.msRows.delete(row);
      });
      msMirrorTable.arrange(grid, order);
      // The grid stays on its cell, or on the cell in the same place when the
      // table shows other facts there; else on its first cell.
      const same = was && (cells.find(function (c) { return c.el === was.el; }) ||
          cells.find(function (c) {
            return c.target.row === was.target.row && c.target.column === was.target.column;
          }));
      msMirrorTable.activate(grid, same || cells[0] || null);
    },

    // `parent`'s children become `children`, moved only when they differ.
    arrange: function (parent, children) {
      const now = parent.children;
      const same = children.length === now.length &&
          children.every(function (child, i) { return now[i] === child; });
      if (same) return;
      children.forEach(function (child) { parent.appendChild(child); });
      while (parent.children.length > children.length) parent.firstElementChild.remove();
    },

    activate: function (grid, entry) {
      if (grid.msActive && grid.msActive !== entry) grid.msActive.el.classList.remove('active');
      grid.msActive = entry;
      if (!entry) {
        grid.removeAttribute('aria-activedescendant');
        return;
      }
      entry.el.classList.add('active');
      grid.setAttribute('aria-activedescendant', entry.el.id);
    },

    // The cell a key moves to from the grid's, or null for a key it ignores.
    moved: function (grid, event) {
      const cells = grid.msCells;
      const at = grid.msActive;
      if (!at || event.altKey || event.metaKey) return null;
      const row = at.target.row;
      const inRow = function (r) { return cells.filter(function (c) { return c.target.row === r; }); };
      const line = inRow(row);
      const here = line.indexOf(at);
      // Up and down: the row above or below, at the nearest column to this one.
      const vertical = function (step) {
        for (let r = row + step; r >= 0 && r <= cells[cells.length - 1].target.row; r += step) {
          const other = inRow(r);
          if (!other.length) continue;
          return other.reduce(function (best, c) {
            return Math.abs(c.target.column - at.target.column) <
                Math.abs(best.target.column - at.target.column) ? c : best;
          });
        }
        return at;
      };
      switch (event.key) {
        case 'ArrowLeft': return line[Math.max(here - 1, 0)];
        case 'ArrowRight': return line[Math.min(here + 1, line.length - 1)];
        case 'ArrowUp': return vertical(-1);
        case 'ArrowDown': return vertical(1);
        case 'Home': return event.ctrlKey ? cells[0] : line[0];
        case 'End': return event.ctrlKey ? cells[cells.length - 1] : line[line.length - 1];
        default: return null;
      }
    },
  },
});
