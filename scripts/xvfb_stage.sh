#!/usr/bin/env bash
# Runs the program on a real X server (Xvfb) and drives one lab user's road
# from outside, as another program would: the language dialog (English), the
# run details, a reader plate pasted from the X clipboard, Default Format,
# Calc Curve, Results Export to the clipboard (read back with xclip and
# compared with the expected text), and closing without saving; the program
# must end with exit code 0. Buttons are clicked at the places the program
# writes beside its control dump ("WriteControlsToFile=<file>").
#
#   bash scripts/xvfb_stage.sh [program]
#
# The program is the one scripts/run.sh builds unless given. A screenshot of
# the results page and the program's output are left in build/xvfb/. Every
# wait polls with a time limit; a failure says what it waited for and shows
# the program's output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/release/src/tarsivel}"
plate="$root/tests/session/data/export_plate.txt"
expected_export="$root/tests/session/data/export_results_en.txt"
out="$root/build/xvfb"
# Seconds one wait may take; the whole road takes a few seconds.
wait_limit="${BRONTICA_XVFB_WAIT:-20}"

mkdir -p "$out"
rm -f "$out/program.log" "$out/results.png" "$out/export.txt" "$out/failure.png"
work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
clip_pid=""

cleanup() {
  local pid
  for pid in "$clip_pid" "$program_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "X server stage FAILED: $*" >&2
  if [ -s "$out/program.log" ]; then
    echo "--- program output ($out/program.log)" >&2
    cat "$out/program.log" >&2
    echo "---" >&2
  else
    echo "(the program wrote no output)" >&2
  fi
  if [ -n "${DISPLAY:-}" ] && timeout 10 import -display "$DISPLAY" -window root "$out/failure.png" 2>/dev/null; then
    echo "The screen at the failure: $out/failure.png" >&2
  fi
  if program_running; then
    echo "--- the program's windows on the screen" >&2
    local window
    for window in $(visible_windows); do
      echo "$window $(timeout 5 xdotool getwindowname "$window" 2>/dev/null || true)" >&2
    done
  fi
  if [ -s "$work/xvfb.log" ]; then
    echo "--- Xvfb output" >&2
    cat "$work/xvfb.log" >&2
  fi
  exit 1
}

