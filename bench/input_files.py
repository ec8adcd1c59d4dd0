"""Writing benchmark inputs: once, atomically, and again when their generator changes."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def generator(program):
    return os.path.join(HERE, f"gen_{program}.py")


def is_current(path, sources):
    """An input older than the script that writes it may hold a superseded mix."""
    if not os.path.exists(path):
        return False
    made = os.path.getmtime(path)
    return all(os.path.getmtime(source) <= made for source in sources if os.path.exists(source))


def write_with(path, write, sources=(), force=False):
    """Calls write(stream) into path unless path is current; returns path."""
    if not force and is_current(path, sources):
        return path
    os.makedirs(os.path.dirname(path), exist_ok=True)
    partial = f"{path}.{os.getpid()}.part"  # another bench may be writing the same input
    try:
        with open(partial, "wb") as sink:
            write(sink)
        os.replace(partial, path)
    finally:
        if os.path.exists(partial):
            os.remove(partial)
    return path


def run_generator(program, arguments, path, force=False):
    """Writes path with `gen_<program>.py ARGUMENTS`; raises CalledProcessError
    (stderr kept) if the generator refuses or fails."""
    script = generator(program)

    def write(sink):
        subprocess.run([sys.executable, script, *arguments], stdout=sink,
                       stderr=subprocess.PIPE, check=True)

    return write_with(path, write, sources=[script], force=force)
