"""The one place where the checks find the programs that no one here wrote: compilers, Python
with the modules a check reads, image tools. For each, the one the PATH gives comes first, then
Debian's in /usr/bin; each is tried before it is used, and the first that works is taken. What
a user has on the PATH before Debian's may not work for the test user: rustup's proxy without a
toolchain in the test's HOME, a pyenv Python without numpy, a program in root's home that
another user cannot reach. Every choice is printed, with what was passed over and why; where
none works, the check ends with that reason.

In a Python check:   outside_programs.python_with("numpy", "PIL")   (first, before the imports)
                     rustc = outside_programs.program("rustc")
From a shell or CMake: tests/support/outside-program NAME...   (one path a line)
"""
import importlib.util
import os
import shutil
import subprocess
import sys

DEBIAN_BIN = "/usr/bin"
_RESTARTED = "TINTORA_CHECK_RESTARTED"
_found = {}
# How a program says its version where --version is not the way.
_VERSION_PROBES = {"ffmpeg": ("-version",), "ffprobe": ("-version",)}


def _say(line):
    print(f"outside program: {line}", file=sys.stderr, flush=True)


def _candidates(name, debian_bin):
    """The PATH's program, then Debian's: each file once."""
    seen, found = set(), []
    for candidate in (shutil.which(name), os.path.join(debian_bin, name)):
        if candidate and os.path.isfile(candidate) and os.access(candidate, os.X_OK):
            real = os.path.realpath(candidate)
            if real not in seen:
                seen.add(real)
                found.append(candidate)
    return found


def _try(command):
    """(works, first line it printed, or why it does not)."""
    try:
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              errors="replace", timeout=120)
    except (OSError, subprocess.TimeoutExpired) as error:
        return False, str(error)
    said = [line.strip() for line in (done.stdout + "\n" + done.stderr).splitlines() if line.strip()]
    if done.returncode != 0:
        errors = [line for line in said if "error" in line.lower()] or said[-1:]
        return False, f"exit {done.returncode}: " + (errors[0] if errors else "no message")
    return True, said[0] if said else ""


def find(name, probe=None, debian_bin=DEBIAN_BIN):
    """The first of the PATH's and Debian's `name` for which `name *probe` (by default: asked
    its version) succeeds: (path, what the probe printed, [(passed over, why)]); path is None
    where none works."""
    probe = probe or _VERSION_PROBES.get(name, ("--version",))
    passed_over = []
    for candidate in _candidates(name, debian_bin):
        works, said = _try([candidate, *probe])
        if works:
            return candidate, said, passed_over
        passed_over.append((candidate, said))
    if not any(os.path.dirname(c) == debian_bin for c, _ in passed_over):
        passed_over.append((os.path.join(debian_bin, name), "not installed"))
    return None, "", passed_over


def _report(name, path, said, passed_over):
    over = "; ".join(f"passed over {c} ({why})" for c, why in passed_over)
    if path is None:
        sys.exit(f"no {name} that works: {over}. tools/bootstrap --tests installs Debian's")
    _say(f"{name} = {path}" + (f" ({said})" if said else "") + (f"; {over}" if over else ""))


def program(name, probe=None):
    """The path of a working `name`, said once; the check ends where there is none."""
    if name not in _found:
        path, said, passed_over = find(name, probe)
        _report(name, path, said, passed_over)
        _found[name] = path
    return _found[name]


def _importable(module):
    try:
        return importlib.util.find_spec(module) is not None
    except ImportError:
        return False


def python_with(*modules):
    """Runs the calling check under a python3 that imports `modules`: the PATH's if it does, else
    Debian's. Where that is another Python than the one running (a venv, pyenv's), the check
    starts again under it, as it was tried."""
    if os.environ.pop(_RESTARTED, None):
        return
    imports = f"import sys, {', '.join(modules)}" if modules else "import sys"
    path, executable, passed_over = find("python3", ["-c", f"{imports}; print(sys.executable)"])
    if path is None:
        _report(f"python3 with {', '.join(modules)}", None, "", passed_over)
    _report("python3", path, f"runs {executable}", passed_over)
    if executable == sys.executable and all(_importable(m) for m in modules):
        return
    os.environ[_RESTARTED] = "1"
    sys.stdout.flush()
    os.execv(path, [path, os.path.abspath(sys.argv[0]), *sys.argv[1:]])
