"""Failures are Python exceptions with the command line's messages: OSError only for what the
system refuses, ValueError for bad values and bad file contents, never a crash."""

import os
import stat

import numpy as np
import pytest

import tarnwick


@pytest.mark.parametrize("name", ["fractional-if.ifm", "bad-gap.ifm", "bad-selected.ifm",
                                  "long-name.ifm", "bad-mixer.ifm"])
def test_bad_map_contents_are_value_errors_with_the_cli_message(maps, cli, name):
    path = os.path.join(maps, name)
    with pytest.raises(ValueError) as raised:
        tarnwick.Plan.load(path)
    assert str(raised.value) == cli.failure("report", path)


def test_missing_map_is_file_not_found_with_the_cli_message(maps, cli):
    path = os.path.join(maps, "no-such-map.ifm")
    with pytest.raises(FileNotFoundError) as raised:
        tarnwick.Plan.load(path)
    assert str(raised.value) == cli.failure("report", path)
    assert raised.value.errno == 2


@pytest.mark.skipif(os.geteuid() == 0, reason="root reads every file")
def test_unreadable_map_is_permission_error(tmp_path):
    path = tmp_path / "locked.ifm"
    tarnwick.Plan.builtin().save(path)
    path.chmod(0)
    with pytest.raises(PermissionError):
        tarnwick.Plan.load(path)


def test_failed_write_is_os_error(tmp_path):
    with pytest.raises(OSError) as raised:
        tarnwick.Plan.builtin().save(tmp_path / "no-such-folder" / "plan.ifm")
    assert not isinstance(raised.value, ValueError)
    assert str(raised.value).startswith("Unable to write to ")


def test_bad_mixer_table_file_is_value_error_with_the_cli_message(maps, cli):
    path = os.path.join(maps, "bad-table.csv")
    with pytest.raises(ValueError) as raised:
        tarnwick.Plan.builtin().read_mixer_table(path)
    assert str(raised.value) == cli.failure("report", "--mixer", path)


def test_bad_mixer_table_rows_leave_the_table_as_it_was(maps):
    plan = tarnwick.Plan.load(os.path.join(maps, "mixer.ifm"))
    before = plan.mixer.table
    with pytest.raises(ValueError, match="rows: 'LO' is not one of signal, lo"):
        plan.read_mixer_table(os.path.join(maps, "published-lo.csv"), rows="LO")
    np.testing.assert_array_equal(plan.mixer.table, before)


def test_missing_mixer_table_file_is_file_not_found(tmp_path):
    with pytest.raises(FileNotFoundError):
        tarnwick.Plan.builtin().read_mixer_table(tmp_path / "none.csv")


@pytest.mark.parametrize("call, message", [
    (lambda p: p.landscape(2000, 1000), "Invalid IF range"),
    (lambda p: p.scan(0, 1000), "Invalid IF range"),
    (lambda p: p.zones(1, 20_000_000), "10000000"),
    (lambda p: p.scan(1, 2**31 - 1), "The IF range holds 2147483647 IFs; at most 10000000"),
    (lambda p: p.score("level"), "needs a mixer spur table"),
    (lambda p: p.report(sort="level"), "needs a mixer spur table"),
    (lambda p: p.score("loudness"), "'loudness' is not one of order, count, level"),
    (lambda p: p.scan(jobs=0), "jobs"),
    (lambda p: setattr(p, "if_khz", 2**40), "'1099511627776' is not a valid integer value"),
    (lambda p: setattr(p, "rx_order", 51), "rx_order"),
    (lambda p: setattr(p, "gap_unit", "mm"), "gap_unit"),
    (lambda p: setattr(p, "view", "all"), "view"),
    (lambda p: setattr(p.bands[0], "name", "x" * 256), "longer than 255 characters"),
    (lambda p: setattr(p.bands[0], "scheme", 4), "scheme"),
    (lambda p: p.zones(1000, 2000, max_quality=float("nan")), "not a valid floating point"),
])
def test_bad_values_are_value_errors(call, message):
    plan = tarnwick.Plan.builtin()
    before = (plan.if_khz, plan.rx_order, plan.gap_unit, plan.view, repr(plan.bands))
    with pytest.raises(ValueError, match=message):
        call(plan)
    assert (plan.if_khz, plan.rx_order, plan.gap_unit, plan.view, repr(plan.bands)) == before


