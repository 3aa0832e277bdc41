# Every library comes from Debian's packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    lua5.1 lua5.1-lpeg lua5.1-cjson lua5.1-socket lua5.1-mime lua5.1-bitop protobuf
    bullet sdl2 glesv2 egl freetype2 stb openal
    libcurl libcrypto libzip libarchive liblzma fmt)

add_library(pemarin_libraries INTERFACE)
target_link_libraries(pemarin_libraries INTERFACE PkgConfig::Libraries bz2 Threads::Threads)
target_compile_definitions(pemarin_libraries INTERFACE
    GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY GLM_FORCE_PURE)

find_path(UTF8_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)
target_include_directories(pemarin_libraries SYSTEM INTERFACE ${UTF8_INCLUDE_DIR})
