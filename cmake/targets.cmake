# Sets `out` to the C++ files below a folder.
function(vormeli_sources out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A precompiled header that other targets share through target_precompile_headers(REUSE_FROM).
function(vormeli_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# The static library of one folder of src/.
function(vormeli_layer name)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "PUBLIC;PRIVATE" ${ARGN})
    vormeli_sources(files ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    add_library(${name} STATIC ${files})
    set_target_properties(${name} PROPERTIES AUTOMOC ON OPTIMIZE_DEPENDENCIES ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # AUTOMOC would otherwise overlook a header that the glob has only now found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()
