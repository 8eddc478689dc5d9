import os
from typing import Iterable, Iterator, Literal, Optional, Tuple, Union

import numpy as np
import numpy.typing as npt

_Path = Union[str, os.PathLike[str]]
_Weight = Literal["order", "count", "level", "poles", "shortfall"]

class Landscape:
    """The score of every whole-kHz IF of a range, with whether the plan works there."""
    @property
    def if_khz(self) -> npt.NDArray[np.int64]:
        """The IFs in kHz, ascending by 1."""
    @property
    def quality(self) -> npt.NDArray[np.float64]:
        """The score of each IF as Plan.score gives it, lower is cleaner."""
    @property
    def feasible(self) -> npt.NDArray[np.bool_]:
        """True where every selected band has a positive LO at that IF."""
    def __len__(self) -> int: ...

class Band:
    """One band of a plan, standing for the band at its position."""
    @property
    def index(self) -> int: ...
    name: str
    """The band's name, at most 255 characters."""
    fmin: int
    """Lower edge in whole kHz."""
    fmax: int
    """Upper edge in whole kHz."""
    scheme: int
    """1 IF = LO - RF, 2 IF = RF - LO, 3 IF = RF + LO."""
    selected: bool
    """Whether the band takes part in the results."""
    @property
    def feasible(self) -> bool: ...
    @property
    def guard_min(self) -> int: ...
    @property
    def guard_max(self) -> int: ...

class BandList:
    """The bands of a plan in list order, a live sequence."""
    def __len__(self) -> int: ...
    def __getitem__(self, index: int) -> Band: ...
    def __delitem__(self, index: int) -> None: ...
    def __iter__(self) -> Iterator[Band]: ...
    def append(
        self, name: str, fmin: int, fmax: int, scheme: int = 1, selected: bool = True
    ) -> Band:
        """Adds a band at the end (edges in whole kHz) and returns it."""
    def clear(self) -> None:
        """Removes every band."""

class Mixer:
    """The mixer spur table of a plan and the drive it is used at, standing for the plan's.
    Each level lies in -300..300, as a map's [Mixer] section must give it (ValueError)."""
    ref_level: float
    """Signal level the table was measured at, dBm."""
    rx_level: Optional[float]
    """Receive signal level, dBm; None follows ref_level."""
    tx_level: Optional[float]
    """Transmit IF level, dBm; None follows ref_level."""
    floor: float
    """Level of a product the table does not give, dBc."""
    limit: Optional[float]
    """Entries below this level are left out of every result, dBc; None: off."""
    table: npt.NDArray[np.float64]
    """Rejection in dB, signal harmonics down, LO harmonics across; NaN where not given."""

class SecondMixer:
    """The second mixer of a plan's second stage, standing for the plan's: its table and levels,
    each None where it follows the first mixer's (Plan.mixer). Levels lie in -300..300."""
    ref_level: Optional[float]
    """Signal level the second table was measured at, dBm; None: the first table's."""
    floor: Optional[float]
    """Level of a second-mixer product the table does not give, dBc; None: the first table's."""
    limit: Union[float, Literal["off"], None]
    """Second-mixer responses below this level are left out, dBc; 'off': none; None: the first
    table's limit."""
    table: Optional[npt.NDArray[np.float64]]
    """Rejection in dB as Mixer.table gives it; None: the first mixer's table. Set it whole."""
    def read_table(self, path: _Path, rows: Literal["signal", "lo"] = "signal") -> None:
        """Reads the second table from a CSV or TSV file as --mixer2 does."""

class Stage2:
    """The second conversion of a plan: IF1 (the plan's IF) to IF2 by a fixed LO2, behind a
    roofing filter on IF1. Standing for the plan's when read from Plan.stage2."""
    def __init__(
        self,
        if2_khz: int,
        scheme: int = 1,
        bandwidth_khz: int = 15,
        rx_order: Optional[int] = None,
        wanted_level: Optional[float] = None,
    ) -> None:
        """A stage on its own, to give a plan with plan.stage2 = Stage2(...)."""
    if2_khz: int
    """IF2 in whole kHz, above 0."""
    scheme: int
    """1 IF = LO - RF (LO2 = IF1 + IF2), 2 IF = RF - LO (LO2 = IF1 - IF2), 3 IF = RF + LO
    (LO2 = IF2 - IF1)."""
    bandwidth_khz: int
    """The roofing filter's 3 dB bandwidth B, kHz: a Butterworth band-pass IF1 -+ B/2."""
    rx_order: Optional[int]
    """Highest order of the second mixer's responses, 2..50; None: the plan's rx_order."""
    wanted_level: Optional[float]
    """The wanted signal's level at the second mixer, dBm; None: the plan's wanted_level."""
    @property
    def mixer(self) -> SecondMixer: ...
    @mixer.setter
    def mixer(self, mixer: Optional[SecondMixer]) -> None: ...

