"""The package computes what tarnwick-cli computes, record for record, on a table of plans."""

import math
import os
from dataclasses import dataclass, field

import numpy as np
import pytest

import tarnwick


@dataclass
class Case:
    name: str
    map: str = ""  # a file of the command line tests' maps; empty: the built-in plan
    settings: dict = field(default_factory=dict)  # the plan's properties ...
    options: list = field(default_factory=list)  # ... and the same as command line options
    weight: str = "order"


CASES = [
    Case("worked example"),
    Case("orders 2", settings={"rx_order": 2, "tx_order": 2},
         options=["--rx-order", "2", "--tx-order", "2"]),
    Case("receive only", settings={"view": "rx"}, options=["--view", "rx"]),
    Case("transmit only counted", settings={"view": "tx"}, options=["--view", "tx"],
         weight="count"),
    Case("IF and gap in kHz", settings={"if_khz": 10700, "gap": 50, "gap_unit": "khz"},
         options=["--if", "10700", "--gap", "50", "--gap-unit", "khz"]),
    Case("map with other settings", map="other-settings.ifm"),
    Case("map with a mixer table", map="mixer.ifm"),
    Case("mixer table, level weighting", map="mixer.ifm", weight="level"),
    Case("mixer table, filter poles", map="mixer.ifm", weight="poles"),
    Case("filter poles with targets", map="targets.ifm", weight="poles"),
    Case("band filters, shortfall", map="filters.ifm", weight="shortfall"),
    Case("two bands", map="two-bands.ifm"),
    Case("microwave", map="microwave.ifm"),
    Case("map with a second stage", map="upconverter.ifm"),
]


@pytest.fixture(params=CASES, ids=[case.name for case in CASES])
def case(request, maps):
    case = request.param
    if case.map:
        plan = tarnwick.Plan.load(os.path.join(maps, case.map))
        args = [os.path.join(maps, case.map)]
    else:
        plan = tarnwick.Plan.builtin()
        args = []
    for name, value in case.settings.items():
        setattr(plan, name, value)
    return plan, args + case.options, case.weight


def weight_options(weight):
    return ["--weight", weight]


def test_spurs(case, cli):
    plan, args, _ = case
    expected = cli.json("spurs", *args)
    spurs = plan.spurs()
    assert len(spurs) == len(expected)
    if expected:
        assert list(spurs.dtype.names) == list(expected[0].keys())
    for record, entry in zip(spurs.tolist(), expected):
        assert record == tuple(entry.values())


def test_report(case, cli):
    plan, args, _ = case
    expected = cli.json("report", *args)
    rows = plan.report()
    assert len(rows) == len(expected)
    for row, entry in zip(rows.tolist(), expected):
        assert row == tuple(entry.values())
        assert list(rows.dtype.names) == list(entry.keys())


@pytest.mark.parametrize("show_all, sort", [(True, "frequency"), (False, "order")])
def test_report_options(case, cli, show_all, sort):
    plan, args, _ = case
    options = ["--sort", sort] + (["--show-all"] if show_all else [])
    expected = [tuple(entry.values()) for entry in cli.json("report", *args, *options)]
    assert plan.report(show_all=show_all, sort=sort).tolist() == expected


def test_score(case, cli):
    plan, args, weight = case
    expected = float(cli.text("score", *args, *weight_options(weight)))
    assert plan.score(weight) == expected


def test_scan(case, cli):
    plan, args, weight = case
    lines = cli.text("scan", *args, *weight_options(weight)).splitlines()
    expected = [(int(a), int(b), float(q)) for a, b, q in (line.split("\t") for line in lines)]
    assert plan.scan(weight=weight).tolist() == expected
    assert plan.scan(weight=weight, jobs=2).tolist() == expected


def test_landscape(case, cli):
    plan, args, weight = case
    expected = cli.json("landscape", *args, *weight_options(weight))
    landscape = plan.landscape(weight=weight, jobs=2)
    assert landscape.if_khz.tolist() == [entry["IF"] for entry in expected]
    assert landscape.quality.tolist() == [entry["Quality"] for entry in expected]
    assert landscape.feasible.tolist() == [entry["Feasible"] for entry in expected]


def test_zones(case, cli):
    plan, args, weight = case
    options = ["--from", "1000", "--to", "30000", "--max-quality", "0.5"]
    expected = [tuple(entry.values()) for entry in
                cli.json("zones", *args, *weight_options(weight), *options)]
    zones = plan.zones(1000, 30000, max_quality=0.5, weight=weight)
    assert zones.tolist() == expected
    assert list(zones.dtype.names) == ["FirstIF", "LastIF", "Width"]


