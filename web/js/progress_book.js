// The progress book's lasting copy in a browser. The game keeps
// progress.sqlite3 in a folder of emscripten's file system, which lives in
// memory; that folder is filled from IndexedDB before the game starts, and
// written back after each recorded quiz (the game asks, through keep()) and,
// if a copy is still owed, when the page is hidden or closed. Storage that is
// refused or full: one warning, and the game plays on with the book in memory.
//
// The read from IndexedDB starts as the script ends, while the browser still
// compiles the game's code, and may finish before or after the code is
// running: its files are held until the game's memory exists and written
// into the folder only then, whichever came first.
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
mergeInto(LibraryManager.library, {
  $msBookWhy: function (error) {
    return String((error && (error.name || error.message)) || error);
  },

  // The files of the book's folder as IndexedDB keeps them, read into
  // JavaScript memory only: then(error, entries), entries by path.
  $msBookRead__deps: ['$IDBFS'],
  $msBookRead: function (folder, then) {
    IDBFS.getRemoteSet({ mountpoint: folder }, function (error, remote) {
      if (error) return then(error);
      var paths = Object.keys(remote.entries);
      var entries = {};
      if (!paths.length) return then(null, entries);
      var store;
      try {
        store = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readonly')
          .objectStore(IDBFS.DB_STORE_NAME);
      } catch (e) {
        return then(e);
      }
      var left = paths.length;
      var failed = false;
      paths.forEach(function (path) {
        IDBFS.loadRemoteEntry(store, path, function (loadError, entry) {
          if (failed) return;
          if (loadError) {
            failed = true;
            return then(loadError);
          }
          entries[path] = entry;
          if (--left === 0) then(null, entries);
        });
      });
      return undefined;
    });
  },

  // The files read into the folder, parents before what they hold; needs the
  // game's memory (a file may be handed over without a copy).
  $msBookWrite__deps: ['$IDBFS'],
  $msBookWrite: function (entries) {
    var failure = null;
    Object.keys(entries).sort().forEach(function (path) {
      if (failure) return;
      IDBFS.storeLocalEntry(path, entries[path], function (error) {
        failure = error;
      });
    });
    return failure;
  },

  // The book's lock (Web Locks), held while the page lives. A page being
  // reloaded lets go of it a moment after the new one asks, so it is waited
  // for a little; a browser without Web Locks lets every page keep the book.
  $msBookLock: function (then) {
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
  },

  $msBook__deps: ['$FS', '$IDBFS', '$msBookWhy', '$msBookRead', '$msBookWrite', '$msBookLock'],
  $msBook__postset: "Module['msBook'] = msBook();",
  $msBook: function () {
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
              'last quizzes (' + msBookWhy(error) + '); they are kept until the page is ' +
              'closed, and saved again after the next quiz');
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

    // What came in, whatever the order: the lock's answer, the stored files
    // and the game's memory.
    var arrived = { owner: null, read: null, running: false };
    function settle() {
      if (arrived.owner === null || arrived.read === null || !arrived.running) return;
      var error = arrived.read.error || msBookWrite(arrived.read.entries);
      book.owner = arrived.owner;
      book.state = error ? 'refused' : 'ready';
      book.error = error ? msBookWhy(error) : '';
      if (book.state === 'ready' && !book.owner) {
        err('math-sprint: warning: progress book: the game is open in another tab, which ' +
          'keeps the book; the quizzes of this one are kept until it is closed');
      }
      removeRunDependency('ms-progress-book');
    }
    Module['preInit'] = [].concat(Module['preInit'] || [], function () {
      FS.mkdir(book.folder);
      FS.mount(IDBFS, {}, book.folder);
      book.state = 'loading';
      msBookLock(function (owner) {
        arrived.owner = owner;
        settle();
      });
      try {
        msBookRead(book.folder, function (error, entries) {
          arrived.read = { error: error, entries: entries };
          settle();
        });
      } catch (error) {
        arrived.read = { error: error };
      }
    });
    // The game's memory exists once its code is instantiated, before the
    // first of these runs; the game itself waits for the book.
    Module['preRun'] = [].concat(Module['preRun'] || [], function () {
      addRunDependency('ms-progress-book');
      arrived.running = true;
      settle();
    });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden && owed) copy();
    });
    window.addEventListener('pagehide', function () {
      if (owed) copy();
    });
    return book;
  },

  // What the page found, as "<state> <folder>\n<error>" in the module's
  // memory (the caller frees it).
  ms_book_storage__deps: ['$msBook', 'malloc'],
  ms_book_storage: function () {
    var book = Module['msBook'];
    var answer = book.state + ' ' + book.folder + '\n' + book.error;
    var size = lengthBytesUTF8(answer) + 1;
    var out = _malloc(size);
    stringToUTF8(answer, out, size);
    return out;
  },

  ms_book_keep__deps: ['$msBook'],
  ms_book_keep: function () {
    Module['msBook'].keep();
  },
});
