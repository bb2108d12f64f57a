# The standard hardening of Debian's release builds, for every target: the
# fortified C library calls (in optimised builds only, where they work), the
# strong stack protector, position-independent executables and a read-only
# relocation table bound at start (full RELRO); where the compiler has them,
# also stack clash protection and control-flow protection (-fcf-protection:
# indirect branch tracking and shadow-stack marks on x86-64). The sanitizer and fuzz builds
# go without: their run-time instruments the same calls and memory itself.
# Included once from the top-level CMakeLists.txt, before any target.
if(TARNWICK_SANITIZE OR TARNWICK_FUZZ)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE _tarnwick_pie_message LANGUAGES C CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  message(WARNING "Position-independent executables are not supported: ${_tarnwick_pie_message}")
endif()

set(_tarnwick_optimised "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>")
add_compile_options("$<${_tarnwick_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                    -fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection TARNWICK_HAS_STACK_CLASH_PROTECTION)
if(TARNWICK_HAS_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()

check_cxx_compiler_flag(-fcf-protection TARNWICK_HAS_CF_PROTECTION)
if(TARNWICK_HAS_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()
