find_package(Qt6 REQUIRED COMPONENTS Test)

tarnwick_bench(ui_bench
    SOURCES ui/KeystrokeBench.cpp
    LIBS ui Qt6::Test)
