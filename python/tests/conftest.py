"""What every test of the Python package shares: the command line to compare with, the maps, a
Ctrl-C in the middle of a call."""

import json
import os
import signal
import subprocess
import threading
import time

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


@pytest.fixture
def seconds_to_stop_at_ctrl_c():
    """Runs a call, sends the process a Ctrl-C (SIGINT) 50 ms into it, and returns how many
    seconds after the signal the call gave up with KeyboardInterrupt."""

    def run(call):
        sent = []

        def interrupt():
            sent.append(time.monotonic())
            os.kill(os.getpid(), signal.SIGINT)

        timer = threading.Timer(0.05, interrupt)
        timer.start()
        try:
            with pytest.raises(KeyboardInterrupt):
                call()
        finally:
            timer.join()
        return time.monotonic() - sent[0]

    return run
