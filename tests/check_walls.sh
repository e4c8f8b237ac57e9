#!/bin/sh
# The front-ends use a run through its face alone: no file of app/, cli/ or
# ui/ includes a header of the libraries below it (the sinks, which the
# front-ends implement, excepted).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for header in "$root"/run/plan/*.h "$root"/run/journal/*.h "$root"/run/apply/*.h \
              "$root"/run/undo/*.h; do
    name=$(basename "$header")
    for file in $(grep -l "^#include \"$name\"" "$root"/app/* "$root"/cli/* "$root"/ui/*); do
        echo "${file#"$root"/} includes $name, which lies below the face of a run" >&2
        status=1
    done
done
exit $status
