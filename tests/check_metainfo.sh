#!/bin/sh
# Validates the AppStream metainfo without the network; any error or warning
# fails (pedantic remarks and infos do not).
#   check_metainfo.sh FILE
set -u
output=$(appstreamcli validate --no-net "$1" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "appstreamcli validate failed with status $status"
    exit 1
fi
if printf '%s\n' "$output" | grep -Eq '^[EW]: '; then
    echo "the metainfo has errors or warnings"
    exit 1
fi
