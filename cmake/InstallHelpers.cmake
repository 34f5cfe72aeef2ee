# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# Helpers for what a folder installs for Linux users; included before the folders, so any of
# them can call these.
include(GNUInstallDirs)

# A manual page or a changelog as the Debian tools want it: gzip -9, without name and time, so
# the package is the same on every build.
# An optional third argument names the target when two outputs share a file name.
function(zelvar_gzip source output)
    add_custom_command(OUTPUT "${output}"
        COMMAND gzip -9 -n -c "${source}" > "${output}"
        DEPENDS "${source}" VERBATIM)
    get_filename_component(name "${output}" NAME)
    if(ARGC GREATER 2)
        set(name "${ARGV2}")
    endif()
    string(MAKE_C_IDENTIFIER "zelvar_gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()

# zelvar_install_man_page(<page>): a page such as zelvar-demo.1 into man<section>, or its
# translation zelvar-demo.de.1 into <lang>/man<section> as zelvar-demo.1; and a test that man
# formats it without a warning.
find_program(ZELVAR_MAN man)
function(zelvar_install_man_page page)
    get_filename_component(source "${page}" ABSOLUTE)
    get_filename_component(name "${page}" NAME)
    string(REGEX REPLACE ".*\\.([1-9])$" "\\1" section "${name}")
    set(folder "man${section}")
    set(built "${CMAKE_CURRENT_BINARY_DIR}")
    if(name MATCHES "^(.*)\\.([a-z][a-z])\\.([1-9])$")
        set(folder "${CMAKE_MATCH_2}/man${section}")
        set(built "${CMAKE_CURRENT_BINARY_DIR}/${CMAKE_MATCH_2}")
        set(installed "${CMAKE_MATCH_1}.${section}")
    else()
        set(installed "${name}")
    endif()
    file(MAKE_DIRECTORY "${built}")
    zelvar_gzip("${source}" "${built}/${installed}.gz" "${name}")
    if(ZELVAR_MAN)
        add_test(NAME manual_page_${name} COMMAND bash -c
            "warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 '${ZELVAR_MAN}' --warnings -E UTF-8 -l \"$0\" 2>&1 >/dev/null) && [ -z \"$warnings\" ] || { echo \"$warnings\"; exit 1; }"
            "${source}")
        set_tests_properties(manual_page_${name} PROPERTIES LABELS fast)
    endif()
    if(UNIX AND NOT APPLE)
        install(FILES "${built}/${installed}.gz"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/${folder}" COMPONENT Zelvar_Runtime)
    endif()
endfunction()

# zelvar_man_page_options(<program target> <page>...): a test that each page lists exactly the
# options of the program's --help.
function(zelvar_man_page_options program)
    set(pages)
    foreach(page IN LISTS ARGN)
        get_filename_component(source "${page}" ABSOLUTE)
        list(APPEND pages "${source}")
    endforeach()
    add_test(NAME manual_page_options_${program}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/man-options $<TARGET_FILE:${program}> ${pages})
    set_tests_properties(manual_page_options_${program} PROPERTIES LABELS fast)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
        set_tests_properties(manual_page_options_${program} PROPERTIES
            ENVIRONMENT "ZELVAR_EMULATOR=${emulator}")
    endif()
endfunction()
