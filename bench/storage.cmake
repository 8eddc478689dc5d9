tarnwick_bench(storage_bench
    SOURCES storage/BandMapReadBench.cpp
    LIBS storage engine)
