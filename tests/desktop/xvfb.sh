#!/bin/sh
# Runs a command in a private X server with Mesa's software renderer; exit 77 (skipped) without
# xvfb-run.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
export LIBGL_ALWAYS_SOFTWARE=1
# SDL unloads the X, GL and D-Bus libraries it opened at exit, so their one-time allocations show
# up in sanitizer builds as leaks without a stack to blame; memory errors are still reported.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
