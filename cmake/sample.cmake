# Packs the sample into <build>/package, the program's default package.
file(GLOB_RECURSE sample_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sample/*)
add_custom_command(
    OUTPUT package.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf package
    COMMAND pemarin-pack ${PROJECT_SOURCE_DIR}/sample package
    COMMAND ${CMAKE_COMMAND} -E touch package.stamp
    DEPENDS pemarin-pack ${sample_files}
    COMMENT "Packing the sample")
add_custom_target(sample ALL DEPENDS package.stamp)
