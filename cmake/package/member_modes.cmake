# Run by cpack after it made the package (CPACK_POST_BUILD_SCRIPTS): the ar
# archive of a .deb records the mode of each of its three members as cpack
# found its file, which follows the builder's umask; every member's mode is
# set to 100644, so that the package is the same under any umask.
find_program(_tarnwick_dd dd REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" _size)
  set(_header 8)  # after "!<arch>\n"; each member: a 60-byte header, its data, padding to even
  while(_header LESS _size)
    file(READ "${package}" _fields OFFSET ${_header} LIMIT 60)
    string(SUBSTRING "${_fields}" 40 8 _mode)
    string(SUBSTRING "${_fields}" 48 10 _length)
    string(STRIP "${_length}" _length)
    if(NOT _length MATCHES "^[0-9]+$" OR NOT _mode MATCHES "^100[0-7][0-7][0-7] *$")
      message(FATAL_ERROR "${package}: unexpected ar member header at ${_header}")
    endif()
    math(EXPR _mode_at "${_header} + 40")
    execute_process(COMMAND "${_tarnwick_dd}" of=${package} bs=1 seek=${_mode_at} conv=notrunc
                            status=none
                    INPUT_FILE "${CMAKE_CURRENT_LIST_DIR}/member_mode.txt"
                    RESULT_VARIABLE _written)
    if(NOT _written EQUAL 0)
      message(FATAL_ERROR "${package}: the member's mode could not be set")
    endif()
    math(EXPR _header "${_header} + 60 + ${_length} + (${_length} % 2)")
  endwhile()
endforeach()
