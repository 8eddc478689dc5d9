import os
from typing import Iterator, Literal, Optional, Union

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
