# Copies the guide's sources into OUT_DIR and compiles them there with QHELPGENERATOR into
# sorvo.qhc and sorvo.qch (run by the sorvo_help target; the screenshots are already in
# OUT_DIR/shots). A page removed from the sources leaves the compiled guide too.
foreach(var SOURCE_DIR OUT_DIR QHELPGENERATOR)
    if(NOT ${var})
        message(FATAL_ERROR "compilehelp.cmake: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${OUT_DIR}/pages ${OUT_DIR}/images)
file(REMOVE ${OUT_DIR}/sorvo.qhc ${OUT_DIR}/sorvo.qch)
file(MAKE_DIRECTORY ${OUT_DIR}/images ${OUT_DIR}/shots)
file(COPY ${SOURCE_DIR}/sorvo.qhp ${SOURCE_DIR}/sorvo.qhcp ${SOURCE_DIR}/pages
     DESTINATION ${OUT_DIR})
foreach(optional style.css images)
    if(EXISTS ${SOURCE_DIR}/${optional})
        file(COPY ${SOURCE_DIR}/${optional} DESTINATION ${OUT_DIR})
    endif()
endforeach()

execute_process(COMMAND ${QHELPGENERATOR} sorvo.qhcp -o sorvo.qhc
                WORKING_DIRECTORY ${OUT_DIR}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUT_DIR}/sorvo.qhc OR NOT EXISTS ${OUT_DIR}/sorvo.qch)
    file(REMOVE ${OUT_DIR}/sorvo.qhc ${OUT_DIR}/sorvo.qch)
    message(FATAL_ERROR "qhelpgenerator failed on ${OUT_DIR}/sorvo.qhcp:\n${output}")
endif()
