find_package(Qt6 REQUIRED COMPONENTS Test)

tarnwick_bench(ui_bench
    SOURCES
        ui/FilterPanBench.cpp
        ui/HugePlanBench.cpp
        ui/KeystrokeBench.cpp
        ui/LandscapePanBench.cpp
        ui/SecondIFBench.cpp
    LIBS ui storage Qt6::Test)
