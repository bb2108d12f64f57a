# Installation and the Debian package: both programs, the manual page (the
# second program's page points at the first's), the README with its
# pictures and the example with its notes. Included once from the top-level CMakeLists.txt, after the two
# programs are defined.
include(GNUInstallDirs)

install(TARGETS tarnwick tarnwick186 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(TARNWICK186_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/tarnwick186.1)
file(WRITE ${TARNWICK186_MAN_PAGE} ".so man1/tarnwick.1\n")
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/doc/tarnwick.1 ${TARNWICK186_MAN_PAGE}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The README with the pictures it shows, at the same relative places.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/doc/images DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc
        FILES_MATCHING PATTERN "*.png")
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/examples/line1.vel
              ${CMAKE_CURRENT_SOURCE_DIR}/examples/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# ---- Debian package (cpack -G DEB in the build directory) ----------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarnwick")
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarnwick maintainers <maintainers@tarnwick.invalid>")
endif()
set(CPACK_PACKAGE_CONTACT ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven editor of seismic stacking-velocity functions")
# The summary above is the first line of the control file's description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarnwick opens a listing of stacking-velocity functions, one per CDP
location, and shows up to 20 of them as a time-versus-location section
with iso-velocity contours. Pairs can be slid in time, and a single
function opened in its own time-versus-velocity view to insert and delete
pairs. The screen can be printed, and the functions are written back as
the same listing or as DISCO HANDVEL cards.
.
Dialogs run in the terminal, the graphic views in a window (SDL2); with
no display and a redirected input the whole session runs off screen.
Two programs are installed: tarnwick for the baseline instruction set and
tarnwick186 for the next level (x86-64-v2 on amd64).")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs are linked with: found with their versions by
# dpkg-shlibdeps (with the C and C++ runtime) when it is there, else named.
find_program(TARNWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TARNWICK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libx11-6, libcairo2, libedit2, libfontconfig1")
endif()
# The printed page's header is set in DejaVu Sans Mono; lp prints it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
