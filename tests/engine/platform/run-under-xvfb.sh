#!/bin/sh
# Runs a command on a fresh Xvfb display of 1920x1080 (a desktop a 640x1136 window must shrink
# to fit). Exits 77 (ctest: skipped) where Xvfb is not installed.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not found: skipped"; exit 77; }
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb not found: skipped"; exit 77; }
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
