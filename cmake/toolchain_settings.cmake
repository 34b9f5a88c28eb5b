set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers)

# The paths that the build writes into the binaries (__FILE__ in a failure's message, debug information) are
# relative to the checkout: an object that ccache made in another checkout then names the files in front of
# you. Generated sources, precompiled headers among them, stay under build/ there.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(ccache_settings CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    # AddressSanitizer and UndefinedBehaviorSanitizer report the full path that the compiler was given, which
    # no map changes, so objects built for them are shared by no other checkout.
    if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize=[^ ]*(address|undefined)")
        list(APPEND ccache_settings CCACHE_NAMESPACE=${CMAKE_SOURCE_DIR})
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${ccache_settings} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
