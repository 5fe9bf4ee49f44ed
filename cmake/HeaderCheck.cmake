# One generated translation unit per header proves each header includes what it uses.
file(GLOB_RECURSE _headers CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/tools/*.h)
set(_sources)
foreach(_header IN LISTS _headers)
  string(MAKE_C_IDENTIFIER "${_header}" _id)
  set(_tu "${CMAKE_BINARY_DIR}/header_check/${_id}.cpp")
  file(CONFIGURE OUTPUT "${_tu}" CONTENT "#include \"${_header}\"\n")
  list(APPEND _sources "${_tu}")
endforeach()
add_library(zenkel_header_check OBJECT ${_sources})
target_link_libraries(zenkel_header_check PRIVATE zenkel_game)
# Only whether each header compiles matters here, not the code it makes.
target_compile_options(zenkel_header_check PRIVATE -O0 -g0)