def test_a_band_past_the_end_is_an_index_error():
    plan = tarnwick.Plan.builtin()
    last = plan.bands[-1]
    del plan.bands[-1]
    with pytest.raises(IndexError):
        last.name
    with pytest.raises(IndexError):
        plan.bands[len(plan.bands)]


def test_mixer_values_are_checked(maps):
    plan = tarnwick.Plan.load(os.path.join(maps, "mixer.ifm"))
    with pytest.raises(ValueError):
        plan.mixer.floor = float("inf")
    with pytest.raises(ValueError):
        plan.mixer.table = [[0.0] * 27]
    with pytest.raises(ValueError):
        plan.mixer.table = [1.0, 2.0]
    with pytest.raises(ValueError):
        plan.mixer.table = [[-1.0]]


@pytest.mark.parametrize("table, message", [
    ([[float("inf")]], r"cell \[0, 0\] is inf; a rejection is a finite dB of at least 0"),
    ([[10.0, -3.0]], r"cell \[0, 1\] is -3; a rejection is a finite dB"),
    (np.zeros((0, 0)), r"holds 1..26 signal harmonics by 1..26 LO harmonics, not 0 by 0"),
    (np.zeros((10000, 2)), r"not 10000 by 2"),
])
def test_mixer_table_names_what_is_wrong(maps, table, message):
    plan = tarnwick.Plan.load(os.path.join(maps, "mixer.ifm"))
    before = plan.mixer.table
    with pytest.raises(ValueError, match=message):
        plan.mixer.table = table
    assert np.array_equal(plan.mixer.table, before, equal_nan=True)


MIXER_LEVELS = [("ref_level", "RefLevel"), ("rx_level", "RxLevel"), ("tx_level", "TxLevel"),
                ("floor", "Floor"), ("limit", "Limit")]


@pytest.mark.parametrize("name, key", MIXER_LEVELS)
@pytest.mark.parametrize("value", [-1e308, 1e308, 300.5, -300.25])
def test_mixer_levels_are_checked_as_the_map_reader_checks_them(maps, cli, tmp_path, name, key,
                                                                 value):
    source = os.path.join(maps, "mixer.ifm")
    plan = tarnwick.Plan.load(source)
    with pytest.raises(ValueError) as raised:
        setattr(plan.mixer, name, value)
    assert getattr(plan.mixer, name) == getattr(tarnwick.Plan.load(source).mixer, name)
    bad = tmp_path / "bad.ifm"
    with open(source, encoding="ascii") as text:
        lines = [f"{key}={value!r}" if line.startswith(key + "=") else line
                 for line in text.read().splitlines()]
    bad.write_text("\n".join(lines) + "\n", encoding="ascii")
    assert cli.failure("report", str(bad)) == f"[Mixer] {key}: {raised.value}"
    plan.save(tmp_path / "kept.ifm")
    tarnwick.Plan.load(tmp_path / "kept.ifm")


@pytest.mark.parametrize("make, is_kept", [
    (lambda path: os.mkfifo(path), stat.S_ISFIFO),
    (lambda path: os.symlink("/dev/null", path), stat.S_ISCHR),
])
def test_save_never_replaces_what_is_not_a_file(tmp_path, make, is_kept):
    path = tmp_path / "plan.ifm"
    make(path)
    with pytest.raises(OSError) as raised:
        tarnwick.Plan.builtin().save(path)
    assert raised.value.errno == 22
    assert str(raised.value) == f"Unable to write to {path}"
    assert is_kept(os.stat(path).st_mode)
    assert os.listdir(tmp_path) == ["plan.ifm"]


def test_save_through_a_link_replaces_the_file_it_points_to(tmp_path):
    real = tmp_path / "real.ifm"
    tarnwick.Plan.builtin().save(real)
    link = tmp_path / "link.ifm"
    link.symlink_to(real)
    plan = tarnwick.Plan.builtin()
    plan.if_khz = 10700
    plan.save(link)
    assert link.is_symlink()
    assert tarnwick.Plan.load(real).if_khz == 10700
