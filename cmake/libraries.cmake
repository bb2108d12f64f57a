# One set of libraries per deliverable, one library a room, each linked
# against the rooms below it only:
#   sys      POSIX helpers (whole writes, owned descriptors, same files,
#            ending signals held)
#   data     the velocity data core: record and table, reader, writers, undo
#            history; links the C++ runtime alone
#   output   the output file of an edit (data, sys)
#   pc       the platform stand-in (sys, SDL2, X11, cairo, fontconfig, libedit)
#   app      prompts, the two setup dialogs, the exit status (data, pc)
#   plot     what both graphic views share (data, pc)
#   funcedit the function view and editor (plot, data, pc)
#   section  the section view and editor (funcedit, plot, output, app, data, pc)
# The program entry, src/main.cpp, stands on section and app; the second
# program, tarnwick-convert (src/convert), on data alone; tarnwick186's
# processor check (src/startup) on nothing (top-level CMakeLists.txt).
function(tarnwick_glob out dir)
  file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

function(tarnwick_room name suffix flags dir)
  tarnwick_glob(_sources ${dir})
  add_library(tarnwick_${name}${suffix} STATIC ${_sources} ${ARGN})
  target_include_directories(tarnwick_${name}${suffix} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(tarnwick_${name}${suffix} PRIVATE ${TARNWICK_WARNINGS} ${flags})
endfunction()

function(tarnwick_libraries suffix flags)
  tarnwick_room(sys "${suffix}" "${flags}" sys)
  tarnwick_room(data "${suffix}" "${flags}" data)
  tarnwick_room(output "${suffix}" "${flags}" output)
  target_link_libraries(tarnwick_output${suffix} PUBLIC tarnwick_data${suffix} tarnwick_sys${suffix})

  tarnwick_room(pc "${suffix}" "${flags}" pc ${TARNWICK_FONT_TABLE})
  target_link_libraries(tarnwick_pc${suffix} PUBLIC tarnwick_sys${suffix} PkgConfig::SDL2
                        PkgConfig::X11 PkgConfig::CAIRO PkgConfig::FONTCONFIG PkgConfig::LIBEDIT)

  tarnwick_room(app "${suffix}" "${flags}" app)
  target_link_libraries(tarnwick_app${suffix} PUBLIC tarnwick_data${suffix} tarnwick_pc${suffix})
  target_compile_definitions(tarnwick_app${suffix} PRIVATE TARNWICK_VERSION="${PROJECT_VERSION}")

  tarnwick_room(plot "${suffix}" "${flags}" section/plot)
  target_link_libraries(tarnwick_plot${suffix} PUBLIC tarnwick_data${suffix} tarnwick_pc${suffix})

  tarnwick_room(funcedit "${suffix}" "${flags}" funcedit)
  target_link_libraries(tarnwick_funcedit${suffix} PUBLIC tarnwick_plot${suffix})

  tarnwick_room(section "${suffix}" "${flags}" section)
  target_link_libraries(tarnwick_section${suffix} PUBLIC tarnwick_funcedit${suffix}
                        tarnwick_output${suffix} tarnwick_app${suffix})
endfunction()

# Every header compiles on its own: one object a header, built with the
# program (the target also runs alone: cmake --build build --target
# tarnwick_headers).
function(tarnwick_header_check)
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
       ${CMAKE_SOURCE_DIR}/src/*.h)
  set(_units "")
  foreach(header ${_headers})
    string(MAKE_C_IDENTIFIER ${header} _id)
    set(_unit ${CMAKE_BINARY_DIR}/header_check/${_id}.cpp)
    file(CONFIGURE OUTPUT ${_unit} CONTENT "#include \"${header}\"\n")
    list(APPEND _units ${_unit})
  endforeach()
  add_library(tarnwick_headers OBJECT ${_units})
  target_include_directories(tarnwick_headers PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(tarnwick_headers PRIVATE ${TARNWICK_WARNINGS})
endfunction()
