#!/bin/sh
# The newest release, written from the commits since the last release kept by
# hand in packaging/changelog.in (whose commit count its version carries after
# a "+", none for the first): a Debian changelog entry, or an AppStream
# <release> element. Prints nothing when the tree is that release itself.
# Usage: history.sh changelog|metainfo <source folder> <version> <maintainer>
set -eu
KIND=$1
SOURCE=$2
VERSION=$3
MAINTAINER=$4
newest=$(sed -n '1s/^iridane (\([^)]*\)).*/\1/p' "$SOURCE/packaging/changelog.in")
[ "$newest" != "$VERSION" ] || exit 0
count=$(git -C "$SOURCE" rev-list --count HEAD)
since=0
case $newest in *+*) since=${newest##*+} ;; esac
new=$((count - since))
[ "$new" -gt 0 ] || exit 0
subjects=$(git -C "$SOURCE" log --no-merges --format=%s -n "$new")
case $KIND in
changelog)
    echo "iridane ($VERSION) unstable; urgency=medium"
    echo
    printf '%s\n' "$subjects" | while IFS= read -r subject; do
        printf '%s\n' "$subject" | fold -s -w 72 | sed '1s/^/  * /; 1!s/^/    /; s/ *$//'
    done
    echo
    echo " -- $MAINTAINER  $(git -C "$SOURCE" log -1 --format=%aD)"
    echo
    ;;
metainfo)
    echo "    <release version=\"$VERSION\" date=\"$(git -C "$SOURCE" log -1 --format=%ad --date=short)\">"
    echo "      <description>"
    echo "        <p>Changes since the previous release:</p>"
    echo "        <ul>"
    # The ten newest; the package's changelog has them all.
    printf '%s\n' "$subjects" | head -10 | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/ *$//; s/\.$//' |
        while IFS= read -r subject; do echo "          <li>$subject</li>"; done
    echo "        </ul>"
    echo "      </description>"
    echo "    </release>"
    ;;
*)
    echo "history.sh: unknown kind $KIND" >&2
    exit 2
    ;;
esac
