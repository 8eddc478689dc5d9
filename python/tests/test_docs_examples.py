"""The documentation's Python examples (```python blocks of README.md and docs/python.md) run, and
docs/python.md names every public name of the package.

Each block runs in a fresh copy of docs/examples. When matplotlib or pandas is not installed,
the block's import of it is left out, with every line that uses it or a name made from it (the
plotting lines). A print line may end in a comment that gives what it prints: `print(x)  # 42`.
"""

import importlib.util
import os
import pathlib
import re
import shutil
import subprocess
import sys

import pytest

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
PAGES = ["README.md", "docs/python.md"]
OPTIONAL = ("matplotlib", "pandas")
IMPORT = re.compile(r"^import ([\w.]+)(?: as (\w+))?$")
ASSIGNED = re.compile(r"^([\w, ]+?)\s*=[^=]")
PRINTS = re.compile(r"^print\(.*\)\s+# (.*)$")


def blocks():
    for page in PAGES:
        lines = (REPOSITORY / page).read_text(encoding="utf-8").splitlines()
        start = None
        for number, line in enumerate(lines, start=1):
            if line.strip() == "```python":
                start = number
            elif line.startswith("```") and start is not None:
                yield pytest.param(lines[start:number - 1], id=f"{page}:{start}")
                start = None


def without_missing_modules(lines):
    """The block without the lines that need a module that is not installed."""
    missing = set()
    kept = []
    for line in lines:
        imported = IMPORT.match(line)
        if imported and imported.group(1).split(".")[0] in OPTIONAL:
            if importlib.util.find_spec(imported.group(1).split(".")[0]) is None:
                missing.add(imported.group(2) or imported.group(1).split(".")[0])
                continue
        if any(re.search(rf"\b{re.escape(name)}\b", line) for name in missing):
            assigned = ASSIGNED.match(line)
            if assigned:
                missing.update(name.strip() for name in assigned.group(1).split(","))
            continue
        kept.append(line)
    return kept


@pytest.mark.parametrize("lines", blocks())
def test_example_runs(lines, tmp_path):
    folder = tmp_path / "examples"
    shutil.copytree(REPOSITORY / "docs" / "examples", folder)
    kept = without_missing_modules(lines)
    script = folder / "example.py"
    script.write_text("\n".join(kept) + "\n", encoding="utf-8")
    done = subprocess.run([sys.executable, script.name], cwd=folder, capture_output=True,
                          text=True, env={**os.environ, "MPLBACKEND": "Agg"})
    assert done.returncode == 0, done.stderr
    shown = [m.group(1) for m in map(PRINTS.match, kept) if m]
    if shown:
        assert done.stdout.splitlines() == shown



def test_python_md_names_every_public_name():
    import tarnwick

    page = (REPOSITORY / "docs" / "python.md").read_text(encoding="utf-8")
    public = [(tarnwick, name) for name in dir(tarnwick) if not name.startswith("_")]
    public += [(getattr(tarnwick, kind), name) for kind in dir(tarnwick)
               if isinstance(getattr(tarnwick, kind), type) for name in dir(getattr(tarnwick, kind))
               if not name.startswith("_")]
    missing = [f"{owner.__name__}.{name}" for owner, name in public
               if not re.search(rf"\b{re.escape(name)}\b", page)]
    assert not missing, f"docs/python.md does not name {', '.join(missing)}"
