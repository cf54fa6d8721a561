# add_console_program(<name> [extra sources...])
#
# Builds <subsystem>/<name>/main.cpp (the calling folder is the subsystem),
# plus any extra units given relative to the program's folder, into the
# executable <name> in <build>/bin/, installs it, and records it in the
# global list CONSOLE_PROGRAMS that the tests read.
function(add_console_program name)
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    set(sources "${dir}/main.cpp")
    foreach(extra IN LISTS ARGN)
        list(APPEND sources "${dir}/${extra}")
    endforeach()

    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${CONSOLE_WARNING_FLAGS} ${CONSOLE_SANITIZER_FLAGS})
    target_link_options(${name} PRIVATE ${CONSOLE_SANITIZER_FLAGS})
    # The generator expression keeps multi-configuration generators from adding a subfolder.
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "$<1:${CMAKE_BINARY_DIR}/bin>")
    install(TARGETS ${name} RUNTIME DESTINATION bin)
    set_property(GLOBAL APPEND PROPERTY CONSOLE_PROGRAMS ${name})
endfunction()
