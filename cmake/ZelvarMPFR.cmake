# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# Finds MPFR (version 4 or later: mpfr_flags_save) and the GMP it is built on, as the imported
# target Zelvar::MPFR. Used by the build and by the installed package, whose static library
# leaves the link to every program. Plain find_path/find_library, so that a cross build finds
# the target architecture's copy through its toolchain's search paths. Sets ZELVAR_MPFR_FOUND
# and, when it is false, ZELVAR_MPFR_MESSAGE.
if(TARGET Zelvar::MPFR)
    set(ZELVAR_MPFR_FOUND TRUE)
    return()
endif()

find_path(ZELVAR_MPFR_INCLUDE_DIR mpfr.h)
find_library(ZELVAR_MPFR_LIBRARY mpfr)
find_library(ZELVAR_GMP_LIBRARY gmp)
mark_as_advanced(ZELVAR_MPFR_INCLUDE_DIR ZELVAR_MPFR_LIBRARY ZELVAR_GMP_LIBRARY)

set(ZELVAR_MPFR_FOUND FALSE)
set(ZELVAR_MPFR_MESSAGE "")
if(NOT ZELVAR_MPFR_INCLUDE_DIR OR NOT ZELVAR_MPFR_LIBRARY OR NOT ZELVAR_GMP_LIBRARY)
    set(ZELVAR_MPFR_MESSAGE "MPFR not found (Debian: libmpfr-dev): mpfr.h '${ZELVAR_MPFR_INCLUDE_DIR}', "
        "libmpfr '${ZELVAR_MPFR_LIBRARY}', libgmp '${ZELVAR_GMP_LIBRARY}'")
else()
    file(STRINGS "${ZELVAR_MPFR_INCLUDE_DIR}/mpfr.h" zelvar_mpfr_version
        REGEX "^#define MPFR_VERSION_STRING \"[^\"]*\"")
    string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" zelvar_mpfr_version "${zelvar_mpfr_version}")
    if(zelvar_mpfr_version VERSION_LESS 4.0)
        set(ZELVAR_MPFR_MESSAGE "MPFR ${zelvar_mpfr_version} found, 4.0 or later needed")
    else()
        add_library(Zelvar::MPFR UNKNOWN IMPORTED)
        set_target_properties(Zelvar::MPFR PROPERTIES
            IMPORTED_LOCATION "${ZELVAR_MPFR_LIBRARY}"
            INTERFACE_INCLUDE_DIRECTORIES "${ZELVAR_MPFR_INCLUDE_DIR}"
            INTERFACE_LINK_LIBRARIES "${ZELVAR_GMP_LIBRARY}"
        )
        set(ZELVAR_MPFR_FOUND TRUE)
    endif()
endif()
