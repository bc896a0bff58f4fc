#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The タルヴォ!! developers
# SPDX-License-Identifier: MIT
# Keys that come with the keyboard's entry into the game's window, on Wayland (a headless sway):
# F4 shows the boss screen and Alt+M X ends the program, though Qt makes the window active only
# a round trip after the keyboard enters it. To send the keys with the entry every time, the
# game is stopped while sway moves the focus to it and the keys are typed, and goes on once
# everything waits on its socket; it then reads the entry and the keys at once, as a busy
# program does.
source "$(dirname "$0")/wayland-lib.sh"

# A second program to hold the focus meanwhile: the widget gallery, with a home of its own.
export HOME="$E2E_OUT/home" XDG_CONFIG_HOME="$E2E_OUT/home/config"
mkdir -p "$HOME"
start_display
start_game
win=$(wait_window 'タルヴォ!!')
(cd "$TARVO_BIN_DIR" && exec ./widget-gallery) >"$E2E_OUT/gallery.log" 2>&1 &
GALLERY_PID=$!
gallery=$(wait_window 'Widget gallery')
# A stopped game would not end at the clean-up's request; the gallery ends before the
# compositor does, or it would find its connection broken.
end_both() {
  if [[ -n "$APP_PID" ]]; then kill -CONT "$APP_PID" 2>/dev/null || true; fi
  end_process "$GALLERY_PID"
  cleanup
}
trap end_both EXIT

# Gives the gallery the focus, then types keys $@ into the game as the focus reaches it.
keys_with_the_entry() {
  swaymsg "[con_id=$gallery] focus" >/dev/null
  wait_focused "$gallery"
  kill -STOP "$APP_PID"
  swaymsg "[con_id=$win] focus" >/dev/null
  wait_focused "$win"
  key "$@"
  kill -CONT "$APP_PID"
}

keys_with_the_entry F4
wait_window BossForm1 10 >/dev/null
wait_pixel 1279 1023 '0,0,0' 10 boss
double_click_at 60 12
win=$(wait_window 'タルヴォ!!')

keys_with_the_entry alt+m x
wait_exit 10
(( EXIT_STATUS == 0 )) || fail "終了 ended the program with status $EXIT_STATUS"
echo "F4 and Alt+M X were taken as the keyboard entered the window"
