"""Checks what the front ends (ui/, cli/, python/) and render/ take from the lower layers against
the one list of it, docs/front-end-reach.txt: every lower-layer header they include is on the
list and named with its folder, and none of the lower layers' free functions the list forbids is
called. The list itself names only headers that exist and only functions that a lower-layer
header declares, so that a rename cannot leave it checking nothing; and every top folder that
holds C++ is one it checks or one it knows to leave alone, so that a new front end cannot slip
past it. Prints each fault as <file>:<line>: <what> (a folder's as <folder>/: <what>) and exits 1
when there is one.

Usage: check_layering.py <source folder>"""

import pathlib
import re
import sys

LOWER_LAYERS = ("engine", "storage", "scan")
# The front ends and what draws for them; images/ is where a drawing plugin of the command line
# would stand beside them (today's lives in cli/images/ and is checked as cli/).
CHECKED = ("ui", "cli", "python", "render", "images")
# The folders of code that the check leaves alone: the lower layers, the door and what tests them.
UNCHECKED = LOWER_LAYERS + ("workset", "tests", "bench", "fuzz")
SOURCE_ENDINGS = (".h", ".cpp", ".in")


def read_list(path):
    """The allowed headers, and for each forbidden call the folders it is forbidden in and the
    way round it."""
    headers, calls, section = {}, {}, None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("["):
            section = line
            continue
        name = line.split()[0]
        if section == "[headers]":
            headers[name] = number
        elif section == "[calls]":
            calls[name] = (set(CHECKED), "only workset/ calls", number)
        elif section == "[calls outside render]":
            way = "the front ends reach through render/"
            calls[name] = (set(CHECKED) - {"render"}, way, number)
        else:
            sys.exit(f"{path}:{number}: a line outside [headers] or [calls]")
    return headers, calls


def without_comments_and_strings(text):
    """The text with comments and string and character literals blanked, lines kept."""

    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))

    return re.sub(
        r'//[^\n]*|/\*.*?\*/|R"\((?:.|\n)*?\)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
        blank,
        text,
        flags=re.S,
    )


def unplaced_folders(root):
    """A fault for each top folder holding C++ that is neither checked nor known to be left alone,
    so that a new front end cannot go unchecked. Build trees and hidden folders are passed over."""
    faults = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        if folder.name.startswith(".") or folder.name in CHECKED + UNCHECKED:
            continue
        if (folder / "CMakeCache.txt").is_file():
            continue
        if any(p.suffix in (".h", ".cpp") for p in folder.rglob("*") if p.is_file()):
            faults.append(f"{folder.name}/: holds code that check_layering.py neither checks nor "
                          "leaves alone (CHECKED, UNCHECKED)")
    return faults


def main():
    root = pathlib.Path(sys.argv[1])
    headers, calls = read_list(root / "docs" / "front-end-reach.txt")
    lower_headers = sorted(p for layer in LOWER_LAYERS for p in (root / layer).glob("*.h"))
    lower_names = {p.name for p in lower_headers}
    declared = set()
    for header in lower_headers:
        code = without_comments_and_strings(header.read_text())
        declared |= set(re.findall(r"\b(\w+)\s*\(", code))
    call_pattern = re.compile(
        r"(?:(?<![\w.>:])|(?<=tarnwick::))(" + "|".join(sorted(calls)) + r")\s*\("
    )
    include_pattern = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
    faults = []
    for folder in CHECKED:
        files = sorted(
            p for p in (root / folder).rglob("*") if p.is_file() and p.suffix in SOURCE_ENDINGS
        )
        own_names = {p.name for p in files}
        for path in files:
            text = path.read_text()
            name = path.relative_to(root)
            for match in include_pattern.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                included = match.group(1)
                layer = included.split("/", 1)[0]
                if layer in LOWER_LAYERS:
                    if included not in headers:
                        faults.append(f"{name}:{line}: includes {included}, which is not on "
                                      "docs/front-end-reach.txt")
                elif "/" not in included and included in lower_names and included not in own_names:
                    faults.append(f"{name}:{line}: includes {included} without its folder")
            code = without_comments_and_strings(text)
            for match in call_pattern.finditer(code):
                folders, way, _ = calls[match.group(1)]
                if folder in folders:
                    line = code.count("\n", 0, match.start()) + 1
                    faults.append(f"{name}:{line}: calls {match.group(1)}, which {way} "
                                  "(docs/front-end-reach.txt)")
    for header, number in headers.items():
        if not (root / header).is_file():
            faults.append(f"docs/front-end-reach.txt:{number}: lists {header}, "
                          "which does not exist")
    for name, (_, _, number) in calls.items():
        if name not in declared:
            faults.append(f"docs/front-end-reach.txt:{number}: forbids {name}, which no "
                          "lower-layer header declares")
    faults += unplaced_folders(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
