# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# The program as a Debian package: `cpack -G DEB` in a build folder (scripts/check-deb does it,
# checks the result and runs lintian on it) gives zelvar-demo_<version>_<arch>.deb with
# everything of the install component Zelvar_Runtime: the programs, their manual pages, the
# desktop entry, the AppStream metainfo, the icons, the copyright file and the changelog. The
# converter's development files (component Zelvar_Development) are for find_package(Zelvar),
# not for users of the program, and stay out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvar-demo)
# The version users see in the windows and in --version.
set(CPACK_PACKAGE_VERSION ${ZELVAR_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvar-Projekt")
set(CPACK_PACKAGE_CONTACT "Zelvar-Team <kontakt@zelvar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euro-Umrechner für die elf alten Landeswährungen")
# Debian wants description lines shorter than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Rechnet Beträge zu den festen amtlichen Kursen zwischen dem Euro und DEM,
BEF, ESP, FRF, IEP, ITL, LXG, NLG, ATS, PTE und FIM um: Betrag eingeben,
Währungen wählen, das Ergebnis steht sofort da. Demonstrationsprogramm der
Komponente TZelvar, mit deutscher Oberfläche.")
set(CPACK_STRIP_FILES ON)
# The same modes whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Zelvar_Runtime)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME zelvar-demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelvar-Team <kontakt@zelvar.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvar.example/")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links come from dpkg-shlibdeps. Qt loads the platform plugin that
# opens windows at run time, so no link names it: that package is listed by hand. Recommended:
# the DejaVu fonts the windows are laid out for, xdg-utils for the about window's links (they
# call the desktop's opener), Qt's Wayland plugin for Wayland sessions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libc-l10n: zelvar-convert's German texts of the C library's error numbers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libc-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, xdg-utils, qt6-wayland")

# What Debian asks of every package: the machine-readable copyright file and the changelog.
set(ZELVAR_PACKAGE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_PACKAGE_NAME}")
zelvar_gzip("${PROJECT_SOURCE_DIR}/packaging/changelog" "${PROJECT_BINARY_DIR}/changelog.gz")
install(FILES packaging/copyright "${PROJECT_BINARY_DIR}/changelog.gz"
    DESTINATION "${ZELVAR_PACKAGE_DOC_DIR}" COMPONENT Zelvar_Runtime)

include(CPack)
