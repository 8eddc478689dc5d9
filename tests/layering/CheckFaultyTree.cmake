# Runs the layering check on a tree with known faults: it must fail and name exactly these.
execute_process(COMMAND ${PYTHON} ${CHECK} ${TREE} RESULT_VARIABLE status OUTPUT_VARIABLE found)
set(expected
"ui/Window.cpp:3: includes engine/SpurSearch.h, which is not on docs/front-end-reach.txt
ui/Window.cpp:4: includes BandPlan.h without its folder
ui/Window.cpp:10: calls SearchSpurs, which only workset/ calls (docs/front-end-reach.txt)
ui/Window.cpp:11: calls SearchSpurs, which only workset/ calls (docs/front-end-reach.txt)
ui/Window.cpp:13: calls ChartRows, which the front ends reach through render/ (docs/front-end-reach.txt)
render/Picture.cpp:2: includes storage/AtomicFile.h, which is not on docs/front-end-reach.txt
docs/front-end-reach.txt:4: lists engine/Gone.h, which does not exist
docs/front-end-reach.txt:7: forbids RenamedAway, which no lower-layer header declares
gadgets/: holds code that check_layering.py neither checks nor leaves alone (CHECKED, UNCHECKED)
")
if(NOT status EQUAL 1 OR NOT found STREQUAL expected)
    message(FATAL_ERROR "The layering check gave status ${status} and found:\n${found}\n"
                        "expected status 1 and:\n${expected}")
endif()
