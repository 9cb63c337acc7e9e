# Fails when a translation is incomplete: lupdate brings a copy of each .ts file
# up to date with the sources, and the copy must hold no unfinished message (a
# text without its translation) and no vanished or obsolete one (a translation
# whose text the program no longer has).
# Run as: cmake -DCONFIG=<translations_check.cmake> -DWORK_DIR=<dir> -P CheckTranslations.cmake
include(${CONFIG})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed FALSE)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK_DIR})
    execute_process(COMMAND ${LUPDATE} ${SOURCES} -I ${INCLUDE_DIR} ${LUPDATE_OPTIONS} -ts ${WORK_DIR}/${name}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${name}: lupdate failed:\n${output}")
        set(failed TRUE)
        continue()
    endif()
    file(READ ${WORK_DIR}/${name} content)
    foreach(kind unfinished vanished obsolete)
        string(REGEX MATCHALL
               "<source>[^<]*</source>[^<]*(<(comment|extracomment)>[^<]*</(comment|extracomment)>[^<]*)*<translation type=\"${kind}\""
               found "${content}")
        list(LENGTH found count)
        if(count GREATER 0)
            set(failed TRUE)
            set(texts "")
            foreach(message IN LISTS found)
                string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "    \\1\n" text "${message}")
                string(APPEND texts "${text}")
            endforeach()
            message(SEND_ERROR "${name}: ${count} ${kind} message(s); run `cmake --build <build> --target "
                               "update_translations` and translate them:\n${texts}")
        endif()
    endforeach()
endforeach()
if(NOT failed)
    message(STATUS "Every translation is complete: ${TS_FILES}")
endif()
