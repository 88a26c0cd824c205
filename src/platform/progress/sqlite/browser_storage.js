// The progress book's lasting copy in a browser. The game keeps
// progress.sqlite3 in a folder of emscripten's file system, which lives in
// memory; that folder is filled from IndexedDB before the game starts, and
// written back after each recorded quiz (the game asks, through keep()) and,
// if a copy is still owed, when the page is hidden or closed. Storage that is
// refused or full: one warning, and the game plays on with the book in memory.
//
// SQLite's syncs (synchronous=FULL) reach only the memory file system here;
// what lasts is this copy, taken after each commit, when the folder holds
// the whole committed book (a rollback journal exists only inside a
// transaction). IndexedDB takes a copy in one transaction: a page closed
// while it is on its way keeps the copy before.
Module['msBook'] = (function () {
  // state: absent, loading, ready or refused; copies: those lasting storage took.
  var book = { folder: '/progress', state: 'absent', error: '', copies: 0 };
  // Under node there is no browser storage: the files are what the platform keeps.
  if (typeof indexedDB === 'undefined' || typeof document === 'undefined') {
    book.keep = function () {};
    return book;
  }
  var busy = false;     // a copy is on its way
  var again = false;    // and another is wanted after it
  var owed = false;     // something recorded is not in lasting storage yet
  var warned = false;   // about the copy failing, once until one succeeds

  function why(error) {
    return String((error && (error.name || error.message)) || error);
  }
  function copy() {
    if (book.state !== 'ready') return;
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    owed = false;
    function done(error) {
      busy = false;
      if (error) {
        owed = true;
        if (!warned) {
          warned = true;
          err('math-sprint: warning: progress book: the browser did not keep the ' +
            'last quizzes (' + why(error) + '); they are kept until the page is closed, and ' +
            'saved again after the next quiz');
        }
      } else {
        warned = false;
        book.copies++;
      }
      if (again) {
        again = false;
        copy();
      }
    }
    try {
      FS.syncfs(false, done);
    } catch (error) {
      done(error);
    }
  }
  book.keep = function () {
    owed = true;
    copy();
  };

  // As the script ends, while the browser still compiles the wasm: the read
  // from IndexedDB runs alongside, and the game starts once both are done.
  Module['preInit'] = [].concat(Module['preInit'] || [], function () {
    FS.mkdir(book.folder);
    FS.mount(IDBFS, {}, book.folder);
    book.state = 'loading';
    addRunDependency('ms-progress-book');
    function loaded(error) {
      book.state = error ? 'refused' : 'ready';
      book.error = error ? why(error) : '';
      removeRunDependency('ms-progress-book');
    }
    try {
      FS.syncfs(true, loaded);
    } catch (error) {
      loaded(error);
    }
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && owed) copy();
  });
  window.addEventListener('pagehide', function () {
    if (owed) copy();
  });
  return book;
})();
