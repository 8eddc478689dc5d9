"""Receive spurs, transmit products and IF scores of a superheterodyne band plan.

Load a band map with ``Plan.load(path)`` or start from ``Plan.builtin()``, change its settings
and bands, and compute: ``spurs()``, ``report()``, ``score()``, ``scan()``, ``landscape()`` and
``zones()``; with a second conversion (``plan.stage2 = Stage2(455, scheme=2)``) ``roofing()``,
``chain()``, ``birdies()`` and ``pairs()``. Results are NumPy arrays (structured arrays with the field names of tarnwick-cli's
JSON), so ``pandas.DataFrame(plan.spurs())`` works as it is. Bad values and bad file contents
raise ValueError, what the system refuses (a missing file, a failed write) OSError.
"""

from ._tarnwick import Band, BandList, Landscape, Mixer, Plan, SecondMixer, Stage2

__all__ = ["Band", "BandList", "Landscape", "Mixer", "Plan", "SecondMixer", "Stage2"]
