# Every library comes from Debian; scripts/packages.txt names the packages.

find_package(PkgConfig REQUIRED)

# Makes PkgConfig::<name>, without the feature macros that would keep the precompiled headers from being used.
function(ruvid_pkg_config name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endfunction()

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

ruvid_pkg_config(Curl libcurl)
ruvid_pkg_config(FFmpeg libavformat libavcodec libavutil libswscale libswresample)
ruvid_pkg_config(Fonts freetype2 harfbuzz fontconfig)
ruvid_pkg_config(Gif libgif)
ruvid_pkg_config(GLES glesv2)
ruvid_pkg_config(GMP gmp)
ruvid_pkg_config(Jpeg libjpeg)
ruvid_pkg_config(Mpg123 libmpg123)
ruvid_pkg_config(ProtobufLite protobuf-lite)
ruvid_pkg_config(SDL sdl2 SDL2_image SDL2_mixer)
