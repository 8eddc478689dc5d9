# Runs a copy of tarnwick-cli in a folder of its own, with no image library beside it or in a
# library folder: the text and data outputs work, an image output fails with status 1, names the
# library and the folders it was looked for in, and writes no file. Called by CTest as a script.
#   CLI     the executable
#   FOLDER  a scratch folder, emptied first
file(REMOVE_RECURSE ${FOLDER})
file(COPY ${CLI} DESTINATION ${FOLDER}/bin)
get_filename_component(name ${CLI} NAME)
set(copy ${FOLDER}/bin/${name})

function(expect status)
    execute_process(COMMAND ${copy} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE result)
    if(NOT result STREQUAL status)
        message(FATAL_ERROR "${ARGN}: exit status ${result}, expected ${status}; stderr:\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

expect(0 score)
if(NOT out MATCHES "^[0-9.]+\n$")
    message(FATAL_ERROR "score wrote '${out}'")
endif()
expect(0 landscape --output ${FOLDER}/landscape.csv)
foreach(command chart landscape)
    foreach(ending png svg)
        set(image ${FOLDER}/${command}.${ending})
        expect(1 ${command} --output ${image})
        set(expected "^tarnwick-cli: Cannot write images without tarnwick-images.so, which is in \
neither ${FOLDER}/lib[^ ]*/tarnwick nor ${FOLDER}/bin\n$")
        if(NOT err MATCHES "${expected}")
            message(FATAL_ERROR "${command} --output ${image}: stderr does not match "
                                "'${expected}':\n${err}")
        endif()
        if(EXISTS ${image})
            message(FATAL_ERROR "${command} wrote ${image} without the image library")
        endif()
    endforeach()
endforeach()
