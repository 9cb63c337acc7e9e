# Read by cpack before it packs: the time of the last commit as SOURCE_DATE_EPOCH,
# unless the caller gives one, so that the package's file times (and so its
# bytes) depend on the sources only.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_IRIDANE_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No git commit in ${CPACK_IRIDANE_SOURCE_DIR} to date the package by: set SOURCE_DATE_EPOCH")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
