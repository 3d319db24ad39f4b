#!/usr/bin/env python3
"""Every CTest test has a time limit of its own (its TIMEOUT property), so that a test that hangs
fails under a plain ctest too, not only under `ctest --timeout`.

    check_time_limits.py CTEST BUILD_DIR   the tests of a build, as ctest lists them
    check_time_limits.py --listing FILE    a listing saved as `ctest --show-only=json-v1` prints it
"""
import json
import subprocess
import sys


NOT_BUILT = "_NOT_BUILT"


def listed_tests(listing):
    """The tests of a listing. A test program that is not built stands in it as NAME_NOT_BUILT, a
    test that only fails: it is left out here and named by `not_built`."""
    return [test for test in listing.get("tests", []) if not test["name"].endswith(NOT_BUILT)]


def not_built(listing):
    """The test programs the listing holds only as NAME_NOT_BUILT: their tests and limits are unknown."""
    return [test["name"][:-len(NOT_BUILT)] for test in listing.get("tests", []) if test["name"].endswith(NOT_BUILT)]


def without_limit(tests):
    """The names of the tests that have no TIMEOUT."""
    return [test["name"] for test in tests if not any(p["name"] == "TIMEOUT" for p in test.get("properties", []))]


def main(argv):
    if len(argv) == 3 and argv[1] == "--listing":
        with open(argv[2], encoding="utf-8") as f:
            listing = json.load(f)
    elif len(argv) == 3:
        shown = subprocess.run([argv[1], "--test-dir", argv[2], "--show-only=json-v1"],
                               capture_output=True, text=True, check=True)
        listing = json.loads(shown.stdout)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    tests = listed_tests(listing)
    if not tests:
        print("no tests listed", file=sys.stderr)
        return 1
    missing = without_limit(tests)
    unbuilt = not_built(listing)
    for name in missing:
        print(f"no time limit (TIMEOUT): {name}")
    for name in unbuilt:
        print(f"not built, its tests unchecked: {name}")
    print(f"{len(tests) - len(missing)} of {len(tests)} tests have a time limit")
    return 1 if missing or unbuilt else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
