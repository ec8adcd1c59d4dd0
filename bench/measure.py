"""Building the programs, the clean run before timing, timing and peak memory."""
import json
import os
import shlex
import signal
import subprocess
import tempfile

BUILD_JOBS = 4
CHECK_TIMEOUT_S = 600


def build(root, build_dir, programs):
    """Builds the release binaries; returns {program: why it did not build}."""
    subprocess.run(["cmake", "--preset", "release", "-B", build_dir], cwd=root, check=True,
                   stdout=subprocess.DEVNULL)
    if not programs or compile_targets(root, build_dir, programs).returncode == 0:
        return {}
    # One broken program (mid-migration, say) must not keep the others from being timed.
    failures = {}
    for program in programs:
        done = compile_targets(root, build_dir, [program])
        if done.returncode != 0:
            failures[program] = first_error(done.stdout + done.stderr)
    return failures


def compile_targets(root, build_dir, programs):
    return subprocess.run(["cmake", "--build", build_dir, "-j", str(BUILD_JOBS), "--target",
                           *programs], cwd=root, capture_output=True, text=True)


def first_error(log):
    for line in log.splitlines():
        if "error" in line:
            return line.strip()[:160]
    return "build failed"


def clean_run(binary, path, diagnostic=None, timeout=CHECK_TIMEOUT_S):
    """Runs binary once on path; returns (problem or None, peak RSS in KB or None).

    The run must end with status 0 and an empty stderr, or a stderr holding
    `diagnostic` for inputs meant to draw one."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as report, open(path, "rb") as stdin:
        done = run_bounded(["/usr/bin/time", "-f", "%M", "-o", report.name, binary], stdin,
                           timeout)
        if done is None:
            return f"still running after {timeout} s", None
        lines = report.read().strip().splitlines()
    rss_kb = int(lines[-1]) if lines and lines[-1].isdigit() else None
    stderr = done.stderr.decode(errors="replace")
    if done.returncode != 0:
        ending = lines[0] if len(lines) > 1 else f"exit status {done.returncode}"
        return with_stderr(ending.replace("Command ", ""), stderr), rss_kb
    if diagnostic is None and stderr:
        return with_stderr("stderr not empty", stderr), rss_kb
    if diagnostic is not None and diagnostic not in stderr:
        return with_stderr(f"stderr lacks {diagnostic!r}", stderr), rss_kb
    return None, rss_kb


def run_bounded(command, stdin, timeout):
    """Runs command in its own process group, so that a run past the timeout
    ends the program too and not only /usr/bin/time; None on timeout."""
    with subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, start_new_session=True) as child:
        try:
            _, stderr = child.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.communicate()
            return None
    return subprocess.CompletedProcess(command, child.returncode, None, stderr)


def with_stderr(problem, stderr):
    first = stderr.strip().splitlines()[0][:100] if stderr.strip() else ""
    return f"{problem}: {first!r}" if first else problem


def redirected(command, path):
    """The old hyperfine has no --input: the shell feeds the file."""
    return f"{command} < {shlex.quote(path)} > /dev/null"


def median_seconds(commands, runs, warmup, at_least=False, ignore_failure=False):
    """at_least: runs is a floor and hyperfine goes on for its 3 s, which short
    commands need for a steady median."""
    options = ["--min-runs" if at_least else "--runs", str(runs), "--warmup", str(warmup)]
    if ignore_failure:
        options.append("--ignore-failure")
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        subprocess.run(["hyperfine", "--style", "none", *options, "--export-json", report.name,
                        *commands], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        results = json.load(open(report.name))["results"]
    return [r["median"] for r in results]


def time_input(binary, path, runs, warmup):
    """Median seconds of the program, `wc -w` and `cat` on the same bytes."""
    commands = [redirected(shlex.quote(binary), path), redirected("LC_ALL=C.UTF-8 wc -w", path),
                f"cat {shlex.quote(path)} > /dev/null"]
    return median_seconds(commands, runs, warmup)


def time_program(binary, path, runs, warmup, at_least=False, ignore_failure=False):
    return median_seconds([redirected(shlex.quote(binary), path)], runs, warmup, at_least,
                          ignore_failure)[0]
