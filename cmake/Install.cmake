# What `cmake --install` lays out under the prefix. The program finds its data
# from its own folder (bin/ -> share/iridane/), so these two destinations go
# together and are not taken from GNUInstallDirs, which may move either alone.
set(IRIDANE_DATA_DESTINATION share/iridane)
install(TARGETS iridane RUNTIME DESTINATION bin)
install(PROGRAMS $<TARGET_FILE:catalog-build> DESTINATION bin RENAME iridane-catalog-build)
# A renamed program is no installed target, so `--strip` (and CPack) would pass
# it over; and strip keeps the compilers' .comment section, which Debian drops.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(program iridane iridane-catalog-build)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")
install(FILES ${IRIDANE_CATALOGUE} DESTINATION ${IRIDANE_DATA_DESTINATION})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${IRIDANE_DATA_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/iridane)
install(FILES ${PROJECT_SOURCE_DIR}/data/README.md DESTINATION share/doc/iridane RENAME nist-lines.md)
