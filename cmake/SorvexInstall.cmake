# Installing the program on a Linux desktop and packaging it: the programs go to bin/ (each with
# its own install() beside its target), the menu entry, icon and AppStream metainfo to share/, the
# README to share/doc/sorvex/. CPack builds a Debian package from that (scripts/package.sh).
include(GNUInstallDirs)

set(SORVEX_APP_ID "org.sorvex.Sorvex")
# The date of the release that project() names, as the metainfo lists it.
set(SORVEX_RELEASE_DATE "2026-12-13")

configure_file(${PROJECT_SOURCE_DIR}/data/${SORVEX_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${SORVEX_APP_ID}.metainfo.xml @ONLY)

install(FILES ${PROJECT_SOURCE_DIR}/data/${SORVEX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${SORVEX_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/data/${SORVEX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# a licence file goes beside the README as soon as the project has one
foreach(doc README.md LICENSE LICENSE.md LICENSE.txt COPYING)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${doc})
    install(FILES ${PROJECT_SOURCE_DIR}/${doc} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sorvex)
  endif()
endforeach()

# The Debian package: dependencies computed from the binaries by dpkg-shlibdeps.
set(SORVEX_PACKAGE_MAINTAINER "Sorvex developers <sorvex@example.org>"
    CACHE STRING "Maintainer of the Debian package (Name <mail>)")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "sorvex")
set(CPACK_PACKAGE_VENDOR "Sorvex")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service and read-out program for the Sorvex air-sampling pump")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Watch the two-channel Sorvex air-sampling pump live over its USB cable, set it up, and read\n"
    "its sampling records and progress logs into spreadsheet workbooks. Service technicians adjust\n"
    "its sensors, upgrade its firmware and configure it from command files. sorvexctl does the same\n"
    "from the command line; sorvex --demo tries every window against a simulated pump.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SORVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in German
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
