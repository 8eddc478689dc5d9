"""What every test of the Python package shares: the command line to compare with, the maps."""

import json
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def maps():
    """The folder of the command line tests' band maps."""
    return os.environ["TARNWICK_MAPS"]


class CommandLine:
    """tarnwick-cli as a script meets it: its output as text or read as JSON."""

    def __init__(self, executable):
        self.executable = executable

    def text(self, *args):
        done = subprocess.run([self.executable, *args], capture_output=True, text=True)
        assert done.returncode == 0, done.stderr
        return done.stdout

    def json(self, *args):
        return json.loads(self.text(*args, "--json"))

    def failure(self, *args):
        """The message of a command line that fails, without the program's name."""
        done = subprocess.run([self.executable, *args], capture_output=True, text=True)
        assert done.returncode != 0
        return done.stderr.strip().removeprefix("tarnwick-cli: ")


@pytest.fixture(scope="session")
def cli():
    return CommandLine(os.environ["TARNWICK_CLI"])
