#!/bin/sh
# The options a manual page documents (the tags of its OPTIONS section) must be
# the options its program's --help lists (the option column of its lines that
# start with a dash), no more and no fewer.
# Usage: check_man_options.sh <manual page source> <program>
set -eu
PAGE=$1
PROGRAM=$2

# Option names in a text, one a line: -x, --name, --two-words.
names() { grep -oE -- '--?[A-Za-z0-9][-A-Za-z0-9]*' | sort -u; }

# The line after each .TP of the OPTIONS section is its tag; groff writes a dash as \-.
documented=$(awk '/^\.SH/ { in_options = ($2 == "OPTIONS") } in_options && tag { print; tag = 0 }
    in_options && /^\.TP/ { tag = 1 }' "$PAGE" | sed 's/\\-/-/g' | names)
# In --help, an option line starts with blanks and a dash; its options end at the
# first run of two blanks, where the description begins.
listed=$(QT_QPA_PLATFORM=offscreen "$PROGRAM" --help | grep -E '^[[:space:]]+-' |
    sed -E 's/^[[:space:]]+//; s/  .*//' | names)

[ -n "$listed" ] || { echo "FAIL: $PROGRAM --help lists no options"; exit 1; }
only_page=$(printf '%s\n' "$documented" | grep -vxF -e "$listed" || true)
only_help=$(printf '%s\n' "$listed" | grep -vxF -e "$documented" || true)
[ -z "$only_page$only_help" ] || {
    echo "FAIL: $PAGE and $PROGRAM --help differ"
    [ -z "$only_help" ] || echo "  listed by --help, not in the page: $(echo $only_help)"
    [ -z "$only_page" ] || echo "  in the page, not listed by --help: $(echo $only_page)"
    exit 1
}
echo "$PAGE: the options of --help: $(echo $listed)"
