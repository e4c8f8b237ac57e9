#!/bin/sh
# Every text the sources declare has a finished translation in every language
# file: reads the sources with lupdate as the build's update target does, into
# a file of its own, and compares.
#   check_translations.sh LUPDATE ALIASES CHECKER SOURCE_LIST LANGUAGE.ts...
set -eu
lupdate=$1
aliases=$2
checker=$3
sources=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$lupdate" -silent -tr-function-alias "$aliases" -locations none -no-obsolete "@$sources" -ts "$work/declared.ts"
"$checker" "$work/declared.ts" "$@"
