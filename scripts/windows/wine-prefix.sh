# Sourced after wine-env.sh: prepare_wine_prefix makes the project's Wine
# prefix ready for the programs and keeps one Wine server running for it,
# so that each program starts quickly.
prepare_wine_prefix() {
    # A server left from an earlier run keeps Wine's desktop process, and with
    # it the clipboard's bridge to X, on the display of that run.
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
    # The server runs in the prefix, which Wine fills in on first use.
    mkdir -p "$WINEPREFIX" || return 1
    wineserver --persistent=60 || return 1
    wine wineboot --init >/dev/null 2>&1 || return 1

    # There is no window manager on the test display. The test programs'
    # windows are Wine's own to manage: a managed window waits two seconds
    # for a manager to withdraw it each time it is hidden. The programs
    # themselves run as on a desktop, their windows left to a manager, so
    # that Wine keeps the frame out of the window it shows and that window
    # measures exactly the client area.
    local program
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || return 1
    for program in Varnholt.exe bare_window.exe; do
        wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v Managed /t REG_SZ /d Y /f \
            >/dev/null 2>&1 || return 1
    done

    # Every Windows has Tahoma, the font the window is laid out for. Wine
    # ships a metric-compatible copy but does not show it to programs that
    # list the system's fonts, as Qt does; installed in the prefix's font
    # folder it stands in for Windows' own.
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
    for font in tahoma.ttf tahomabd.ttf; do
        [ -f "$fonts/$font" ] || cp "/usr/share/wine/fonts/$font" "$fonts/" || return 1
    done
}
