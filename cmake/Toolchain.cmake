# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Thin archives only name their objects, so a one-file change relinks at once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Designated initialisers leave out the fields that keep their defaults, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
                    -Wno-missing-field-initializers)

if(RUVID_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(RUVID_SANITIZE_THREADS)
    # ThreadSanitizer cannot share a program with AddressSanitizer, hence a build of its own.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

if(RUVID_FUZZ)
    # libFuzzer watches the coverage of every library; only the fuzz targets link its main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # ccache passes over precompiled headers unless it may overlook these.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
if(RUVID_SANITIZE OR RUVID_FUZZ)
    # LeakSanitizer misreads the thread-local storage of a library that is opened while the program runs, and
    # crashes as the program ends. So a checked build starts with every library, also those that the game
    # opens on demand.
    add_link_options(LINKER:--no-as-needed)
    # The same holds for Mesa's software renderer, which opens the LLVM library with the first GL context: its
    # storage for each thread then lies where LeakSanitizer takes it for garbage, as the program ends. So a
    # checked build starts with the LLVM library that the renderer uses.
    find_file(RUVID_GL_DRIVER swrast_dri.so PATHS "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri" NO_DEFAULT_PATH)
    if(RUVID_GL_DRIVER)
        execute_process(COMMAND ldd "${RUVID_GL_DRIVER}" OUTPUT_VARIABLE driver_libraries)
        string(REGEX MATCH "[^ \t\n]*/libLLVM[^ \t\n]*" driver_llvm "${driver_libraries}")
        if(driver_llvm)
            add_link_options("${driver_llvm}")
        endif()
    endif()
else()
    add_link_options(LINKER:--as-needed)
endif()

# A target that holds nothing but a precompiled header, for others to reuse.
function(ruvid_precompiled_header name)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