def test_responses(case, cli):
    plan, args, _ = case
    expected = cli.json("responses", *args)
    responses = plan.responses()
    assert list(responses.dtype.names) == list(expected[0].keys())
    assert len(responses) == len(expected)
    for record, entry in zip(responses.tolist(), expected):
        as_cli = dict(zip(responses.dtype.names, record))
        for name in ("Level", "Required", "Rejection", "Margin"):
            as_cli[name] = None if math.isnan(as_cli[name]) else as_cli[name]
        as_cli["Poles"] = None if as_cli["Poles"] < 0 else as_cli["Poles"]
        if as_cli["Rejection"] is None:
            as_cli["BeyondData"] = None
        assert as_cli == entry


def test_filters(case, cli):
    plan, args, _ = case
    lines = [line.split("\t") for line in cli.text("filters", *args).splitlines()]

    def poles(count, in_band):
        return "in band" if in_band else "" if count < 0 else str(count)

    def margin(value):
        return "" if math.isnan(value) else repr(float(value)).removesuffix(".0")

    assert [[str(r["Band"]), poles(r["RxPoles"], r["RxInBand"]),
             poles(r["TxPoles"], r["TxInBand"]), r["RxWorst"], r["TxWorst"], r["Verdict"],
             margin(r["WorstMargin"]), margin(r["PassLossMin"]), margin(r["PassLossMax"])]
            for r in plan.filters()] == lines


def test_mask_is_the_command_lines(maps, cli):
    plan = tarnwick.Plan.load(os.path.join(maps, "mixer.ifm"))
    for side in ("rx", "tx"):
        lines = cli.text("mask", os.path.join(maps, "mixer.ifm"), "--band", "2", "--side", side)
        expected = [tuple(float(v) for v in line.split("\t")) for line in lines.splitlines()]
        assert plan.mask(2, side).tolist() == expected


def test_band_filters_set_from_python_are_the_command_lines(maps, cli):
    plan = tarnwick.Plan.load(os.path.join(maps, "mixer.ifm"))
    curve = os.path.join(maps, "preselector40.csv")
    plan.set_filter(2, curve)
    plan.set_filter(3, "butterworth:4")
    args = [os.path.join(maps, "mixer.ifm"), "--filter", "2=" + curve, "--filter",
            "3=butterworth:4"]
    lines = cli.text("score", *args, "--weight", "shortfall")
    assert plan.score("shortfall") == float(lines)
    margins = plan.responses()["Margin"]
    assert not np.isnan(margins[plan.responses()["Band"] == 2]).any()
    with pytest.raises(ValueError, match="butterworth:POLES or butterworth:POLES:F1:F2"):
        plan.set_filter(3, "butterworth:4:7000")
    with pytest.raises(ValueError, match="bad-filter.s2p, line 3"):
        plan.set_filter(3, os.path.join(maps, "bad-filter.s2p"))
    assert plan.score("shortfall") == float(lines)  # the failed calls changed nothing
    plan.set_filter(2, None)
    plan.set_filter(3, None)
    assert np.isnan(plan.responses()["Margin"]).all()


@pytest.mark.parametrize("name", ["huge-loss.csv", "amplifier.s1p", "hertz.csv"])
def test_set_filter_refuses_filter_data_as_the_command_line(maps, cli, name):
    path = os.path.join(maps, name)
    plan = tarnwick.Plan.builtin()
    with pytest.raises(ValueError) as refusal:
        plan.set_filter(1, path)
    rows = plan.filters()
    assert np.isnan(rows[rows["Band"] == 1]["PassLossMin"]).all()  # still without a filter
    assert str(refusal.value) == cli.failure("responses", "--filter", "1=" + path)


def test_targets_are_checked_and_saved(tmp_path):
    plan = tarnwick.Plan.builtin()
    assert (plan.rejection_target, plan.emission_limit, plan.wanted_level) == (70, -60, -90)
    with pytest.raises(ValueError, match="is not in -300..300"):
        plan.wanted_level = 1e6
    assert plan.wanted_level == -90
    plan.rejection_target = 80.5
    plan.save(tmp_path / "t.ifm")
    assert tarnwick.Plan.load(tmp_path / "t.ifm").rejection_target == 80.5


def test_filter_results_need_what_they_need():
    plan = tarnwick.Plan.builtin()
    with pytest.raises(ValueError, match="weight 'poles' needs a mixer spur table"):
        plan.score("poles")
    with pytest.raises(ValueError, match="mask needs a mixer spur table"):
        plan.mask(2)
    plan.if_khz = 0
    with pytest.raises(ValueError, match="need an IF above 0 kHz"):
        plan.responses()
    with pytest.raises(ValueError, match="side: 'both' is not one of rx, tx"):
        plan.mask(2, "both")


def test_landscape_arrays_are_numpy_without_a_copy_per_if(cli):
    landscape = tarnwick.Plan.builtin().landscape(1000, 60000)
    assert len(landscape) == 59001
    assert landscape.if_khz.dtype == np.int64
    assert landscape.quality.dtype == np.float64
    assert landscape.feasible.dtype == np.bool_
    # The scores are the computation's own buffer, handed over whole.
    assert landscape.quality.flags["OWNDATA"] is False
    assert not math.isnan(landscape.quality.sum())
