// The settings store's side in the page: the browser's localStorage, which
// can throw on any access (private browsing, a full quota, storage off).
// Each call answers with a text in the module's memory, which the caller
// frees: "F" + text when found, "M" when missing, "R" + why when refused.
mergeInto(LibraryManager.library, {
  ms_local_storage_call__deps: ['malloc'],
  ms_local_storage_call: function (name, text, write) {
    var answer;
    try {
      var key = UTF8ToString(name);
      if (write) {
        window.localStorage.setItem(key, UTF8ToString(text));
        answer = 'F';
      } else {
        var found = window.localStorage.getItem(key);
        answer = found === null ? 'M' : 'F' + found;
      }
    } catch (e) {
      answer = 'R' + ((e && (e.name || e.message)) || String(e));
    }
    var size = lengthBytesUTF8(answer) + 1;
    var out = _malloc(size);
    stringToUTF8(answer, out, size);
    return out;
  },
});
