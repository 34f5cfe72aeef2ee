# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# The program as a Debian package: `cpack -G DEB` in a build folder (scripts/check-deb does it
# and checks the result) gives zelvar-demo_<version>_<arch>.deb with the program, its desktop
# entry and its icon, all from the install component Zelvar_Runtime. The converter's
# development files (component Zelvar_Development) are for find_package(Zelvar), not for users
# of the program, and stay out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvar-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvar-Projekt")
set(CPACK_PACKAGE_CONTACT "Zelvar-Team <kontakt@zelvar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euro-Umrechner für die elf alten Landeswährungen")
set(CPACK_PACKAGE_DESCRIPTION
    "Rechnet Beträge zu den festen amtlichen Kursen zwischen dem Euro und DEM, BEF, ESP, FRF,
IEP, ITL, LXG, NLG, ATS, PTE und FIM um. Demonstrationsprogramm der Komponente TZelvar.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Zelvar_Runtime)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME zelvar-demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelvar-Team <kontakt@zelvar.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvar.example/")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links come from dpkg-shlibdeps. Qt loads the platform plugin that
# opens windows at run time, so no link names it: that package is listed by hand. The windows
# are laid out for the DejaVu fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra")

include(CPack)
