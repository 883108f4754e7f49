# Installation where freedesktop conventions put things, and the Debian package.
# The executables install themselves (src/, tools/quorvix-tool/); this adds the book, the
# desktop entry, the icons and the AppStream metainfo. An installed quorvix reads a data
# file from the current directory when it is there and otherwise from
# PREFIX/share/quorvix, which it finds from its own path.

set(QUORVIX_APP_ID org.example.quorvix)
set(QUORVIX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The book, without its sources.
install(FILES
  ${PROJECT_SOURCE_DIR}/data/quorvix.txt
  ${PROJECT_SOURCE_DIR}/data/quohdwds.dat
  ${PROJECT_SOURCE_DIR}/data/quorvlex.txt
  ${PROJECT_SOURCE_DIR}/data/quorread.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvix)

# The desktop entry, its metainfo and the icons belong to the reader.
if(QUORVIX_BUILD_GUI)
  install(FILES ${QUORVIX_PACKAGING_DIR}/${QUORVIX_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  configure_file(${QUORVIX_PACKAGING_DIR}/${QUORVIX_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${QUORVIX_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUORVIX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon in every size drawn, under the application's id.
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/quorvix-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUORVIX_APP_ID}.png)
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Manuals.cmake)

# What Debian wants beside every package: the copyright file as it stands and the
# changelog compressed (-n: no time stamp, so the package builds reproducibly).
configure_file(${QUORVIX_PACKAGING_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${QUORVIX_PACKAGING_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_BINARY_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(QUORVIX_BUILD_TESTS AND QUORVIX_BUILD_GUI)
  add_test(NAME desktop_entry_valid
    COMMAND desktop-file-validate ${QUORVIX_PACKAGING_DIR}/${QUORVIX_APP_ID}.desktop)
  add_test(NAME metainfo_valid
    COMMAND appstreamcli validate --no-net --pedantic ${PROJECT_BINARY_DIR}/packaging/${QUORVIX_APP_ID}.metainfo.xml)
  set_tests_properties(desktop_entry_valid metainfo_valid PROPERTIES LABELS install)
endif()

# cpack -G DEB
set(CPACK_PACKAGE_NAME quorvix)
set(CPACK_PACKAGE_VENDOR "the QUORVIX I contributors")
set(CPACK_PACKAGE_CONTACT "${QUORVIX_NOTICE_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for Book I of the Latin fables of Quorvix")
# Debian wants the lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "QUORVIX I shows the 31 fables of Book I of the fabulist Quorvix one at a
time, each with notes. Selecting a word of the Latin text lists the lexicon
entries of every headword it can be a form of. Every caption exists in Latin
and in English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the QUORVIX I contributors <${QUORVIX_NOTICE_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt 6 libraries the binaries link, worked out by dpkg-shlibdeps (dpkg-dev); the xcb
# platform plugin and the icon format come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layouts name Windows fonts; Liberation has the same metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Files and folders as Debian has them (0644, 0755), whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
