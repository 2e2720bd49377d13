# Sourced by the Windows tests driven from outside: check compares what a
# step gave with what it should, says so in one line, and counts failures.
failures=0
check() { # WHAT EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        echo "  expected: $2"
        echo "  actual:   $3"
        failures=$((failures + 1))
    fi
}
