# The manual pages, written in scdoc and installed compressed as Debian wants them, and
# the bash completion of quorvix-tool.

option(QUORVIX_BUILD_MANPAGES "Build and install the manual pages (needs scdoc)" ON)

set(QUORVIX_MAN_PAGES quorvix-tool.1)
if(QUORVIX_BUILD_GUI)
  list(PREPEND QUORVIX_MAN_PAGES quorvix.1)
endif()
set(QUORVIX_MAN_DIR ${PROJECT_BINARY_DIR}/doc/man)

if(QUORVIX_BUILD_MANPAGES)
  find_program(SCDOC_EXECUTABLE scdoc)
  find_program(GZIP_EXECUTABLE gzip REQUIRED)
  if(NOT SCDOC_EXECUTABLE)
    message(FATAL_ERROR "scdoc (Debian package scdoc) builds the manual pages; "
                        "install it or configure with -DQUORVIX_BUILD_MANPAGES=OFF")
  endif()
  set(outputs)
  foreach(page IN LISTS QUORVIX_MAN_PAGES)
    set(source ${PROJECT_SOURCE_DIR}/doc/man/${page}.scd)
    # -n keeps the time stamp out of the archive, so the package builds reproducibly.
    add_custom_command(
      OUTPUT ${QUORVIX_MAN_DIR}/${page} ${QUORVIX_MAN_DIR}/${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVIX_MAN_DIR}
      COMMAND ${SCDOC_EXECUTABLE} < ${source} > ${QUORVIX_MAN_DIR}/${page}
      COMMAND ${GZIP_EXECUTABLE} -9nc ${QUORVIX_MAN_DIR}/${page} > ${QUORVIX_MAN_DIR}/${page}.gz
      DEPENDS ${source}
      COMMENT "Manual page ${page}"
      VERBATIM)
    list(APPEND outputs ${QUORVIX_MAN_DIR}/${page}.gz)
    install(FILES ${QUORVIX_MAN_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${outputs})
endif()

# bash-completion loads a command's completion on first use from its completions
# folder; take that folder from its pkg-config file, relative to its prefix, so that the
# file lands under whatever prefix this is installed to.
set(QUORVIX_COMPLETIONS_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_program(PKG_CONFIG_EXECUTABLE pkg-config)
if(PKG_CONFIG_EXECUTABLE)
  execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --variable=completionsdir bash-completion
                  OUTPUT_VARIABLE completions_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --variable=prefix bash-completion
                  OUTPUT_VARIABLE completions_prefix OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(completions_dir AND completions_prefix)
    cmake_path(IS_PREFIX completions_prefix "${completions_dir}" NORMALIZE under_prefix)
    if(under_prefix)
      file(RELATIVE_PATH QUORVIX_COMPLETIONS_DIR ${completions_prefix} ${completions_dir})
    endif()
  endif()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/tools/completion/quorvix-tool.bash
  DESTINATION ${QUORVIX_COMPLETIONS_DIR}
  RENAME quorvix-tool)
