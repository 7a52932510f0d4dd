# Runs SHOTS (sorvo-helpshots) into OUT_DIR/shots, offscreen, with a settings file and data
# folders of its own under OUT_DIR/shots-home: never the user's.
foreach(var OUT_DIR SHOTS)
    if(NOT ${var})
        message(FATAL_ERROR "makeshots.cmake: ${var} is not set")
    endif()
endforeach()

set(home ${OUT_DIR}/shots-home)
file(REMOVE_RECURSE ${home} ${OUT_DIR}/shots)
file(MAKE_DIRECTORY ${home}/config ${home}/data ${home}/cache ${home}/run ${home}/user
     ${home}/shared ${OUT_DIR}/shots)
file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# The region choice is stored, so the first-start dialog stays away.
file(WRITE ${home}/settings.ini "[7.0.0.0]\nRegionAll=true\n")

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{SORVO_SETTINGS_FILE} ${home}/settings.ini)
set(ENV{SORVO_USER_DATA_DIR} ${home}/user)
set(ENV{SORVO_SHARED_DATA_DIR} ${home}/shared)
set(ENV{XDG_CONFIG_HOME} ${home}/config)
set(ENV{XDG_DATA_HOME} ${home}/data)
set(ENV{XDG_CACHE_HOME} ${home}/cache)
set(ENV{XDG_RUNTIME_DIR} ${home}/run)

execute_process(COMMAND ${SHOTS} ${OUT_DIR}/shots
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "sorvo-helpshots failed:\n${output}")
endif()
