# Run by cpack when it reads its configuration (CPACK_PROJECT_CONFIG_FILE):
# the package's time is SOURCE_DATE_EPOCH when set, else the time of the
# last commit of the sources, so that two packages of one commit are the
# same byte for byte.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(_tarnwick_epoch "")
  find_program(_tarnwick_git git)
  if(_tarnwick_git)
    execute_process(COMMAND "${_tarnwick_git}" -C "${TARNWICK_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE _tarnwick_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE _tarnwick_git_result ERROR_QUIET)
    if(NOT _tarnwick_git_result EQUAL 0)
      set(_tarnwick_epoch "")
    endif()
  endif()
  if(_tarnwick_epoch STREQUAL "")
    set(_tarnwick_epoch "${TARNWICK_CONFIGURE_EPOCH}")  # no history: the time of configuration
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${_tarnwick_epoch}")
endif()
