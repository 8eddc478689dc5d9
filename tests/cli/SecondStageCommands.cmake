# The second conversion on maps/upconverter.ifm: bands 80, 40 and 20 m with "IF = LO - RF" at IF1
# 45000 kHz (orders 7 and 5) and the mixer table of maps/mixer.ifm; its [Stage2] is IF2 455 kHz
# with "IF = RF - LO" (LO2 = IF1 - IF2 = 44545 kHz below IF1), roofing 15 kHz, second order 5. The
# same stage given as options gives the same output.
set(stage2 --if2 455 --scheme2 2 --rx-order2 5)

# The second image at IF1 - 2 IF2 = 44.09 MHz needs 70 dB, two poles of the roofing filter; it
# reaches the antenna at t + 0.91 MHz. One birdie: 3 LO1 - 4 LO2 = -IF2 at 14241.667 kHz.
cli_run(stage2_roofing ARGS roofing MAP:upconverter.ifm ${stage2} EXIT 0 GOLDEN roofing.txt)
cli_run(stage2_roofing_json ARGS roofing MAP:upconverter.ifm ${stage2} --json
        EXIT 0 GOLDEN roofing.json)
cli_run(stage2_chain ARGS chain MAP:upconverter.ifm ${stage2} EXIT 0 GOLDEN chain.txt)
cli_run(stage2_birdies ARGS birdies MAP:upconverter.ifm ${stage2} EXIT 0 GOLDEN birdies.txt)
foreach(command roofing chain birdies)
    cli_run(stage2_${command}_of_the_map ARGS ${command} MAP:upconverter.ifm
            EXIT 0 GOLDEN ${command}.txt)
endforeach()
# The options override the map's stage: a second IF of the map's with the first mixer's order.
cli_run(stage2_roofing_overridden ARGS roofing MAP:upconverter.ifm --if2 455 --rx-order2 7
        --scheme2 1 EXIT 0 GOLDEN roofing-overridden.txt)
# The second mixer's own table (the first's, printed the other way round) and drive: p = 2 at
# Pw2 -60 dBm over Pref2 -10 dBm is -R2(2, 0) - 50 = -110 dBc and needs 70 - 110 / 2 = 15 dB; a
# cell not given is the floor, -80 dBc; p = 3, at -170 dBc, is below the limit.
cli_run(stage2_roofing_second_mixer
        ARGS roofing MAP:upconverter.ifm --mixer2 MAP:published-lo.csv --mixer2-transpose
             --ref-level2 -10 --floor2 -80 --limit2 -160 --wanted-level2 -60
        EXIT 0 GOLDEN roofing-second-mixer.txt)
# Each pair scores the plan at IF1 (0 here) plus 1/4 for each band's half-IF2 response in band
# (four) and 1/7 for the birdie; the list is swept ascending, each IF2 once.
cli_run(stage2_pairs
        ARGS pairs MAP:upconverter.ifm --if2 460,450,455,450 --from 44998 --to 45001
        EXIT 0 GOLDEN pairs.txt)
cli_run(stage2_pairs_best_json
        ARGS pairs MAP:upconverter.ifm --if2-from 440 --if2-to 460 --from 44000 --to 46000
             --best 3 --json
        EXIT 0 GOLDEN pairs-best.json)
cli_run(stage2_pairs_best_poles
        ARGS pairs MAP:upconverter.ifm --scheme2 2 --rx-order2 5 --if2-from 440 --if2-to 460
             --from 44000 --to 46000 --best 5 --weight poles --jobs 3
        EXIT 0 GOLDEN pairs-best-poles.txt)
# "IF = RF + LO" puts LO2 = IF2 - IF1 below 0 for IF2 455: infeasible, and only the plan's score.
cli_run(stage2_pairs_no_second_lo
        ARGS pairs MAP:upconverter.ifm --scheme2 3 --if2 455,90000 --from 44999 --to 45000
        EXIT 0 GOLDEN pairs-no-second-lo.txt)

# A plan that converts once: birdies of the first LO alone (none here), the other outputs as
# they were.
cli_run(stage2_birdies_one_stage ARGS birdies EXIT 0 GOLDEN empty.txt)
# maps/low-lo.ifm, IF 10000 kHz with "IF = RF + LO" (LO1 = IF - t): 2 LO1 = IF at t = 5000 kHz on
# 60 m, 3 LO1 = IF at t = 6666.667 kHz on 40 m.
cli_run(stage2_birdies_of_the_first_lo ARGS birdies MAP:low-lo.ifm
        EXIT 0 GOLDEN birdies-one-stage.txt)
cli_run(stage2_options_leave_spurs ARGS spurs --if2 455 --scheme2 2 EXIT 0 GOLDEN spurs.txt)
cli_run(stage2_options_leave_score ARGS score --if2 455 EXIT 0 GOLDEN score.txt)

# Bad usage: status 2, the option named.
foreach(command roofing chain)
    cli_run(stage2_${command}_needs_second_if ARGS ${command}
            EXIT 2 ERROR "^tarnwick-cli: ${command} needs a second IF: --if2 or a map with \\[Stage2\\]\n$")
endforeach()
cli_run(stage2_pairs_needs_second_if ARGS pairs --from 8000 --to 9000
        EXIT 2 ERROR "pairs needs a second IF: --if2 or a map with \\[Stage2\\]")
cli_run(stage2_option_needs_second_if ARGS spurs --scheme2 2
        EXIT 2 ERROR "--scheme2 needs a second IF: --if2 or a map with \\[Stage2\\]")
