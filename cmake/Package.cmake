# The Debian package of `cpack -G DEB` in the build folder: what `cmake --install` installs,
# under /usr, with the programs stripped (their debug information stays in the build folder's
# programs) and the dependencies that dpkg-shlibdeps finds for them.
set(CPACK_PACKAGE_NAME kelva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The KELVA developers")
set(CPACK_PACKAGE_CONTACT "${KELVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "convert magnetotelluric data files into SEG EDI files, and draw them")
set(CPACK_PACKAGE_DESCRIPTION
  "KELVA turns the magnetotelluric (MT) data file of each station of a survey\n\
into an EDI file (the SEG MT/EMAP interchange standard) that inversion and\n\
plotting software reads. kelva converts, kelva-plot draws EDI files as SVG\n\
pictures with a page of the whole survey, and kelva-read shows a station's\n\
responses as KELVA reads them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELVA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# PNG and PDF pictures load librsvg and cairo by name, which dpkg-shlibdeps cannot see.
if(kelva_rendering)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "librsvg2-2 (>= 2.52), libcairo2")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
