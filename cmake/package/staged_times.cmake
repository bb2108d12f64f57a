# Run by cpack after it installed the files into its staging folder
# (CPACK_PRE_BUILD_SCRIPTS): every file, folder and link there takes the
# package's time (SOURCE_DATE_EPOCH), so that the archive does not record
# when the build ran.
find_program(_tarnwick_find find REQUIRED)
find_program(_tarnwick_touch touch REQUIRED)
execute_process(COMMAND "${_tarnwick_find}" "${CPACK_TEMPORARY_DIRECTORY}" -exec
                        "${_tarnwick_touch}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                RESULT_VARIABLE _tarnwick_touched)
if(NOT _tarnwick_touched EQUAL 0)
  message(FATAL_ERROR "the staged files could not be given the package's time")
endif()