class Plan:
    """A band plan with its settings and mixer spur table, and everything computed from it."""
    def __init__(self) -> None:
        """An empty plan with the default settings."""
    @staticmethod
    def load(path: _Path) -> Plan:
        """The plan a band map file (.ifm) holds."""
    @staticmethod
    def builtin() -> Plan:
        """The built-in plan: 160 m to 10 m, IF 8867 kHz, orders 15 and 7, gap 3 %."""
    def save(self, path: _Path) -> None:
        """Writes the plan into a band map file, replacing the old one in one step."""
    def copy(self) -> Plan: ...
    def __copy__(self) -> Plan: ...
    def __deepcopy__(self, memo: object) -> Plan: ...
    @property
    def map_file(self) -> str: ...
    if_khz: int
    """The IF in whole kHz."""
    rx_order: int
    """Highest receive order, 2..50."""
    tx_order: int
    """Highest transmit order, 2..50."""
    gap: int
    """Guard gap around each band, whole percent or kHz as gap_unit says."""
    gap_unit: Optional[Literal["percent", "khz"]]
    view: Literal["both", "rx", "tx"]
    rejection_target: float
    """Spurious response rejection the receiver must reach, dB (default 70)."""
    emission_limit: float
    """Level no emission of the transmitter may exceed, dBc (default -60)."""
    wanted_level: float
    """The wanted signal's level at the mixer at which the rejection applies, dBm (default -90)."""
    @property
    def bands(self) -> BandList: ...
    mixer: Optional[Mixer]
    def read_mixer_table(self, path: _Path, rows: Literal["signal", "lo"] = "signal") -> None:
        """Reads a mixer spur table (CSV or TSV) in place of the plan's; rows: the harmonics
        its rows list ("lo": the table is transposed on reading)."""
    stage2: Optional[Stage2]
    """The second conversion, or None when the plan converts once."""
    def roofing(self) -> np.ndarray:
        """The second mixer's responses at the first IF: AtIF1 (MHz), HarmSig, HarmLO, Sign,
        Order, Kind, Level (dBc), Required (dB), Poles (-1: none), PolesInBand."""
    def chain(self) -> np.ndarray:
        """The roofing entries through each band's first conversion: Band, AtIF1, FreqLo,
        FreqHi (MHz), HarmSig, HarmLO, Sign, Order, Kind, InBand, Level, Required, Poles,
        PolesInBand."""
    def birdies(self) -> np.ndarray:
        """Tuned frequencies where the LOs alone make a tone at the output IF: Band, Tuned (MHz),
        HarmLO1, HarmLO2, Sign, Order."""
    def pairs(
        self,
        if1_from: int,
        if1_to: int,
        if2s: Iterable[int],
        weight: Literal["order", "count", "poles"] = "order",
        jobs: int = 1,
    ) -> Tuple[npt.NDArray[np.float64], npt.NDArray[np.bool_]]:
        """The score of every (IF1, IF2) pair and whether the chain works there: two arrays of a
        row per IF1 (kHz, if1_from..if1_to) and a column per IF2 of if2s in its order. At most
        10000000 pairs; Ctrl+C stops it."""
    def spurs(self) -> np.ndarray:
        """The spur list: Band, FreqLo, FreqHi (MHz), HarmSig, HarmLO, Order, Transform, IsRX,
        IsTX, and Level (dBc) with a mixer spur table."""
    def report(
        self, show_all: bool = False, sort: Literal["frequency", "order", "level"] = "frequency"
    ) -> np.ndarray:
        """The 'Spur Details' rows as texts."""
    def set_filter(self, band: int, description: Optional[str]) -> None:
        """Gives a band its filter: 'butterworth:POLES[:F1:F2]' or a Touchstone/CSV file; None
        takes it away."""
    def responses(self) -> np.ndarray:
        """Every receive response and transmit emission of the selected, feasible bands: Band,
        Side, FreqLo, FreqHi (MHz), HarmSig, HarmLO, Sign, Order, Kind, InBand, Level (dBc),
        Required (dB), Poles (-1: none), PolesInBand, and with a band filter Rejection, Margin
        (dB; NaN without one) and BeyondData."""
    def filters(self) -> np.ndarray:
        """The poles each band's filters need: Band, RxPoles, RxInBand, TxPoles, TxInBand,
        RxWorst, TxWorst, and with a band filter Verdict ("met" or "not met") and WorstMargin."""
    def mask(self, band: int, side: Literal["rx", "tx"] = "rx") -> np.ndarray:
        """The rejection a band's filter must give: FreqLo, FreqHi (MHz), Required (dB)."""
    def score(self, weight: _Weight = "order") -> float:
        """The quality score at the plan's IF, lower is cleaner."""
    def scan(
        self,
        from_khz: Optional[int] = None,
        to_khz: Optional[int] = None,
        weight: _Weight = "order",
        jobs: int = 1,
    ) -> np.ndarray:
        """The 32 best IFs of a sweep: FirstIF, LastIF (kHz), Quality. At most 10000000 IFs; an end may be negative and the range may pass through 0,
        but an end of 0 or from_khz above to_khz raises ValueError; Ctrl+C stops it."""
    def landscape(
        self,
        from_khz: Optional[int] = None,
        to_khz: Optional[int] = None,
        weight: _Weight = "order",
        jobs: int = 1,
    ) -> Landscape:
        """The score of every whole-kHz IF of a range (kHz, both ends included). At most 10000000 IFs; an end may be negative and the range may pass through 0,
        but an end of 0 or from_khz above to_khz raises ValueError; Ctrl+C stops it."""
    def zones(
        self,
        from_khz: Optional[int] = None,
        to_khz: Optional[int] = None,
        max_quality: float = 0.0,
        any: bool = False,
        weight: _Weight = "order",
        jobs: int = 1,
    ) -> np.ndarray:
        """The spur-free zones of a range: FirstIF, LastIF, Width (kHz). At most 10000000 IFs; an end may be negative and the range may pass through 0,
        but an end of 0 or from_khz above to_khz raises ValueError; Ctrl+C stops it."""
