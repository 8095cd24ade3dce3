# What `cmake --install` puts where (GNU layout under the prefix): the programs, a manual page
# for each, and the example survey beside the documentation. The programs need nothing else at
# run time, so an installed kelva works from any folder.
include(GNUInstallDirs)

set(KELVA_PROGRAMS kelva kelva-plot kelva-read)
install(TARGETS ${KELVA_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program IN LISTS KELVA_PROGRAMS)
  install(FILES ${PROJECT_SOURCE_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
