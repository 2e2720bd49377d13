#!/usr/bin/python3
"""Reads what Wine's console wrote to a terminal, from standard input, and
prints the text a user saw: escape sequences (cursor moves, colours, the
window title) dropped, carriage returns dropped, decoded as UTF-8."""
import re
import sys

ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\x1b[()][A-Z0-9]|\x1b[=>78]")

screen = ESCAPES.sub(b"", sys.stdin.buffer.read()).replace(b"\r", b"")
sys.stdout.write(screen.decode("utf-8", errors="replace"))
