tarnwick_bench(storage_bench
    SOURCES storage/BandMapReadBench.cpp storage/FilterCurveReadBench.cpp
    LIBS storage engine)
