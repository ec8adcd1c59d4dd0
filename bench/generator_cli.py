"""The command line every bench/gen_<program>.py shares: CASE [MEGABYTES] in,
that input on stdout.

A case function takes the stream to write to. One that can be written at any
size also takes the megabytes wanted as a second parameter (bench/run
--scaling asks for about 1, 4, 16 and 64); it should stop at a case boundary
near that size and still end the input properly (a terminator, if the program
has one).
"""
import inspect
import sys


def takes_size(write):
    return len(inspect.signature(write).parameters) >= 2


def parse_megabytes(text):
    try:
        megabytes = float(text)
    except ValueError:
        return None
    return megabytes if 0 < megabytes <= 4096 else None


def usage(doc, cases, problem=None):
    sys.stderr.write(doc)
    sys.stderr.write("cases: " + ", ".join(cases) + "\n")
    sized = [name for name, write in cases.items() if takes_size(write)]
    sys.stderr.write("cases that take MEGABYTES: " + (", ".join(sized) or "none") + "\n")
    if problem:
        sys.stderr.write(problem + "\n")
    return 2


def run(doc, cases, binary=False):
    """cases maps a case name to a function that writes it to the stream given."""
    args = sys.argv[1:]
    if args in (["-h"], ["--help"]):
        sys.stdout.write(doc)
        return 0
    if len(args) not in (1, 2) or args[0] not in cases:
        return usage(doc, cases)
    write = cases[args[0]]
    out = sys.stdout.buffer if binary else sys.stdout
    if len(args) == 1:
        write(out)
        return 0
    megabytes = parse_megabytes(args[1])
    if megabytes is None:
        return usage(doc, cases, f"MEGABYTES must be a number above 0, not {args[1]!r}")
    if not takes_size(write):
        return usage(doc, cases, f"case {args[0]} has one size only")
    write(out, megabytes)
    return 0
