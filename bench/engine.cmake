tarnwick_bench(engine_bench
    SOURCES engine/SpurSearchBench.cpp
    LIBS engine storage)
