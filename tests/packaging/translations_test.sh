#!/usr/bin/env bash
# translations_test.sh SOURCE_DIR XGETTEXT ARGS...: po/math-sprint.pot holds
# exactly the texts the sources mark (rerun `cmake --build <dir> --target
# pot` after marking one), and every po/*.po translates each of them.
set -euo pipefail
source_dir=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir"
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.hpp' | LC_ALL=C sort)
"$@" -o "$scratch/fresh.pot" "${sources[@]}"
status=0
msgcmp --use-untranslated po/math-sprint.pot "$scratch/fresh.pot" ||
    { echo "translations_test: a marked text is missing from po/math-sprint.pot" >&2; status=1; }
msgcmp --use-untranslated "$scratch/fresh.pot" po/math-sprint.pot ||
    { echo "translations_test: po/math-sprint.pot has a text the sources no longer mark" >&2; status=1; }
while read -r lang; do
    [[ $lang =~ ^[a-z] ]] || continue
    msgcmp "po/$lang.po" po/math-sprint.pot ||
        { echo "translations_test: po/$lang.po leaves a text untranslated" >&2; status=1; }
    if msgattrib --only-fuzzy --no-obsolete "po/$lang.po" | grep -q '^msgid'; then
        echo "translations_test: po/$lang.po has fuzzy entries" >&2
        status=1
    fi
done <po/LINGUAS
exit $status
