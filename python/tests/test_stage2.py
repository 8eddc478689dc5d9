"""The second conversion: plan.stage2, roofing(), chain(), birdies() and pairs() compute what
tarnwick-cli roofing, chain, birdies and pairs compute."""

import math
import os

import numpy as np
import pytest

import tarnwick

# The command line tests' up-converter: 80, 40 and 20 m at IF1 45000 kHz with a mixer table and a
# [Stage2] of IF2 455 kHz, "IF = RF - LO" (LO2 below IF1), roofing 15 kHz, second order 5.
UPCONVERTER = "upconverter.ifm"


@pytest.fixture
def upconverter(maps):
    path = os.path.join(maps, UPCONVERTER)
    return tarnwick.Plan.load(path), path


def as_cli(array, record):
    """A record of roofing() or chain() as the command line's JSON writes it."""
    entry = dict(zip(array.dtype.names, record))
    for name in ("Level", "Required"):
        entry[name] = None if math.isnan(entry[name]) else entry[name]
    entry["Poles"] = None if entry["Poles"] < 0 else entry["Poles"]
    return entry


def test_a_map_with_stage2_gives_it_and_a_plan_without_none(upconverter):
    plan, _ = upconverter
    stage = plan.stage2
    assert (stage.if2_khz, stage.scheme, stage.bandwidth_khz, stage.rx_order,
            stage.wanted_level) == (455, 2, 15, 5, None)
    assert stage.mixer.table is None and stage.mixer.limit is None
    assert tarnwick.Plan.builtin().stage2 is None


@pytest.mark.parametrize("command", ["roofing", "chain"])
def test_entries_are_the_command_lines(upconverter, cli, command):
    plan, path = upconverter
    expected = cli.json(command, path)
    entries = getattr(plan, command)()
    assert len(entries) == len(expected) > 0
    assert list(entries.dtype.names) == list(expected[0].keys())
    assert [as_cli(entries, record) for record in entries.tolist()] == expected


def test_entries_of_a_stage_set_from_python_are_those_of_the_options(cli):
    plan = tarnwick.Plan.builtin()
    plan.if_khz = 45000
    plan.stage2 = tarnwick.Stage2(455, scheme=2, bandwidth_khz=12, rx_order=6)
    options = ["--if", "45000", "--if2", "455", "--scheme2", "2", "--roofing", "12",
               "--rx-order2", "6"]
    roofing = plan.roofing()
    assert [as_cli(roofing, r) for r in roofing.tolist()] == cli.json("roofing", *options)
    chain = plan.chain()
    assert [as_cli(chain, r) for r in chain.tolist()] == cli.json("chain", *options)
    assert [dict(zip(plan.birdies().dtype.names, r)) for r in plan.birdies().tolist()] == \
        cli.json("birdies", *options)


def test_the_second_image_of_the_up_converter(upconverter):
    plan, _ = upconverter
    roofing = plan.roofing()
    image = roofing[roofing["Kind"] == "second image"]
    assert image[["AtIF1", "Level", "Required", "Poles"]].tolist() == [(44.09, 0.0, 70.0, 2)]
    chain = plan.chain()
    through = chain[chain["Kind"] == "second image"]
    assert through[["Band", "FreqLo", "FreqHi"]].tolist() == [
        (0, 4.41, 4.71), (1, 7.91, 8.11), (2, 14.91, 15.26)]  # t + 0.91 MHz


def test_birdies_are_the_command_lines_with_and_without_a_second_stage(upconverter, cli):
    plan, path = upconverter
    birdies = plan.birdies()
    assert list(birdies.dtype.names) == ["Band", "Tuned", "HarmLO1", "HarmLO2", "Sign", "Order"]
    assert [dict(zip(birdies.dtype.names, r)) for r in birdies.tolist()] == \
        cli.json("birdies", path)
    single = tarnwick.Plan.builtin()
    assert single.birdies().tolist() == [tuple(e.values()) for e in cli.json("birdies")]


@pytest.mark.parametrize("weight", ["order", "poles"])
def test_pairs_are_the_command_lines(upconverter, cli, weight):
    plan, path = upconverter
    if2s = [460, 450, 455, 450]  # any order, repeats kept as columns
    quality, feasible = plan.pairs(44990, 45010, if2s, weight=weight, jobs=2)
    assert quality.shape == feasible.shape == (21, 4)
    assert quality.dtype == np.float64 and feasible.dtype == np.bool_
    expected = {(e["IF1"], e["IF2"]): (e["Quality"], e["Feasible"]) for e in
                cli.json("pairs", path, "--from", "44990", "--to", "45010", "--if2",
                         "460,450,455", "--weight", weight)}
    for i, if1 in enumerate(range(44990, 45011)):
        for k, if2 in enumerate(if2s):
            assert (quality[i, k], feasible[i, k]) == expected[(if1, if2)]


