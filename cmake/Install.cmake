# What `cmake --install` puts where (GNU layout under the prefix): the programs, a manual page
# for each, the example survey, the copyright file and the changelog beside the documentation.
# The programs need nothing else at run time, so an installed kelva works from any folder.
include(GNUInstallDirs)

set(KELVA_PROGRAMS kelva kelva-plot kelva-read)
install(TARGETS ${KELVA_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The copyright file in Debian's machine-readable form, made from LICENSE: its copyright line
# and its text, each line indented by one blank and a blank line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE does not hold a copyright line followed by the licence")
endif()
set(KELVA_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" license_body "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " license_body " ${license_body}")
set(copyright ${PROJECT_BINARY_DIR}/doc/copyright)
file(CONFIGURE OUTPUT ${copyright} @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: KELVA
Upstream-Contact: @KELVA_MAINTAINER@
Comment: The MIT licence, of the file LICENSE of the sources.

Files: *
Copyright: @KELVA_COPYRIGHT_HOLDER@
License: Expat
@license_body@
")
install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages and the changelog as Debian wants them, compressed by gzip -9n (no name or
# time inside, so the same sources give the same files); man reads them so under any prefix.
find_program(KELVA_GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
  ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
set(compressed)
function(kelva_compressed source plain)
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${KELVA_GZIP} -9nf ${plain}
    DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${plain}.gz PARENT_SCOPE)
endfunction()
foreach(program IN LISTS KELVA_PROGRAMS)
  kelva_compressed(${PROJECT_SOURCE_DIR}/man/${program}.1 ${PROJECT_BINARY_DIR}/man/${program}.1)
  install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
kelva_compressed(${PROJECT_BINARY_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/doc/changelog)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(kelva_compressed_docs ALL DEPENDS ${compressed})