program_running() {
  [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null
}

# wait_for "what" command...: polls the command until it succeeds; fails
# after the time limit, or at once when the program has ended.
wait_for() {
  local what="$1"; shift
  local deadline=$((SECONDS + wait_limit))
  until "$@"; do
    if [ -n "$program_pid" ] && ! program_running; then
      local code=0
      wait "$program_pid" || code=$?
      program_pid=""
      fail "the program ended (exit code $code) while waiting for $what"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "waited ${wait_limit}s for $what"
    fi
    sleep 0.05
  done
}

# ---- The control places ----

places="$work/controls.txt.places"

# The place "left,top,width,height" of a control, empty while it is not shown.
place_of() {
  [ -f "$places" ] || return 0
  grep -m1 "^$1=" "$places" | cut -d= -f2- || true
}

control_shown() {
  [ -n "$(place_of "$1")" ]
}

control_gone() {
  [ -z "$(place_of "$1")" ]
}

# One xdotool command, which may wait (--sync) but not for ever.
xdo() {
  timeout "$wait_limit" xdotool "$@" || fail "xdotool $* failed or did not finish in ${wait_limit}s"
}

# Clicks the middle of a control once it is on the screen.
click_control() {
  wait_for "the control $1 on the screen" control_shown "$1"
  local left top width height
  IFS=, read -r left top width height <<<"$(place_of "$1")"
  xdo mousemove --sync $((left + width / 2)) $((top + height / 2)) click 1
}

type_into() {
  click_control "$1"
  xdo key ctrl+a
  xdo type --delay 10 "$2"
}

# ---- Windows that are not in the control dump (message boxes) ----

# The program's visible windows, one id a line.
visible_windows() {
  timeout 5 xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true
}

# The program's window at the place of a window in the control places.
window_at_place() {
  local left top width height window geometry
  IFS=, read -r left top width height <<<"$(place_of "$1")"
  [ -n "$left" ] || return 0
  for window in $(visible_windows); do
    geometry="$(timeout 5 xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')"
    if [ "$geometry" = "X=$left Y=$top WIDTH=$width HEIGHT=$height " ]; then
      echo "$window"
      return 0
    fi
  done
}

main_window_found() {
  main_window="$(window_at_place MainfrmMainCombinedOrrinPlus)"
  [ -n "$main_window" ]
}

window_count_is() {
  [ "$(visible_windows | wc -l)" -eq "$1" ]
}

# Answers the box that opens over the main window with keys: the box takes
# the keyboard focus first.
answer_box() {
  local what="$1"; shift
  wait_for "$what" window_count_is 2
  local box
  box="$(visible_windows | grep -vx "$main_window" | head -n1)"
  xdo windowfocus --sync "$box"
  xdo key --delay 50 "$@"
}

# ---- Start ----

[ -x "$program" ] || fail "no program at $program (build it with scripts/run.sh's build)"
for tool in Xvfb xdotool xclip import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

started=$SECONDS
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_ready() {
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start"
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null
}
wait_for "Xvfb to give its display number" display_ready
export DISPLAY=":$(head -n1 "$work/display")"

# A home of its own: no saved language or window position, no files of a
# user touched. English with the British number and date formats, as the
# export tests use.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u SESSION_MANAGER \
  HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  LC_ALL=en_GB.UTF-8 LANG=en_GB.UTF-8 \
  "$program" "WriteControlsToFile=$work/controls.txt" >"$out/program.log" 2>&1 &
program_pid=$!

# 1. The language dialog: English (the first entry) and OK.
wait_for "the language dialog" control_shown LanguageSelectbtnOk
click_control LanguageSelectcmbLanugageSelect
xdo key Home Return
click_control LanguageSelectbtnOk
wait_for "the language dialog to close" control_gone LanguageSelectbtnOk

# 2. The main window; the run details; the next page.
wait_for "the main window" main_window_found
type_into MainrunNoEdNormal "R17"
type_into MainkitBatchNoEdNormal "KB4471"
type_into MainoperatorEdNormal "AN"
# The date's sections in the English long format: weekday, day, month, year.
click_control MainrunDateDtNormal
xdo key Home Tab
xdo type --delay 10 "5"
xdo key Tab
xdo type --delay 10 "March"
xdo key Tab
xdo type --delay 10 "2026"
xdo key Tab
click_control MainbtnPageRight

# 3. The plate on the X clipboard; Paste, Default Format, Calc Curve.
xclip -quiet -selection clipboard -i "$plate" >/dev/null 2>&1 &
clip_pid=$!
clipboard_holds_plate() {
  cmp -s "$plate" <(timeout 5 xclip -o -selection clipboard 2>/dev/null)
}
wait_for "xclip to own the clipboard" clipboard_holds_plate
click_control MainpastePb
click_control MaindefFormatPb
click_control MaincalcCurvePb
wait_for "the results page (the standards chart)" control_shown MainChart1

# 4. Results Export: in its dialog (the criteria and the destination) the
# clipboard and OK; the text is on the clipboard while the notice that says
# so is up; OK.
click_control MainresultsExportPb
click_control DefaultFormatrbClipboardExport
click_control DefaultFormatbtnOk
wait_for "the export dialog to close" control_gone DefaultFormatbtnOk
clipboard_has_export() {
  timeout 5 xclip -o -selection clipboard -target UTF8_STRING >"$out/export.txt" 2>/dev/null &&
    ! cmp -s "$plate" "$out/export.txt" && [ -s "$out/export.txt" ]
}
wait_for "the notice that the results were copied" window_count_is 2
wait_for "the export on the clipboard" clipboard_has_export
answer_box "the notice that the results were copied" Return
wait_for "the notice to close" window_count_is 1
# The results page as a person sees it, long since drawn.
timeout "$wait_limit" import -display "$DISPLAY" -window "$main_window" "$out/results.png" || fail "the screenshot of the results page"
if ! cmp -s "$expected_export" "$out/export.txt"; then
  diff <(cat -A "$expected_export") <(cat -A "$out/export.txt") >&2 || true
  fail "the exported text differs from $expected_export (above: expected, then exported)"
fi

# 5. Close; the unsaved run is not saved (No, the button after Yes).
click_control Mainclosepb
answer_box "the unsaved data question" Tab space
program_ended() { ! program_running; }
wait_for "the program to end" program_ended
code=0
wait "$program_pid" || code=$?
program_pid=""
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "X server stage passed in $((SECONDS - started))s; screenshot: $out/results.png"
