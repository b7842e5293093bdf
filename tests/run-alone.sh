#!/bin/sh
# Runs a test program in a home of its own, so that tests run side by side (ctest -j) share no file:
# not the settings, not the journal and record of a match, not the picture cache.
#   run-alone.sh FOLDER COMMAND...
# FOLDER is the test's own. Its home (settings, state and data) is made anew for every run, as a new
# player's; its cache is kept from run to run, so that the card faces are drawn once.
set -eu
folder=$1
shift
rm -rf "$folder/home"
mkdir -p "$folder/home/config" "$folder/home/state" "$folder/home/data" "$folder/cache"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/config" XDG_STATE_HOME="$folder/home/state" \
    XDG_DATA_HOME="$folder/home/data" XDG_CACHE_HOME="$folder/cache"
exec "$@"
