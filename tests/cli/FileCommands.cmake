# Files that are no map or table: refused with a reason before anything is read.
cli_run(map_device ARGS spurs /dev/zero
        EXIT 1 ERROR "Cannot open file \"/dev/zero\". It is not a regular file")
cli_run(mixer_device ARGS spurs --mixer /dev/zero
        EXIT 1 ERROR "Cannot open file \"/dev/zero\". It is not a regular file")
cli_run(map_folder ARGS spurs MAP: EXIT 1 ERROR "Cannot open file \"[^\"]*maps/\". Is a directory")
# The table reader said "the table is empty" for a folder.
cli_run(mixer_folder ARGS spurs --mixer MAP:
        EXIT 1 ERROR "tarnwick-cli: Cannot open file \"[^\"]*maps/\". Is a directory")

# A file without the map's settings section is no band map, not an empty plan scored as perfect.
cli_run(map_not_a_band_map ARGS score MAP:published.csv
        EXIT 1 ERROR "tarnwick-cli: [^ ]*maps/published.csv is not a band map")
