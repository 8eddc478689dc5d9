#!/usr/bin/env python3
"""Runs every command example of the documentation and compares its output with the one shown.

usage: check_doc_examples.py TARNWICK_CLI REPOSITORY

An example is a fenced block opened with ```console in README.md or docs/*.md. Each line that
starts with "$ tarnwick-cli" is a command; the lines below it, up to the next "$ " line or the
closing fence, are what it prints: its standard output, then its standard error. A line "..."
stands for any number of lines, none included. A last line "(exit status N)" says the command
ends with status N; without it the status must be 0. Lines are compared exactly, tabs included,
with a CR before the line end ignored (report writes CR LF).

The commands of one page run in order, without a shell, in a fresh copy of docs/examples, so
that one command may read a file an earlier one wrote. Exit status 1 when an example differs,
naming the page, the line and the difference.
"""

import difflib
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

CUT = "..."
EXIT_LINE = re.compile(r"^\(exit status (\d+)\)$")


class Example:
    def __init__(self, page, line, command):
        self.page = page
        self.line = line
        self.command = command
        self.expected = []
        self.status = 0


def examples_of(page, text):
    """The console examples of one page, with the line numbers their commands stand on."""
    found = []
    in_console = False
    current = None
    for number, line in enumerate(text.splitlines(), start=1):
        if line.startswith("```"):
            in_console = not in_console and line.strip() == "```console"
            current = None
        elif in_console and line.startswith("$ "):
            current = Example(page, number, line[2:])
            found.append(current)
        elif in_console and current:
            exit_match = EXIT_LINE.match(line)
            if exit_match:
                current.status = int(exit_match.group(1))
            else:
                current.expected.append(line)
    return found


def matches(expected, actual):
    """Whether the lines match, each "..." standing for any run of lines."""
    # reachable[j]: the expected lines seen so far can account for the first j actual lines.
    reachable = [True] + [False] * len(actual)
    for want in expected:
        if want == CUT:
            for j in range(1, len(actual) + 1):
                reachable[j] = reachable[j] or reachable[j - 1]
            continue
        reachable = [False] + [reachable[j] and actual[j] == want for j in range(len(actual))]
    return reachable[-1]


def run(example, cli, folder):
    words = shlex.split(example.command)
    if not words or words[0] != "tarnwick-cli":
        return [f"only tarnwick-cli commands are run: {example.command}"]
    done = subprocess.run([cli, *words[1:]], cwd=folder, capture_output=True, text=True,
                          timeout=120)
    actual = [line.removesuffix("\r") for line in (done.stdout + done.stderr).splitlines()]
    problems = []
    if done.returncode != example.status:
        problems.append(f"exit status {done.returncode}, the page says {example.status}")
    if not matches(example.expected, actual):
        problems.extend(difflib.unified_diff(example.expected, actual, "shown", "printed",
                                             lineterm=""))
    return problems


def main():
    cli, repository = (pathlib.Path(argument).resolve() for argument in sys.argv[1:3])
    pages = [repository / "README.md", *sorted((repository / "docs").glob("*.md"))]
    failures = 0
    count = 0
    for page in pages:
        name = page.relative_to(repository)
        examples = examples_of(name, page.read_text(encoding="utf-8"))
        if not examples:
            continue
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch) / "examples"
            shutil.copytree(repository / "docs" / "examples", folder)
            for example in examples:
                count += 1
                problems = run(example, cli, folder)
                if problems:
                    failures += 1
                    print(f"{name}:{example.line}: $ {example.command}")
                    for problem in problems:
                        print(f"    {problem}")
    print(f"{count} examples, {failures} differ")
    return 1 if failures or not count else 0


if __name__ == "__main__":
    sys.exit(main())
