# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# Helpers for what a folder installs for Linux users; included before the folders, so any of
# them can call these.
include(GNUInstallDirs)

# A manual page or a changelog as the Debian tools want it: gzip -9, without name and time, so
# the package is the same on every build.
function(zelvar_gzip source output)
    add_custom_command(OUTPUT "${output}"
        COMMAND gzip -9 -n -c "${source}" > "${output}"
        DEPENDS "${source}" VERBATIM)
    get_filename_component(name "${output}" NAME)
    string(MAKE_C_IDENTIFIER "zelvar_gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()

# zelvar_install_man_page(<page>): a page such as zelvar-demo.1, into man<section>, and a test
# that man formats it without a warning.
find_program(ZELVAR_MAN man)
function(zelvar_install_man_page page)
    get_filename_component(source "${page}" ABSOLUTE)
    get_filename_component(name "${page}" NAME)
    string(REGEX REPLACE ".*\\.([1-9])$" "\\1" section "${name}")
    zelvar_gzip("${source}" "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz")
    if(ZELVAR_MAN)
        add_test(NAME manual_page_${name} COMMAND bash -c
            "warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 '${ZELVAR_MAN}' --warnings -E UTF-8 -l \"$0\" 2>&1 >/dev/null) && [ -z \"$warnings\" ] || { echo \"$warnings\"; exit 1; }"
            "${source}")
        set_tests_properties(manual_page_${name} PROPERTIES LABELS fast)
    endif()
    if(UNIX AND NOT APPLE)
        install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}" COMPONENT Zelvar_Runtime)
    endif()
endfunction()
