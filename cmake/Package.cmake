# The Debian package of `cpack -G DEB` in the build folder: what `cmake --install` installs,
# under /usr, with the dependencies that dpkg-shlibdeps finds for the programs.
set(CPACK_PACKAGE_NAME kelva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KELVA developers")
set(CPACK_PACKAGE_CONTACT "KELVA developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "convert magnetotelluric data files into SEG EDI files, and draw them")
set(CPACK_PACKAGE_DESCRIPTION
  "KELVA turns the magnetotelluric (MT) data file of each station of a survey into an EDI file\n(the SEG MT/EMAP interchange standard) that inversion and plotting software reads.\nkelva converts, kelva-plot draws EDI files as SVG pictures with a page of the\nwhole survey, and kelva-read shows a station's responses as KELVA reads them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "KELVA developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
