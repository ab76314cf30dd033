# kovanta_precompiled(<name> LIBRARIES ... HEADERS ...): one precompiled header that several targets share.
function(kovanta_precompiled name)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${name} PUBLIC ${ARG_LIBRARIES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# kovanta_sources(<variable> <folder>...): every source below the folders, so that a new file needs no list.
function(kovanta_sources variable)
    set(patterns)
    foreach(folder ${ARGN})
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kovanta_layer(<folder> PRECOMPILED <target> USES <folder>... LIBRARIES ...): the library of one folder of src/.
# A layer sees the headers of the layers it uses and no others: its include path holds links to just those folders.
function(kovanta_layer folder)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "USES;LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    list(TRANSFORM ARG_USES REPLACE "/" "_")

    set(visible ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${visible}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${visible}/${folder} SYMBOLIC)

    kovanta_sources(sources ${folder})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_include_directories(${name} PUBLIC ${visible})
    target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()
