"""The command line every bench/gen_<program>.py shares: one case name in,
that input on stdout."""
import sys


def run(doc, cases, binary=False):
    """cases maps a case name to a function that writes it to the stream given."""
    args = sys.argv[1:]
    if args in (["-h"], ["--help"]):
        sys.stdout.write(doc)
        return 0
    if len(args) != 1 or args[0] not in cases:
        sys.stderr.write(doc)
        sys.stderr.write("cases: " + ", ".join(cases) + "\n")
        return 2
    cases[args[0]](sys.stdout.buffer if binary else sys.stdout)
    return 0
