# landscape and zones. The built-in plan as in ScanCommands.cmake; two-bands.ifm: 160 m
# (LO - RF) and 10000..10100 kHz (RF - LO), gap 0 kHz, orders 2 and 2, limited for IF 12000 kHz,
# where the second band has no positive LO. Each IF is scored with the bands that have one there:
# between 3000 and 12000 kHz the spurs lie at IFs 3600..4000 (receive, RF = IF / 2 in 160 m,
# order 2) and, below 10000 kHz, where the second band works, at 4950..5100 and 6667..6733; the
# plan works below 10000 kHz.

cli_run(landscape ARGS landscape --from 8865 --to 8869 EXIT 0 GOLDEN landscape.txt)
cli_run(landscape_jobs_3 ARGS landscape --from 8865 --to 8869 --jobs 3 EXIT 0 GOLDEN landscape.txt)
cli_run(landscape_json ARGS landscape --from 8865 --to 8866 --json EXIT 0 GOLDEN landscape.json)
cli_run(landscape_rf_lo_edge ARGS landscape MAP:two-bands.ifm --from 9995 --to 10005
        EXIT 0 GOLDEN landscape-two-bands-rf-lo-edge.txt)

cli_run(zones ARGS zones MAP:two-bands.ifm --from 3000 --to 12000
        EXIT 0 GOLDEN zones-two-bands.txt)
cli_run(zones_jobs_2 ARGS zones MAP:two-bands.ifm --from 3000 --to 12000 --jobs 2
        EXIT 0 GOLDEN zones-two-bands.txt)
cli_run(zones_any ARGS zones MAP:two-bands.ifm --from 3000 --to 12000 --any
        EXIT 0 GOLDEN zones-two-bands-any.txt)
cli_run(zones_max_quality ARGS zones MAP:two-bands.ifm --from 3000 --to 12000 --max-quality 0.5
        EXIT 0 GOLDEN zones-two-bands-max-quality.txt)
cli_run(zones_json ARGS zones MAP:two-bands.ifm --from 3000 --to 12000 --json
        EXIT 0 GOLDEN zones-two-bands.json)
# The built-in plan has no spur-free IF near its own at orders 15 and 7.
cli_run(zones_none ARGS zones EXIT 0 GOLDEN empty.txt)

# Rejected ranges and options.
foreach(command landscape zones)
    cli_run(${command}_reversed ARGS ${command} --from 9000 --to 8999
            EXIT 1 ERROR "Invalid IF range")
    cli_run(${command}_from_zero ARGS ${command} --from 0 EXIT 1 ERROR "Invalid IF range")
    cli_run(${command}_to_zero ARGS ${command} --from -5 --to 0 EXIT 1 ERROR "Invalid IF range")
    cli_run(${command}_fractional_from ARGS ${command} --from 12.5
            EXIT 2 ERROR "--from.*'12.5' is not a valid integer value")
    cli_run(${command}_word_to ARGS ${command} --to ten
            EXIT 2 ERROR "--to.*'ten' is not a valid integer value")
    cli_run(${command}_too_long ARGS ${command} --from 1 --to 10000001
            EXIT 1 ERROR "The IF range holds 10000001 IFs; at most 10000000 can be computed")
    cli_run(${command}_whole_integer_range ARGS ${command} --from -2147483648 --to 2147483647
            EXIT 1 ERROR "The IF range holds 4294967296 IFs")
    cli_run(${command}_no_jobs ARGS ${command} --jobs 0 EXIT 2 ERROR "--jobs")
endforeach()
cli_run(landscape_jpeg ARGS landscape --output landscape.jpg
        EXIT 2 ERROR "'landscape.jpg' must end in .csv, .png or .svg")
cli_run(landscape_no_ending ARGS landscape --output landscape
        EXIT 2 ERROR "'landscape' must end in .csv, .png or .svg")
cli_run(landscape_json_and_output ARGS landscape --output landscape.csv --json
        EXIT 2 ERROR "--output excludes --json")
cli_run(landscape_csv_unwritable ARGS landscape --output /nonexistent-folder/landscape.csv
        EXIT 1 ERROR "Cannot create file \"/nonexistent-folder/landscape.csv\". No such file")
cli_run(zones_max_quality_comma ARGS zones --max-quality 0,5
        EXIT 2 ERROR "--max-quality.*'0,5' is not a valid floating point value")
cli_run(zones_max_quality_infinite ARGS zones --max-quality inf
        EXIT 2 ERROR "--max-quality.*'inf' is not a valid floating point value")
cli_run(landscape_png_unwritable ARGS landscape --output /nonexistent-folder/landscape.png
        EXIT 1 ERROR "Unable to write to /nonexistent-folder/landscape.png. No such file or directory")

# crossed-schemes.ifm: 40 m (RF - LO) and 80 m (LO - RF), limited for IF 9000 kHz, where 40 m has
# no positive LO. Below 7000 kHz it has one, and the sweeps score it there as the IF alone does:
# the landscape at 5800 kHz is the score of that IF, and no IF between 4000 and 6900 kHz is
# spur-free.
cli_run(score_crossed_schemes ARGS score MAP:crossed-schemes.ifm --if 5800
        EXIT 0 GOLDEN score-crossed-schemes.txt)
cli_run(landscape_crossed_schemes ARGS landscape MAP:crossed-schemes.ifm --from 5800 --to 5800
        EXIT 0 GOLDEN landscape-crossed-schemes.txt)
cli_run(zones_crossed_schemes ARGS zones MAP:crossed-schemes.ifm --from 4000 --to 6900
        EXIT 0 GOLDEN empty.txt)
