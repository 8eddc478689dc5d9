# score and scan on the built-in plan (IF 8867 kHz, gap 3 %, orders 15 and 7).

# The worked example's spur list: receive kHz of orders 11, 7, 11, 9, 15 and transmit runs of
# highest order 2, 2, 7 and 3 (the last one the only one of the IF fundamental).
cli_run(score ARGS score EXIT 0 GOLDEN score.txt)
cli_run(score_count ARGS score --count EXIT 0 GOLDEN score-count.txt)
cli_run(score_view_rx_count ARGS score --view rx --count EXIT 0 GOLDEN score-view-rx-count.txt)
cli_run(score_view_tx_count ARGS score --view tx --count EXIT 0 GOLDEN score-view-tx-count.txt)
cli_run(score_map ARGS score MAP:builtin.ifm EXIT 0 GOLDEN score.txt)

# The default sweep, IF - 500 .. IF + 500, and the same range given outright.
cli_run(scan ARGS scan EXIT 0 GOLDEN scan.txt)
cli_run(scan_range ARGS scan --from 8367 --to 9367 EXIT 0 GOLDEN scan.txt)
cli_run(scan_range_jobs ARGS scan --from 8367 --to 9367 --jobs 2 EXIT 0 GOLDEN scan.txt)
cli_run(scan_count ARGS scan --count EXIT 0 GOLDEN scan-count.txt)
cli_run(scan_single_if ARGS scan --from 8867 --to 8867 EXIT 0 GOLDEN scan-single-if.txt)

# The wide sweep on one, two and three threads gives one ranking.
cli_run(scan_wide ARGS scan --from 1000 --to 60000 EXIT 0 GOLDEN scan-wide.txt)
cli_run(scan_wide_jobs_2 ARGS scan --from 1000 --to 60000 --jobs 2 EXIT 0 GOLDEN scan-wide.txt)
cli_run(scan_wide_jobs_3 ARGS scan --from 1000 --to 60000 --jobs 3 EXIT 0 GOLDEN scan-wide.txt)

# Options override the map's settings.
cli_run(scan_map ARGS scan MAP:other-settings.ifm EXIT 0 GOLDEN scan-other-settings.txt)
cli_run(scan_map_settings_as_options
        ARGS scan --if 10700 --rx-order 5 --tx-order 3 --gap 25 --gap-unit khz
        EXIT 0 GOLDEN scan-other-settings.txt)

# Rejected ranges and options.
cli_run(scan_from_zero ARGS scan --from 0 EXIT 1 ERROR "Invalid IF range")
cli_run(scan_to_zero ARGS scan --from -5 --to 0 EXIT 1 ERROR "Invalid IF range")
cli_run(scan_reversed ARGS scan --from 9000 --to 8999 EXIT 1 ERROR "Invalid IF range")
cli_run(scan_fractional_from ARGS scan --from 12.5
        EXIT 2 ERROR "--from.*'12.5' is not a valid integer value")
cli_run(scan_no_jobs ARGS scan --jobs 0 EXIT 2 ERROR "--jobs")
cli_run(score_bad_map ARGS score MAP:bad-gap.ifm EXIT 1 ERROR "'3 %' is not a valid integer value")

# Bands up to 100 GHz (IF 1 GHz) score from the marks alone, without a map up to 100 GHz.
cli_run(scan_microwave ARGS scan MAP:microwave.ifm EXIT 0 GOLDEN scan-microwave.txt)
