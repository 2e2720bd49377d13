# Sourced after wine-env.sh: prepare_wine_prefix makes the project's Wine
# prefix ready for the programs and keeps one Wine server running for it,
# so that each program starts quickly.
prepare_wine_prefix() {
    # The server refuses, harmlessly, when one already serves the prefix.
    wineserver --persistent=60 2>/dev/null || true
    wine wineboot --init >/dev/null 2>&1 || return 1
    # Every Windows has Tahoma, the font the window is laid out for. Wine
    # ships a metric-compatible copy but does not show it to programs that
    # list the system's fonts, as Qt does; installed in the prefix's font
    # folder it stands in for Windows' own.
    # There is no window manager on the test display, so Wine manages its
    # windows itself: a managed window waits two seconds for a manager to
    # withdraw it each time it is hidden.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || return 1
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
    for font in tahoma.ttf tahomabd.ttf; do
        [ -f "$fonts/$font" ] || cp "/usr/share/wine/fonts/$font" "$fonts/" || return 1
    done
}
