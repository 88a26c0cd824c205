// Where the bytes of the game's code go: the sections of a .wasm file and its
// code section by the library each function comes from, read from the
// function names a link with --profiling-funcs keeps.
//
//   node bench/web/wasm-sizes.mjs FILE.wasm      (prints a Markdown table)
import { readFileSync } from 'node:fs';
import { brotliCompressSync } from 'node:zlib';

const sectionNames = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global',
  'export', 'start', 'element', 'code', 'data', 'data count'];

function leb(bytes, at) {
  let value = 0;
  let shift = 0;
  let byte;
  do {
    byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return [value, at];
}

function sections(bytes) {
  const out = [];
  for (let at = 8; at < bytes.length;) {
    const id = bytes[at];
    const [size, body] = leb(bytes, at + 1);
    let name = sectionNames[id] || `id ${id}`;
    if (id === 0) {
      const [length, start] = leb(bytes, body);
      name = `custom "${bytes.subarray(start, start + length).toString()}"`;
    }
    out.push({ id, name, start: body, size, whole: body + size - at });
    at = body + size;
  }
  return out;
}

function importedFunctions(bytes, section) {
  if (!section) return 0;
  let [count, at] = leb(bytes, section.start);
  let functions = 0;
  for (let i = 0; i < count; ++i) {
    for (let part = 0; part < 2; ++part) {
      const [length, start] = leb(bytes, at);
      at = start + length;
    }
    const kind = bytes[at++];
    if (kind === 0) {
      functions++;
      [, at] = leb(bytes, at);
    } else if (kind === 1) {
      at += 1;
      const [flags, next] = leb(bytes, at);
      [, at] = leb(bytes, next);
      if (flags & 1) [, at] = leb(bytes, at);
    } else if (kind === 2) {
      const [flags, next] = leb(bytes, at);
      [, at] = leb(bytes, next);
      if (flags & 1) [, at] = leb(bytes, at);
    } else {
      at += 2;
    }
  }
  return functions;
}

function functionNames(bytes, section) {
  const names = new Map();
  if (!section) return names;
  const end = section.start + section.size;
  let [length, at] = leb(bytes, section.start);
  at += length;
  while (at < end) {
    const kind = bytes[at++];
    const [size, body] = leb(bytes, at);
    if (kind === 1) {
      let [count, p] = leb(bytes, body);
      for (let i = 0; i < count; ++i) {
        const [index, q] = leb(bytes, p);
        const [n, s] = leb(bytes, q);
        names.set(index, bytes.subarray(s, s + n).toString());
        p = s + n;
      }
    }
    at = body + size;
  }
  return names;
}

// The library a function belongs to, by its (mangled) name.
const owners = [
  ['SQLite (the progress book)', /^(sqlite3|_?sqlite|pager|btree|vdbe|where|yy|fts|json|unix|memdb|os|pcache|walIndex|wal[A-Z])/i],
  ['SDL2', /^(SDL_|_?SDL|GLES2_|Emscripten_|SW_|BlitNto|Blit|Map1to|SDL2_)/],
  ['SDL2_mixer', /^(Mix_|_Mix|music_|OGG_|WAVStream|MIX_)/],
  ['SDL2_ttf', /^(TTF_|_TTF)/],
  ['FreeType', /^(FT_|ft_|tt_|TT_|cff_|ps_|af_|psh_|t1_|T1_|pfr_|sfnt_|Load_|gray_|bdf_|pcf_|fnt_|t42_|cid_|winfnt_|ftc_|FTC_)/],
  ['libpng, zlib, SDL2_image', /^(png_|IMG_|inflate|deflate|crc32|adler32|zcalloc|zcfree|_tr_|updatewindow|inflate_)/],
  ['Vorbis, Ogg', /^(vorbis|ogg|_vorbis|_ogg|ov_|_ve_|mdct_|drft_|floor[01]_|res[012]_|mapping0_|_book|vorbis_book)/],
  ['The game (ms::)', /^(ms::|void ms::|non-virtual thunk to ms::|std::__2::[^(]*ms::)/],
  ['C++ library, exceptions', /^(std::|void std::|non-virtual thunk to std::|virtual thunk to std::|__cxa|__cxx|_Unwind|__gxx|__cxxabiv1|__dynamic_cast|operator new|operator delete|unsigned long std::|bool std::|char\* std::|int std::|long std::|double std::|float std::|wchar_t\* std::|__cxx_global|__libcpp|unsigned int std::)/],
  ['C library, emscripten runtime', /^(__|_?em|emscripten|dlmalloc|dlfree|malloc|free|memcpy|memset|memmove|str|vf?s?n?printf|fmt_|pop_arg|printf|f|sn?printf|qsort|sin|cos|exp|log|pow|atan|stack|dyn|legalstub|orig\$)/],
];

export function breakdown(file) {
  const bytes = readFileSync(file);
  const all = sections(bytes);
  const code = all.find((s) => s.id === 10);
  const names = functionNames(bytes, all.find((s) => s.name === 'custom "name"'));
  const imported = importedFunctions(bytes, all.find((s) => s.id === 2));
  const byOwner = new Map();
  const biggest = [];
  let [count, at] = leb(bytes, code.start);
  for (let i = 0; i < count; ++i) {
    const [size, body] = leb(bytes, at);
    const whole = body + size - at;
    const name = names.get(imported + i) || `function ${imported + i}`;
    const owner = (owners.find(([, test]) => test.test(name)) || ['Other (unnamed, libraries not matched)'])[0];
    const entry = byOwner.get(owner) || { bytes: 0, functions: 0 };
    entry.bytes += whole;
    entry.functions += 1;
    byOwner.set(owner, entry);
    biggest.push([whole, name, owner]);
    at = body + size;
  }
  biggest.sort((a, b) => b[0] - a[0]);
  const unmatched = biggest.filter(([, , owner]) => owner.startsWith('Other'));
  return { total: bytes.length, sections: all, code, byOwner, biggest: biggest.slice(0, 15),
    unmatched: unmatched.slice(0, 10), named: names.size };
}

export function breakdownTable(file) {
  const { total, sections: all, code, byOwner, biggest, unmatched, named } = breakdown(file);
  const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
  const rows = [`| ${file.split('/').pop()} (${kb(total)}, ${kb(brotliCompressSync(readFileSync(file)).length)} brotli) | Bytes | Share |`,
    '|---|---|---|'];
  for (const s of all) rows.push(`| section ${s.name} | ${kb(s.whole)} | ${((100 * s.whole) / total).toFixed(1)} % |`);
  rows.push('', `| Code section by library (${named} functions named) | Bytes | Functions | Share of code |`, '|---|---|---|---|');
  for (const [owner, { bytes, functions }] of [...byOwner].sort((a, b) => b[1].bytes - a[1].bytes)) {
    rows.push(`| ${owner} | ${kb(bytes)} | ${functions} | ${((100 * bytes) / code.size).toFixed(1)} % |`);
  }
  rows.push('', '| Largest functions | Bytes |', '|---|---|',
    ...biggest.map(([size, name]) => `| \`${name.slice(0, 80)}\` | ${kb(size)} |`),
    '', '| Largest of the functions not matched to a library | Bytes |', '|---|---|',
    ...unmatched.map(([size, name]) => `| \`${name.slice(0, 80)}\` | ${kb(size)} |`));
  return rows.join('\n');
}

if (process.argv[2]) console.log(breakdownTable(process.argv[2]));
