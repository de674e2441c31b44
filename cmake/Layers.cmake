# A layer is one folder of src/: one static library and one namespace.

# ruvid_layer(<folder> [ON <layers and libraries that its headers use>] [USES <libraries that it hides>])
function(ruvid_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_ON} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM layer_pch)
    set_target_properties(${name} PROPERTIES LOWER_LAYERS "${arg_ON}")
    set_property(GLOBAL APPEND PROPERTY RUVID_LAYERS ${name})
endfunction()
