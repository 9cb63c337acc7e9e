# Keeps the planned sources of a folder that exist, so a folder under
# construction by several people still configures.
function(iridane_existing_sources out)
    set(found)
    foreach(f IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
            list(APPEND found ${f})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
