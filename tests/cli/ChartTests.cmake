# tarnwick-cli chart, landscape and pairs: the image files they write are checked by running the executable.
find_package(Qt6 REQUIRED COMPONENTS Core Gui)
tarnwick_test(cli_chart_tests
    SOURCES CliChartTest.cpp CliLandscapeImageTest.cpp CliPairsOutputTest.cpp
    LIBS cli_lib Qt6::Core Qt6::Gui)
target_compile_definitions(cli_chart_tests PRIVATE
    TARNWICK_CLI_MAPS="${CMAKE_CURRENT_SOURCE_DIR}/maps"
    TARNWICK_CLI_EXE="$<TARGET_FILE:tarnwick-cli>")
add_dependencies(cli_chart_tests tarnwick-cli)

cli_run(chart_without_output ARGS chart EXIT 2 ERROR "--output is required")
cli_run(chart_jpeg ARGS chart --output chart.jpg EXIT 2 ERROR "'chart.jpg' must end in .png or .svg")
cli_run(chart_width_zero ARGS chart --output chart.png --width 0 EXIT 2 ERROR "--width")
# A row needs its band column and some drawing area: the least width is named.
cli_run(chart_width_below_a_row ARGS chart --output chart.png --width 50
        EXIT 2 ERROR "--width: Value 50 not in range 120 to 16384")
