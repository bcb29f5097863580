# velk_add_test(NAME SOURCES src... [LIBS lib...] [GUI] [LABELS label...])
# One QtTest executable per concern. Warnings are errors in the test build.
# GUI tests run on the offscreen platform.
function(velk_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(NOT MSVC)
        target_compile_options(${name} PRIVATE -Werror)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 120
        LABELS "${T_LABELS}"
        ENVIRONMENT "${env}")
endfunction()
