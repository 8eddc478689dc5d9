tarnwick_bench(scan_bench
    SOURCES
        scan/HeapPeak.cpp
        scan/FilterPolesBench.cpp
        scan/LandscapeBench.cpp
        scan/LevelScoreBench.cpp
        scan/PairsBench.cpp
        scan/QualityScoreBench.cpp
        ${PROJECT_SOURCE_DIR}/tests/scan/LiteralEvaluateIF.cpp
    LIBS scan engine storage)
target_include_directories(scan_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/scan)
