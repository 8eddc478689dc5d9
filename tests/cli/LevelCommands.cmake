# Levels from a mixer spur table (maps/published.csv, also the [Mixer] section of maps/mixer.ifm)
# on the built-in plan: IF 8867 kHz, gap 3 %, orders 15 and 7.

# Without a table every output stays as it was: the map's empty options change nothing.
cli_run(level_spurs_no_table ARGS spurs MAP:builtin.ifm EXIT 0 GOLDEN spurs.txt)

# The spur list's tenth field and the report's eighth cell, from a table file and from a map.
cli_run(level_spurs ARGS spurs --mixer MAP:published.csv EXIT 0 GOLDEN level-spurs.txt)
cli_run(level_spurs_map ARGS spurs MAP:mixer.ifm EXIT 0 GOLDEN level-spurs.txt)
cli_run(level_report ARGS report --mixer MAP:published.csv EXIT 0 GOLDEN level-report.txt)
# The same table printed with the LO harmonics down the rows (and some cells as bounds ">70").
cli_run(level_spurs_transposed ARGS spurs --mixer MAP:published-lo.csv --mixer-transpose
        EXIT 0 GOLDEN level-spurs.txt)
cli_run(level_report_transposed ARGS report --mixer-transpose --mixer MAP:published-lo.csv
        EXIT 0 GOLDEN level-report.txt)
cli_run(level_report_sort_level ARGS report MAP:mixer.ifm --sort level
        EXIT 0 GOLDEN level-report-sort-level.txt)
# The drive: the transmit IF 10 dB above the reference lifts 2*IF by 10 dB; the limit at
# -70 dBc leaves 2*IF and 2*LO-RF alone.
cli_run(level_report_drive_limit
        ARGS report MAP:mixer.ifm --tx-level 10 --limit -70
        EXIT 0 GOLDEN level-report-drive-limit.txt)

# Scores: order and count weighting unchanged by a table without limit; level weighting is
# the total power of the list.
cli_run(level_score_order ARGS score MAP:mixer.ifm --weight order EXIT 0 GOLDEN score.txt)
cli_run(level_score_count ARGS score MAP:mixer.ifm --weight count EXIT 0 GOLDEN score-count.txt)
cli_run(level_score ARGS score MAP:mixer.ifm --weight level EXIT 0 GOLDEN level-score.txt)
cli_run(level_score_limit ARGS score MAP:mixer.ifm --weight level --limit -50
        EXIT 0 GOLDEN level-score-limit.txt)
cli_run(level_scan ARGS scan MAP:mixer.ifm --weight level EXIT 0 GOLDEN level-scan.txt)
cli_run(level_scan_jobs ARGS scan MAP:mixer.ifm --weight level --jobs 2
        EXIT 0 GOLDEN level-scan.txt)

# Bad usage (status 2) and bad data (status 1).
cli_run(level_weight_without_table ARGS score --weight level
        EXIT 2 ERROR "--weight level needs a mixer spur table")
cli_run(level_scan_without_table ARGS scan --weight level
        EXIT 2 ERROR "--weight level needs a mixer spur table")
cli_run(level_sort_without_table ARGS report --sort level
        EXIT 2 ERROR "--sort level needs a mixer spur table")
cli_run(level_option_without_table ARGS spurs --limit -60
        EXIT 2 ERROR "the level options need a mixer spur table")
cli_run(level_transpose_without_table_file ARGS spurs MAP:mixer.ifm --mixer-transpose
        EXIT 2 ERROR "--mixer-transpose needs a mixer spur table file: --mixer FILE")
cli_run(level_transpose_before_map ARGS spurs MAP:bad-gap.ifm --mixer-transpose
        EXIT 2 ERROR "--mixer-transpose needs a mixer spur table file")
cli_run(level_count_and_weight ARGS score --count --weight order EXIT 2 ERROR "--count")
cli_run(level_bad_weight ARGS score --weight power EXIT 2 ERROR "--weight")
cli_run(level_bad_limit ARGS spurs --mixer MAP:published.csv --limit low EXIT 2 ERROR "--limit")
cli_run(level_bad_table_file ARGS spurs --mixer MAP:bad-table.csv
        EXIT 1 ERROR "Row 3, column 3: 'abc' is not a number")
cli_run(level_missing_table_file ARGS spurs --mixer MAP:no-such-table.csv
        EXIT 1 ERROR "Cannot open file \"[^\"]*no-such-table.csv\". No such file or directory")
cli_run(level_bad_map_section ARGS report MAP:bad-mixer.ifm
        EXIT 1 ERROR "\\[Mixer\\] Row_2: 'x' is not a valid floating point value")

# The landscape and its zones weigh as scan does: at the map's own IF the landscape's level
# score is the score's; level weighting without a table is bad usage there too.
cli_run(level_landscape ARGS landscape MAP:mixer.ifm --weight level --from 8866 --to 8868
        EXIT 0 GOLDEN level-landscape.txt)
cli_run(level_landscape_without_table ARGS landscape --weight level
        EXIT 2 ERROR "--weight level needs a mixer spur table")
cli_run(level_zones_without_table ARGS zones --weight level
        EXIT 2 ERROR "--weight level needs a mixer spur table")
