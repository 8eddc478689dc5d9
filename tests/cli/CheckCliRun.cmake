# Runs tarnwick-cli once and checks what it did; called by CTest as a script.
#   CLI      the executable
#   ARGS     its arguments, separated by "|"
#   OUTPUT   file that receives its standard output
#   EXIT     the exit status it must return
#   GOLDEN   optional: file its standard output must equal byte for byte
#   ERROR    optional: pattern its standard error must match; without it stderr must be empty
# A failing run must write nothing to standard output.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CLI} ${args}
                OUTPUT_FILE ${OUTPUT}
                ERROR_VARIABLE stderr
                RESULT_VARIABLE status)

if(NOT status STREQUAL EXIT)
    message(FATAL_ERROR "exit status ${status}, expected ${EXIT}; stderr:\n${stderr}")
endif()
if(DEFINED ERROR)
    if(NOT stderr MATCHES "${ERROR}")
        message(FATAL_ERROR "stderr does not match '${ERROR}':\n${stderr}")
    endif()
elseif(NOT stderr STREQUAL "")
    message(FATAL_ERROR "unexpected stderr:\n${stderr}")
endif()
if(DEFINED GOLDEN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${GOLDEN}
                    RESULT_VARIABLE differs)
    if(differs)
        file(READ ${OUTPUT} actual)
        message(FATAL_ERROR "stdout differs from ${GOLDEN}; it was:\n${actual}")
    endif()
endif()
if(NOT EXIT EQUAL 0 AND NOT OUTPUT STREQUAL "/dev/full")
    file(SIZE ${OUTPUT} size)
    if(NOT size EQUAL 0)
        message(FATAL_ERROR "a failing run wrote ${size} bytes to stdout")
    endif()
endif()
