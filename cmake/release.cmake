# Installation and the Debian package: both programs (stripped), the manual
# page and its second name, the Debian copyright file and changelog, the
# README with its pictures and the example with its notes. Included once from
# the top-level CMakeLists.txt, after the two programs are defined.
include(GNUInstallDirs)

# Folders made by the installation are rwxr-xr-x whatever the builder's
# umask (0002 on Debian 13 would make them group-writable in the package).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(TARNWICK_MAINTAINER "Tarnwick developers <tarnwick@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

install(TARGETS tarnwick tarnwick186 tarnwick-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed programs carry no symbols and no compiler notes, whether or
# not the install was asked to strip (as Debian's own packages do).
if(CMAKE_STRIP)
  foreach(program tarnwick tarnwick186 tarnwick-convert)
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
        --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
        RESULT_VARIABLE _tarnwick_strip)
      if(NOT _tarnwick_strip EQUAL 0)
        message(FATAL_ERROR \"stripping ${program} failed\")
      endif()")
  endforeach()
endif()

# Manual pages and the changelog are installed compressed, without a name or
# time stamp in the gzip header (gzip -9n), so the package is reproducible.
find_program(TARNWICK_GZIP gzip REQUIRED)
set(TARNWICK_PACKAGED ${CMAKE_CURRENT_BINARY_DIR}/packaged)
function(tarnwick_gzip source name)
  add_custom_command(
    OUTPUT ${TARNWICK_PACKAGED}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TARNWICK_PACKAGED}/${name}
    COMMAND ${TARNWICK_GZIP} -9nf ${TARNWICK_PACKAGED}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
endfunction()
tarnwick_gzip(${CMAKE_CURRENT_SOURCE_DIR}/doc/tarnwick.1 tarnwick.1)
tarnwick_gzip(${CMAKE_CURRENT_SOURCE_DIR}/doc/tarnwick-convert.1 tarnwick-convert.1)
tarnwick_gzip(${CMAKE_CURRENT_SOURCE_DIR}/doc/debian/changelog changelog)
add_custom_target(tarnwick_packaged_docs ALL
                  DEPENDS ${TARNWICK_PACKAGED}/tarnwick.1.gz ${TARNWICK_PACKAGED}/tarnwick-convert.1.gz
                          ${TARNWICK_PACKAGED}/changelog.gz)
# tarnwick186(1) is the same page under the second program's name.
file(MAKE_DIRECTORY ${TARNWICK_PACKAGED})
file(CREATE_LINK tarnwick.1.gz ${TARNWICK_PACKAGED}/tarnwick186.1.gz SYMBOLIC)
install(FILES ${TARNWICK_PACKAGED}/tarnwick.1.gz ${TARNWICK_PACKAGED}/tarnwick186.1.gz
              ${TARNWICK_PACKAGED}/tarnwick-convert.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/doc/debian/copyright ${TARNWICK_PACKAGED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARNWICK_MAINTAINER})
set(CPACK_PACKAGE_CONTACT ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven editor of seismic stacking-velocity functions")
# The summary above is the first line of the control file's description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarnwick opens a listing, HANDVEL cards, an SU par file or a column
table of stacking-velocity functions, one per CDP location, and shows
up to 20 of them as a
time-versus-location section with iso-velocity contours. Pairs can be
slid in time, and a single function opened in its own
time-versus-velocity view to insert and delete pairs. The screen can be
printed, and the functions are written back as the same listing or as
DISCO HANDVEL cards.
.
Dialogs run in the terminal, the graphic views in a window (SDL2); with
no display and a redirected input the whole session runs off screen.
Two editors are installed: tarnwick for the baseline instruction set and
tarnwick186 for the next level (x86-64-v2 on amd64). tarnwick-convert
converts and checks whole lines from the command line: listings, HANDVEL
cards, Seismic Unix par files and column tables.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs are linked with: found with their versions by
# dpkg-shlibdeps (with the C and C++ runtime) when it is there, else named.
find_program(TARNWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TARNWICK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libx11-6, libcairo2, libedit2, libfontconfig1")
endif()
# The printed page's header is set in DejaVu Sans Mono; lp prints it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A package of one commit is the same byte for byte, under any umask: its time is
# SOURCE_DATE_EPOCH, or the last commit's time when that is not set, both
# for what cpack writes itself and for every staged file.
string(TIMESTAMP TARNWICK_CONFIGURE_EPOCH "%s" UTC)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/package/project_config.cmake
     "set(TARNWICK_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\")\n"
     "set(TARNWICK_CONFIGURE_EPOCH \"${TARNWICK_CONFIGURE_EPOCH}\")\n"
     "include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/package/source_date.cmake\")\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/package/project_config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/package/staged_times.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/package/member_modes.cmake)
include(CPack)
