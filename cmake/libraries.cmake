# One set of libraries per deliverable: pc (platform stand-in), data
# (subsystem 1), app (dialogs, subsystem 2), views (section view and
# function editor, subsystems 3 and 4) and core (the program entry).
function(tarnwick_glob out dir)
  file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(NOT _files)
    # A folder without sources yet still gives a (empty) library.
    set(_files ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

function(tarnwick_libraries suffix flags)
  tarnwick_glob(pc_sources pc)
  tarnwick_glob(data_sources data)
  tarnwick_glob(app_sources app)
  tarnwick_glob(section_sources section)
  tarnwick_glob(funcedit_sources funcedit)
  list(FILTER app_sources EXCLUDE REGEX ".*/file_loop\\.cpp$")
  if(NOT app_sources)
    set(app_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()

  add_library(tarnwick_pc${suffix} STATIC ${pc_sources} ${TARNWICK_FONT_TABLE})
  target_link_libraries(tarnwick_pc${suffix} PUBLIC PkgConfig::SDL2 PkgConfig::X11 PkgConfig::CAIRO PkgConfig::FONTCONFIG PkgConfig::LIBEDIT)

  add_library(tarnwick_data${suffix} STATIC ${data_sources})
  # The reader reports a file it cannot open on the console.
  target_link_libraries(tarnwick_data${suffix} PUBLIC tarnwick_pc${suffix})

  add_library(tarnwick_app${suffix} STATIC ${app_sources})
  target_link_libraries(tarnwick_app${suffix} PUBLIC tarnwick_pc${suffix} tarnwick_data${suffix})

  add_library(tarnwick_views${suffix} STATIC ${section_sources} ${funcedit_sources})
  target_link_libraries(tarnwick_views${suffix} PUBLIC tarnwick_app${suffix} tarnwick_data${suffix} tarnwick_pc${suffix})

  add_library(tarnwick_core${suffix} STATIC ${CMAKE_SOURCE_DIR}/src/app/file_loop.cpp)
  target_link_libraries(tarnwick_core${suffix} PUBLIC tarnwick_views${suffix})

  foreach(lib pc data app views core)
    target_include_directories(tarnwick_${lib}${suffix} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(tarnwick_${lib}${suffix} PRIVATE ${TARNWICK_WARNINGS} ${flags})
  endforeach()
endfunction()
