# The target `media` makes <build>/bin/media from assets/. See assets/README.md.

# Debian's interpreter comes first: it is the one that sees the python3-* packages.
find_program(RUVID_PYTHON python3 HINTS /usr/bin REQUIRED)

file(GLOB_RECURSE media_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*" "${PROJECT_SOURCE_DIR}/tools/media/*.py")

# A source that is removed leaves no newer file behind, so the list itself is a dependency.
set(media_list "${PROJECT_BINARY_DIR}/media.sources")
file(CONFIGURE OUTPUT "${media_list}" CONTENT "${media_sources}")

set(media_stamp "${PROJECT_BINARY_DIR}/media.stamp")
add_custom_command(
    OUTPUT "${media_stamp}"
    BYPRODUCTS "${PROJECT_BINARY_DIR}/bin/media/gameConfig.xml"
    COMMAND "${RUVID_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/media/build.py" --out "${PROJECT_BINARY_DIR}/bin"
    COMMAND "${CMAKE_COMMAND}" -E touch "${media_stamp}"
    DEPENDS ${media_sources} "${media_list}"
    COMMENT "Building the media"
    VERBATIM)
add_custom_target(media ALL DEPENDS "${media_stamp}")

install(DIRECTORY "${PROJECT_BINARY_DIR}/bin/media" DESTINATION "${CMAKE_INSTALL_DATADIR}/ruvid")
