# Sourced by the shell tests that drive a program from outside (the Windows
# tests, the Debian packages' checks): check compares what a step gave with
# what it should, says so in one line, and counts failures; it returns
# non-zero for a failure, so that the caller can show more.
failures=0
check() { # WHAT EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        echo "  expected: $2"
        echo "  actual:   $3"
        failures=$((failures + 1))
        return 1
    fi
}
