#!/usr/bin/env python3
"""Checks that the manual pages and docs/ say what the programs' help says.

usage: check_manual.py TARNWICK_CLI REPOSITORY

- Every command of `tarnwick-cli --help` has an entry in the manual's COMMANDS, a heading in
  docs/cli.md and a help that ends with an example line, which runs (exit status 0) in a folder
  holding my.ifm, mixer.csv and presel.s2p (docs/examples' files under those names).
- Each command's options in its --help are exactly the options the manual's OPTIONS section
  gives it (the subsection "Every command" and each subsection naming it; a description that
  starts with "(command, ...)" narrows an option to those), with the same choice words and the
  same number range; docs/cli.md names each of them, and no option that none has.
- Each example of the manual's EXAMPLES runs there too.
- Each band map section and key of docs/file-formats.md's tables, and each page and dialog of
  docs/window.md, is in the manual pages.

Exit status 1 naming each disagreement.
"""

import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HELP_OPTION = re.compile(r"^  (?:-\w,)?--([\w-]+)(?: (\S+))?")
MAN_OPTION = re.compile(r'^\.B(?:I)? (?:-\w, )?--([\w-]+)(?: "? ?([^"]*)"?)?$')
COMMAND_LINE = re.compile(r"^  ([a-z][\w-]*)  ")
EXAMPLE_FILES = {"my.ifm": "hf-transceiver.ifm", "mixer.csv": "mixer.csv",
                 "presel.s2p": "presel40.s2p"}
PROGRAM_ONLY = {"version"}

problems = []


def say(text):
    problems.append(text)


def plain(roff):
    """Roff text without its escapes and font changes."""
    text = roff.replace("\\-", "-").replace("\\(em", "-").replace("\\&", "")
    return re.sub(r"\\f[BIRP]", "", text)


def help_of(cli, *words):
    done = subprocess.run([cli, *words, "--help"], capture_output=True, text=True)
    if done.returncode != 0:
        say(f"tarnwick-cli {' '.join(words)} --help: exit status {done.returncode}")
    return done.stdout


def commands_of(top_help):
    lines = top_help.splitlines()
    start = lines.index("Commands:") + 1
    return [m.group(1) for m in map(COMMAND_LINE.match, lines[start:]) if m]


def help_options(text):
    """Option name -> (choice words or None, (low, high) or None) from a command's help."""
    options = {}
    for line in text.splitlines():
        match = HELP_OPTION.match(line)
        if not match:
            continue
        value = match.group(2) or ""
        choices = re.search(r"\{([^}]*)\}", value)
        bounds = re.search(r"\[(-?\d+) - (-?\d+)\]", line)
        options[match.group(1)] = (
            set(choices.group(1).split(",")) if choices else None,
            (bounds.group(1), bounds.group(2)) if bounds else None)
    return options


def manual_sections(man):
    """The manual's text split at its .SH headings: heading -> lines."""
    sections = {}
    heading = None
    for line in man.splitlines():
        if line.startswith(".SH "):
            heading = line[4:].strip().strip('"')
            sections[heading] = []
        elif heading:
            sections[heading].append(line)
    return sections


def named_commands(text, known):
    words = re.split(r",\s*|\s+and\s+|\s+", text.strip())
    return [word for word in words if word in known]


def manual_options(lines, commands):
    """Command -> option name -> (argument words, description) from the OPTIONS section."""
    entries = []  # [name, argument, description, the commands of its subsection]
    targets = []
    for before, line in zip([""] + lines, lines):
        if line.startswith(".SS "):
            title = plain(line[4:]).strip('"')
            targets = list(commands) if title == "Every command" else named_commands(title, commands)
            continue
        match = MAN_OPTION.match(plain(line)) if before.startswith(".TP") else None
        if match:
            entries.append([match.group(1), match.group(2) or "", "", targets])
        elif entries and entries[-1] and not line.startswith(".TP"):
            entries[-1][2] += " " + plain(re.sub(r"^\.\w+ ", "", line))
        elif line.startswith(".TP"):
            entries.append(None)
    given = {command: {} for command in commands}
    for entry in filter(None, entries):
        name, argument, description, owners = entry
        narrowed = re.match(r"\s*\(([^)]*)\)", description)
        if narrowed:
            owners = [c for c in named_commands(narrowed.group(1), commands) if c in owners]
        for command in owners:
            given[command][name] = (argument, description)
    return given