def test_pairs_without_a_second_lo_are_infeasible(upconverter):
    plan, _ = upconverter
    plan.stage2.scheme = 3  # LO2 = IF2 - IF1
    quality, feasible = plan.pairs(44999, 45000, [455, 90000])
    assert feasible.tolist() == [[False, True], [False, True]]
    plan.if_khz = 44999
    assert quality[0, 0] == plan.score()  # the plan's score alone


def test_stage_fields_are_checked_in_their_names_and_change_nothing_when_refused(upconverter):
    plan, _ = upconverter
    for name, value, message in [
            ("if2_khz", 0, "if2_khz: '0' is not in 1..2147483647"),
            ("scheme", 4, "scheme: 4 not in range 1 to 3"),
            ("bandwidth_khz", 0, "bandwidth_khz: '0' is not in 1..2147483647"),
            ("rx_order", 51, "rx_order: 51 not in range 2 to 50"),
            ("wanted_level", 400.0, "wanted_level: '400' is not in -300..300")]:
        with pytest.raises(ValueError, match=message):
            setattr(plan.stage2, name, value)
    with pytest.raises(ValueError, match="floor: '-900' is not in -300..300"):
        plan.stage2.mixer.floor = -900
    with pytest.raises(ValueError, match="limit: 'low' is not a level, 'off' or None"):
        plan.stage2.mixer.limit = "low"
    assert plan.stage2.if2_khz == 455 and plan.stage2.mixer.floor is None


def test_stage_and_second_mixer_are_saved_and_copied(upconverter, maps, tmp_path):
    plan, _ = upconverter
    plan.stage2.wanted_level = -60
    plan.stage2.mixer.read_table(os.path.join(maps, "published-lo.csv"), rows="lo")
    plan.stage2.mixer.limit = "off"
    plan.stage2.mixer.ref_level = -10
    plan.save(tmp_path / "s.ifm")
    again = tarnwick.Plan.load(tmp_path / "s.ifm")
    assert again.stage2.wanted_level == -60
    assert again.stage2.mixer.limit == "off" and again.stage2.mixer.ref_level == -10
    np.testing.assert_array_equal(again.stage2.mixer.table, plan.mixer.table)
    other = tarnwick.Plan.builtin()
    other.stage2 = again.stage2
    assert other.stage2.mixer.ref_level == -10
    other.stage2.mixer = None  # follows the first mixer in everything
    assert other.stage2.mixer.table is None and other.stage2.mixer.ref_level is None
    assert again.stage2.mixer.ref_level == -10  # a copy, not a share
    other.stage2 = None
    assert other.stage2 is None


def test_what_needs_a_second_stage_says_so():
    plan = tarnwick.Plan.builtin()
    for call in (plan.roofing, plan.chain, lambda: plan.pairs(8000, 8001, [455])):
        with pytest.raises(ValueError, match=r"needs a second IF: plan.stage2 = "):
            call()
    plan.stage2 = tarnwick.Stage2(455)
    with pytest.raises(ValueError, match="weight 'poles' needs a mixer spur table"):
        plan.pairs(8000, 8001, [455], weight="poles")
    with pytest.raises(ValueError, match="Pairs are weighted by order, count or poles"):
        plan.pairs(8000, 8001, [455], weight="level")
    with pytest.raises(TypeError):
        plan.pairs(8000, 8001, [455.5])
    with pytest.raises(ValueError, match="Invalid IF range"):
        plan.pairs(8001, 8000, [455])
    with pytest.raises(ValueError, match="at most 10000000 can be computed"):
        plan.pairs(1, 100_001, range(1, 101))
    plan.stage2.scheme = 2
    plan.if_khz = 400
    with pytest.raises(ValueError, match="The second LO is not above 0 kHz at IF1 400 kHz"):
        plan.roofing()


def test_ctrl_c_stops_a_long_pairs_sweep(seconds_to_stop_at_ctrl_c):
    # Ten million pairs at the highest orders take many seconds; the interrupt ends the sweep at
    # its next hand-out.
    plan = tarnwick.Plan.builtin()
    plan.rx_order = 50
    plan.tx_order = 50
    plan.stage2 = tarnwick.Stage2(455, scheme=2)
    assert seconds_to_stop_at_ctrl_c(lambda: plan.pairs(40000, 139_999, range(400, 500))) < 5
