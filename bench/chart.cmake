tarnwick_bench(chart_bench
    SOURCES chart/BandChartBench.cpp
    LIBS render engine storage)
