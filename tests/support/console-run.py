#!/usr/bin/python3
"""Runs a command on a terminal of its own, as a user at a console would,
and prints the text the user saw: escape sequences (cursor moves, colours,
the window title) and carriage returns dropped, decoded as UTF-8.

    console-run.py [--type-after TEXT KEYS]... [--timeout SECONDS] -- COMMAND...

Each KEYS (with \\r for Enter and \\x1a for Ctrl+Z) is typed once the screen
shows its TEXT, in order, as a user reads before typing. Ends with the
command's exit status, or 124 when it outlasts the timeout."""
import argparse
import os
import pty
import re
import select
import signal
import sys
import time
import tty

ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\x1b[()][A-Z0-9]|\x1b[=>78]")


def screen_text(raw):
    return ESCAPES.sub(b"", raw).replace(b"\r", b"").decode("utf-8", errors="replace")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--type-after", nargs=2, action="append", default=[], metavar=("TEXT", "KEYS"))
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("command", nargs="+")
    options = parser.parse_args()
    typing = [(text, keys.encode().decode("unicode_escape").encode("latin-1")) for text, keys in options.type_after]

    pid, terminal = pty.fork()
    if pid == 0:
        # Keys reach the command as typed: a carriage return for Enter, not
        # the line feed a terminal makes of it, and Ctrl+Z not a signal.
        tty.setraw(0)
        os.execvp(options.command[0], options.command)
    raw = b""
    deadline = time.monotonic() + options.timeout
    status = None
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            status = 124
            break
        ready, _, _ = select.select([terminal], [], [], min(left, 0.2))
        if ready:
            try:
                piece = os.read(terminal, 4096)
            except OSError:  # the terminal closed: the command ended
                piece = b""
            if not piece:
                break
            raw += piece
        # Typed only once the text is on the screen since the last keys.
        if typing and typing[0][0] in screen_text(raw):
            os.write(terminal, typing.pop(0)[1])
    if status is None:
        _, code = os.waitpid(pid, 0)
        status = os.waitstatus_to_exitcode(code)
    sys.stdout.write(screen_text(raw))
    return status


sys.exit(main())
