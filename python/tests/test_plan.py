"""The plan's settings, bands and mixer table read and change the working set."""

import os
import threading

import numpy as np
import pytest

import tarnwick


def test_builtin_plan_settings_and_bands():
    plan = tarnwick.Plan.builtin()
    assert (plan.if_khz, plan.rx_order, plan.tx_order, plan.gap, plan.gap_unit, plan.view) == \
        (8867, 15, 7, 3, "percent", "both")
    assert [band.name for band in plan.bands][:2] == ["160", "80"]
    assert plan.mixer is None
    assert plan.map_file == ""


def test_band_edits_change_the_results():
    plan = tarnwick.Plan.builtin()
    before = len(plan.spurs())
    for band in plan.bands:
        band.selected = False
    assert len(plan.spurs()) == 0
    band = plan.bands.append("6m", 50000, 54000, scheme=2)
    assert (band.index, band.fmin, band.fmax, band.scheme, band.selected) == \
        (10, 50000, 54000, 2, True)
    assert len(plan.spurs()) > 0
    plan.bands.clear()
    assert len(plan.bands) == 0 and len(plan.spurs()) == 0 and before > 0


def test_save_and_load_keep_the_plan(tmp_path, maps):
    plan = tarnwick.Plan.load(os.path.join(maps, "mixer.ifm"))
    plan.if_khz = 10700
    plan.bands[1].name = "Achtzig"
    plan.mixer.limit = -80.0
    path = tmp_path / "saved.ifm"
    plan.save(path)
    again = tarnwick.Plan.load(path)
    assert again.map_file == str(path)
    assert again.if_khz == 10700 and again.bands[1].name == "Achtzig"
    assert again.mixer.limit == -80.0
    np.testing.assert_array_equal(again.mixer.table, plan.mixer.table)
    assert again.report().tolist() == plan.report().tolist()


def test_mixer_table_as_an_array(maps):
    plan = tarnwick.Plan.builtin()
    plan.read_mixer_table(os.path.join(maps, "published.csv"))
    table = plan.mixer.table
    assert table.ndim == 2 and np.isnan(table).any()
    assert "Level" in plan.spurs().dtype.names
    plan.mixer.table = table
    np.testing.assert_array_equal(plan.mixer.table, table)
    plan.mixer = None
    assert plan.mixer is None and "Level" not in plan.spurs().dtype.names


def test_mixer_table_with_lo_harmonics_down_the_rows(maps):
    """The table printed the other way round (and with bounds ">70") is read transposed."""
    plain = tarnwick.Plan.builtin()
    plain.read_mixer_table(os.path.join(maps, "published.csv"), rows="signal")
    transposed = tarnwick.Plan.builtin()
    transposed.read_mixer_table(os.path.join(maps, "published-lo.csv"), rows="lo")
    np.testing.assert_array_equal(transposed.mixer.table, plain.mixer.table)
    as_written = tarnwick.Plan.builtin()
    as_written.read_mixer_table(os.path.join(maps, "published-lo.csv"))
    np.testing.assert_array_equal(as_written.mixer.table, plain.mixer.table.T)


def test_copy_is_independent():
    plan = tarnwick.Plan.builtin()
    other = plan.copy()
    other.if_khz = 10700
    other.bands[0].selected = False
    assert plan.if_khz == 8867 and plan.bands[0].selected
    other.view = "rx"
    assert plan.view == "both" and plan.copy().view == "both" and other.copy().view == "rx"


def test_a_query_with_options_changes_nothing():
    # Each query is asked with its own options; none stays with the plan for the next.
    plan = tarnwick.Plan.builtin()
    folded = plan.report()
    assert len(plan.report(show_all=True)) == 13 and len(folded) == 9
    assert plan.report(sort="order")[0]["SpurFreq"] == "17.734"
    assert plan.report().tolist() == folded.tolist()
    plan.score(weight="count")
    assert plan.score() == tarnwick.Plan.builtin().score()
    plan.view = "rx"
    assert len(plan.spurs()) < len(tarnwick.Plan.builtin().spurs())
    assert plan.score() == plan.copy().score() != tarnwick.Plan.builtin().score()


def test_default_ranges_keep_off_zero():
    # At IF 500 every sweep's default range is 1..1000; one reaching 0 would be refused.
    plan = tarnwick.Plan.builtin()
    plan.if_khz = 500
    assert plan.scan().tolist() == plan.scan(1, 1000).tolist()
    assert np.array_equal(plan.landscape().quality, plan.landscape(1, 1000).quality)


def test_long_computations_let_other_threads_run():
    # The main thread sees the worker inside the computation at several of its own steps,
    # which it could not if the computation held the interpreter.
    plan = tarnwick.Plan.builtin()
    inside = threading.Event()
    done = threading.Event()
    seen = 0

    def work():
        inside.set()
        plan.landscape(1000, 2_000_000)
        done.set()

    worker = threading.Thread(target=work)
    worker.start()
    inside.wait()
    while not done.is_set():
        if worker.is_alive() and not done.is_set():
            seen += 1
        threading.Event().wait(0.001)
    worker.join()
    assert seen >= 3


@pytest.mark.parametrize("sweep", ["scan", "landscape", "zones"])
def test_ctrl_c_stops_a_long_sweep(sweep, seconds_to_stop_at_ctrl_c):
    # Ten million IFs at the highest orders on one thread take a good half second even on a fast
    # machine (seconds for scan); the interrupt ends the sweep at its next hand-out of IFs.
    plan = tarnwick.Plan.builtin()
    plan.rx_order = 50
    plan.tx_order = 50
    assert seconds_to_stop_at_ctrl_c(lambda: getattr(plan, sweep)(1, 10_000_000, jobs=1)) < 5


def test_pandas_style_records():
    spurs = tarnwick.Plan.builtin().spurs()
    assert spurs["FreqLo"].dtype == np.float64
    assert (np.diff(spurs["FreqLo"]) >= 0).all()
