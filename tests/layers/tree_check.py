"""What the checks of the source tree share: checking a tree, or a fixture that must keep
producing exactly the findings listed in its expected.txt."""
import pathlib


def run(argv, doc, findings, fixture_message, failure_message, success_message):
    """`findings(tree)` lists what breaks the rule in TREE/src and TREE/tools; the messages take
    the number of findings."""
    if len(argv) == 3 and argv[1] == "--fixture":
        fixture = pathlib.Path(argv[2])
        expected = (fixture / "expected.txt").read_text(encoding="utf-8").splitlines()
        found = findings(fixture)
        if found != expected:
            print("the fixture's findings differ from expected.txt:", *found, sep="\n  ")
            return 1
        print(fixture_message.format(len(found)))
        return 0
    if len(argv) != 2:
        print(doc)
        return 2
    found = findings(pathlib.Path(argv[1]))
    for finding in found:
        print(finding)
    if found:
        print(failure_message.format(len(found)))
        return 1
    print(success_message)
    return 0
