tarnwick_bench(cli_bench
    SOURCES cli/CliInProcessBench.cpp
    LIBS cli_lib workset)