def check_options(command, helped, described, cli_doc):
    names = set(helped) - PROGRAM_ONLY
    listed = set(described) - PROGRAM_ONLY
    for name in sorted(names - listed):
        say(f"manual: {command} --{name} is in --help but not in OPTIONS")
    for name in sorted(listed - names):
        say(f"manual: {command} --{name} is in OPTIONS but not in --help")
    for name in sorted(names & listed):
        choices, bounds = helped[name]
        argument, description = described[name]
        words = {word for word in argument.split("|") if word and not word.isupper()}
        if choices is not None and words != choices:
            say(f"manual: {command} --{name} takes {sorted(words)}, --help says {sorted(choices)}")
        if bounds and not re.search(rf"{bounds[0]} (to|\.\.) {bounds[1]}\b", description):
            say(f"manual: {command} --{name} does not give the range {bounds[0]} to {bounds[1]}")
    for name in sorted(names - {"help"}):
        if not re.search(rf"`--{re.escape(name)}[` ]", cli_doc):
            say(f"docs/cli.md: {command} --{name} is not described")


def check_example(label, text, examples):
    """The help ends with "Example: tarnwick-cli [label] ...", which runs in examples."""
    last = [line for line in text.splitlines() if line.strip()][-1]
    if not last.startswith(f"Example: tarnwick-cli {label}".rstrip() + " "):
        say(f"tarnwick-cli {label} --help does not end with an example line: {last}")
        return
    words = shlex.split(last.removeprefix("Example: "))
    done = subprocess.run([CLI, *words[1:]], cwd=examples, capture_output=True, text=True)
    if done.returncode != 0:
        say(f"the help's example {' '.join(words)} fails ({done.returncode}): "
            f"{done.stderr.strip()}")


def check_files_and_pages(repository, manuals):
    formats = (repository / "docs" / "file-formats.md").read_text(encoding="utf-8")
    for section in re.findall(r"^### `(\[[^\]]+\])`", formats, re.M):
        # "[Band_n]" stands for the numbered sections, which the manual writes "[Band_ n ]".
        stem = section.removesuffix("n]") if section.endswith("_n]") else section
        if stem not in manuals:
            say(f"manual: the section {section} of docs/file-formats.md is missing")
    for key in re.findall(r"^\| `([A-Za-z_0-9]+)`(?:, `([A-Za-z_0-9]+)`)?", formats, re.M):
        for name in filter(None, key):
            if not re.search(rf"\b{re.escape(name)}\b", manuals):
                say(f"manual: the map key {name} of docs/file-formats.md is missing")
    window = (repository / "docs" / "window.md").read_text(encoding="utf-8")
    for heading in re.findall(r"^## (.+)$", window, re.M):
        names = re.findall(r'"([^"]+)"', heading)
        if not names and re.search(r" (dialog|window)$", heading):
            names = [heading]
        for name in names:
            if name.lower() not in " ".join(manuals.split()).lower():
                say(f"manual: the window's {name} (docs/window.md) is missing")


def main():
    global CLI
    CLI, repository = (str(pathlib.Path(argument).resolve()) for argument in sys.argv[1:3])
    repository = pathlib.Path(repository)
    cli_manual = (repository / "data" / "tarnwick-cli.1.in").read_text(encoding="utf-8")
    window_manual = (repository / "data" / "tarnwick.1.in").read_text(encoding="utf-8")
    cli_doc = (repository / "docs" / "cli.md").read_text(encoding="utf-8")
    sections = manual_sections(cli_manual)

    top = help_of(CLI)
    commands = commands_of(top)
    if not commands:
        say("tarnwick-cli --help lists no commands")
    listed = sections.get("COMMANDS", [])
    manual_commands = {plain(line[3:]).strip() for before, line in zip(listed, listed[1:])
                       if before.startswith(".TP") and line.startswith(".B ")}
    described = manual_options(sections.get("OPTIONS", []), commands)
    with tempfile.TemporaryDirectory() as examples:
        for name, source in EXAMPLE_FILES.items():
            shutil.copy(repository / "docs" / "examples" / source, pathlib.Path(examples) / name)
        check_example("", top, examples)
        for command in commands:
            text = help_of(CLI, command)
            if command not in manual_commands:
                say(f"manual: the command {command} is not in COMMANDS")
            if f"### `{command}`" not in cli_doc:
                say(f"docs/cli.md: the command {command} has no heading")
            check_options(command, help_options(text), described[command], cli_doc)
            check_example(command, text, examples)
        for line in sections.get("EXAMPLES", []):
            if line.startswith(".B tarnwick-cli "):
                check_example("", "Example: " + plain(line[3:]), examples)
    known = set(PROGRAM_ONLY) | {"help"}
    for command in commands:
        known |= set(help_options(help_of(CLI, command)))
    for name in sorted(set(re.findall(r"(?<![\w-])--([a-z][\w-]*)", cli_doc)) - known):
        say(f"docs/cli.md: --{name} is no option of any command")
    for command in sorted(manual_commands - set(commands)):
        say(f"manual: COMMANDS has {command}, which tarnwick-cli does not know")
    check_files_and_pages(repository, plain(cli_manual) + plain(window_manual))

    for problem in problems:
        print(problem)
    print(f"{len(commands)} commands checked, {len(problems)} disagreements")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
