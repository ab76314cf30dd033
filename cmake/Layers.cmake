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

# kovanta_hide_widget_headers(): Qt's non-widget modules name the folder of all of Qt's headers, so that a layer that
# links only them could still include <QtWidgets/...>. They name instead a folder that holds just their own modules;
# the widget modules name the whole folder again, for the layers that link them.
function(kovanta_hide_widget_headers)
    set(modules Core Gui Sql Network Xml)
    set(view ${PROJECT_BINARY_DIR}/include/qt-without-widgets)
    get_target_property(root Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER root EXCLUDE REGEX "/QtCore$")
    foreach(module ${modules})
        file(MAKE_DIRECTORY ${view})
        file(CREATE_LINK ${root}/Qt${module} ${view}/Qt${module} SYMBOLIC)
    endforeach()
    foreach(target ${modules} Platform GlobalConfig)
        get_target_property(folders Qt6::${target} INTERFACE_INCLUDE_DIRECTORIES)
        list(TRANSFORM folders REPLACE "^${root}$" ${view})
        set_target_properties(Qt6::${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${folders}")
    endforeach()
endfunction()

# kovanta_forbid_widgets(<folder>...): a test for each layer that fails unless including a header of Qt Widgets or
# Print Support there fails to compile.
function(kovanta_forbid_widgets)
    foreach(folder ${ARGN})
        string(REPLACE "/" "_" name ${folder})
        foreach(header QtWidgets/QWidget QtPrintSupport/QPrinter)
            string(MAKE_C_IDENTIFIER ${header} id)
            set(probe widget_probe_${name}_${id})
            file(CONFIGURE OUTPUT ${probe}.cpp CONTENT "#include <${header}>\n")
            add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${probe}.cpp)
            set_target_properties(${probe} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
            target_link_libraries(${probe} PRIVATE ${name})
            add_test(NAME ${probe} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${probe})
            # One build tool at a time in the build folder.
            set_tests_properties(${probe} PROPERTIES PASS_REGULAR_EXPRESSION "'${header}' file not found"
                                 RESOURCE_LOCK build_folder)
        endforeach()
    endforeach()
endfunction()
