# The photo decoders need no Qt: the program and the fuzz build take them as they are.
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
add_library(iridane_photo_decoders STATIC ${CMAKE_CURRENT_LIST_DIR}/photo_decoders.cpp)
target_include_directories(iridane_photo_decoders PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(iridane_photo_decoders PUBLIC JPEG::JPEG PNG::PNG iridane_measured)
