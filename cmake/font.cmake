# The small stroked font: the public-domain Hershey simplex font, turned into
# a C++ table at build time by tools/hershey_to_table.
set(TARNWICK_HERSHEY_FILE /usr/share/hershey-fonts/futural.jhf CACHE FILEPATH
    "Hershey font file (Debian package hershey-fonts-data)")
if(NOT EXISTS ${TARNWICK_HERSHEY_FILE})
  message(FATAL_ERROR "Hershey font ${TARNWICK_HERSHEY_FILE} not found: install hershey-fonts-data")
endif()
add_executable(hershey_to_table tools/hershey_to_table.cpp)
set(TARNWICK_FONT_TABLE ${CMAKE_BINARY_DIR}/generated/small_font_table.cpp)
add_custom_command(
  OUTPUT ${TARNWICK_FONT_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND hershey_to_table ${TARNWICK_HERSHEY_FILE} ${TARNWICK_FONT_TABLE}
  DEPENDS hershey_to_table ${TARNWICK_HERSHEY_FILE}
  COMMENT "Generating the small stroked font table")
