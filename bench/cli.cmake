tarnwick_bench(cli_bench
    SOURCES cli/CliInProcessBench.cpp
    LIBS cli_lib workset)

# The command line's start: whole processes of tarnwick-cli against the least program that
# scores the built-in plan.
add_executable(bench_minimal_score cli/MinimalScore.cpp)
target_link_libraries(bench_minimal_score PRIVATE storage engine tarnwick_options)
target_include_directories(bench_minimal_score PRIVATE ${CMAKE_CURRENT_LIST_DIR}/common)
tarnwick_bench(cli_start_bench
    SOURCES cli/CliStartBench.cpp
    LIBS)
target_compile_definitions(cli_start_bench PRIVATE
    TARNWICK_CLI_EXE="$<TARGET_FILE:tarnwick-cli>"
    TARNWICK_MINIMAL_SCORE_EXE="$<TARGET_FILE:bench_minimal_score>")
add_dependencies(cli_start_bench tarnwick-cli bench_minimal_score)