cli_run(stage2_bad_if2 ARGS roofing --if2 0 EXIT 2 ERROR "--if2: '0' is not in 1..2147483647")
cli_run(stage2_fractional_if2 ARGS roofing --if2 455.5
        EXIT 2 ERROR "--if2: '455.5' is not a valid integer value")
cli_run(stage2_bad_scheme ARGS roofing --if2 455 --scheme2 4
        EXIT 2 ERROR "--scheme2: '4' is not in 1..3")
cli_run(stage2_bad_roofing ARGS roofing --if2 455 --roofing 0
        EXIT 2 ERROR "--roofing: '0' is not in 1..2147483647")
cli_run(stage2_bad_order ARGS roofing --if2 455 --rx-order2 51
        EXIT 2 ERROR "--rx-order2: '51' is not in 2..50")
cli_run(stage2_bad_wanted_level ARGS roofing --if2 455 --wanted-level2 301
        EXIT 2 ERROR "--wanted-level2: '301' is not in -300..300")
cli_run(stage2_bad_limit ARGS roofing MAP:upconverter.ifm --limit2 low EXIT 2 ERROR "--limit2")
cli_run(stage2_level_without_table ARGS roofing --if2 455 --floor2 -90
        EXIT 2 ERROR "the second mixer's level options need a mixer spur table")
cli_run(stage2_transpose_without_file ARGS roofing MAP:upconverter.ifm ${stage2} --mixer2-transpose
        EXIT 2 ERROR "--mixer2-transpose needs a second mixer spur table file: --mixer2 FILE")
cli_run(stage2_pairs_bad_weight ARGS pairs MAP:upconverter.ifm ${stage2} --from 1 --to 2 --weight level
        EXIT 2 ERROR "--weight")
cli_run(stage2_pairs_poles_without_table ARGS pairs --if2 455 --from 8000 --to 8001 --weight poles
        EXIT 2 ERROR "--weight poles needs a mixer spur table")
cli_run(stage2_pairs_list_and_range
        ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --if2 455 --if2-from 400 --if2-to 500
        EXIT 2 ERROR "--if2")
cli_run(stage2_pairs_range_half ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --if2-from 400
        EXIT 2 ERROR "--if2-from requires --if2-to")
cli_run(stage2_pairs_bad_list ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --if2 455,0
        EXIT 2 ERROR "--if2: '0' is not in 1..2147483647")
cli_run(stage2_pairs_no_best ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --best 0
        EXIT 2 ERROR "--best")
cli_run(stage2_pairs_best_image
        ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --best 3 --output pairs.png
        EXIT 2 ERROR "--best lists pairs; a heat map shows every pair")
cli_run(stage2_pairs_image_of_a_list
        ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --if2 455,10700 --output pairs.svg
        EXIT 2 ERROR "a heat map needs IF2s 1 kHz apart")
cli_run(stage2_pairs_needs_range ARGS pairs MAP:upconverter.ifm ${stage2} --to 2
        EXIT 2 ERROR "--from is required")

# A --roofing bandwidth that the IF, the map's or --if's, leaves no room for is a bad option value.
foreach(command roofing chain)
    cli_run(stage2_${command}_roofing_too_wide
            ARGS ${command} MAP:upconverter.ifm --if2 455 --roofing 90000
            EXIT 2 ERROR "The roofing bandwidth 90000 kHz is not below 2 IF1 \\(90000 kHz\\)")
endforeach()
cli_run(stage2_roofing_too_wide_for_the_if_option
        ARGS roofing MAP:upconverter.ifm --if 7 --scheme2 1 --roofing 14
        EXIT 2 ERROR "The roofing bandwidth 14 kHz is not below 2 IF1 \\(14 kHz\\)")

# Bad data: status 1, with the computation's message.
foreach(command roofing chain birdies)
    cli_run(stage2_${command}_no_second_lo ARGS ${command} MAP:upconverter.ifm --if2 455 --scheme2 3
            EXIT 1
            ERROR "The second LO is not above 0 kHz at IF1 45000 kHz, IF2 455 kHz, scheme 3 \"IF = RF \\+ LO\"")
endforeach()
# The map's own 15 kHz roofing at an IF1 of 7 kHz is the plan's fault, not the command line's.
cli_run(stage2_roofing_of_the_map_too_wide ARGS roofing MAP:upconverter.ifm --if 7 --scheme2 1
        EXIT 1 ERROR "The roofing bandwidth 15 kHz is not below 2 IF1 \\(14 kHz\\)")
cli_run(stage2_pairs_too_many
        ARGS pairs MAP:upconverter.ifm --from 1 --to 100001 --if2-from 1 --if2-to 100
        EXIT 1 ERROR "The IF ranges hold 10000100 pairs; at most 10000000 can be computed")
cli_run(stage2_pairs_too_many_second_ifs
        ARGS pairs MAP:upconverter.ifm --from 1 --to 1 --if2-from 1 --if2-to 2000000000
        EXIT 1 ERROR "The IF2 range holds 2000000000 IF2s")
cli_run(stage2_pairs_second_ifs_reversed
        ARGS pairs MAP:upconverter.ifm --from 1 --to 2 --if2-from 500 --if2-to 400
        EXIT 1 ERROR "Invalid IF2 range")
cli_run(stage2_pairs_bad_range ARGS pairs MAP:upconverter.ifm ${stage2} --from 2 --to 1
        EXIT 1 ERROR "Invalid IF range")
