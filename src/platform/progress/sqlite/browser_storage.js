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
//
// One page at a time keeps the book: two tabs of the game would each copy
// their own version over the other's. A second one shows the book as it
// found it with its own quizzes added, keeps them until it is closed, and
// says so once.
Module['msBook'] = (function () {
  // state: absent, loading, ready or refused; owner: this page keeps the
  // book; copies: those lasting storage took.
  var book = { folder: '/progress', state: 'absent', error: '', owner: false, copies: 0 };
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
    if (book.state !== 'ready' || !book.owner) return;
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
    var waiting = 2;
    function settled() {
      if (--waiting > 0) return;
      if (book.state === 'ready' && !book.owner) {
        err('math-sprint: warning: progress book: the game is open in another tab, which ' +
          'keeps the book; the quizzes of this one are kept until it is closed');
      }
      removeRunDependency('ms-progress-book');
    }
    holdTheBook(function (owner) {
      book.owner = owner;
      settled();
    });
    function loaded(error) {
      book.state = error ? 'refused' : 'ready';
      book.error = error ? why(error) : '';
      settled();
    }
    try {
      FS.syncfs(true, loaded);
    } catch (error) {
      loaded(error);
    }
  });
  // The book's lock (Web Locks), held while the page lives. A page being
  // reloaded lets go of it a moment after the new one asks, so it is waited
  // for a little; a browser without Web Locks lets every page keep the book.
  function holdTheBook(then) {
    var answered = false;
    function answer(owner) {
      if (answered) return;
      answered = true;
      then(owner);
    }
    if (!navigator.locks || typeof AbortController === 'undefined') {
      answer(true);
      return;
    }
    var giveUp = new AbortController();
    var timer = setTimeout(function () {
      giveUp.abort();
    }, 1000);
    try {
      navigator.locks.request('math-sprint/progress-book', { signal: giveUp.signal },
        function () {
          clearTimeout(timer);
          answer(true);
          return new Promise(function () {});
        }).catch(function (error) {
        clearTimeout(timer);
        // Another page has it; anything else leaves the page without locks.
        answer(!(error && error.name === 'AbortError'));
      });
    } catch (error) {
      clearTimeout(timer);
      answer(true);
    }
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && owed) copy();
  });
  window.addEventListener('pagehide', function () {
    if (owed) copy();
  });
  return book;
})();
