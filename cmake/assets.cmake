# The game's asset directory and the C++ header of its tables, written at build time by the asset tool
# (tools/assets) from the sources under assets/; nothing of it is committed.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(MS_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
# The header has an include root of its own, like every unit: "generated/game_tables.h" below it.
set(MS_TABLES_ROOT "${CMAKE_BINARY_DIR}/include/game_tables")
set(MS_TABLES_HEADER "${MS_TABLES_ROOT}/generated/game_tables.h")

file(GLOB_RECURSE MS_ASSET_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.py ${CMAKE_SOURCE_DIR}/tools/assets/*.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp ${MS_TABLES_HEADER}
  COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/assets/build.py
          --sources ${CMAKE_SOURCE_DIR}/assets --out ${MS_ASSETS_DIR}
          --header ${MS_TABLES_HEADER} --stamp ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${MS_ASSET_SOURCES}
  COMMENT "Writing the assets"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp ${MS_TABLES_HEADER})

# The tables, for the units whose code reads them (they link game_tables, and so wait for the tool).
add_library(game_tables INTERFACE)
target_include_directories(game_tables INTERFACE ${MS_TABLES_ROOT})
add_dependencies(game_tables assets)

# Once every target is defined: everything that reads the asset directory waits for the tool.
function(ms_wire_assets)
  # The tool's own checks (Python: nothing there for the sanitizers).
  if(NOT MS_SANITIZE)
    add_test(NAME assets.tool COMMAND Python3::Interpreter -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/tools/assets
             -p "test_*.py")
  endif()
  foreach(user monkeystages unit_tests play_tables benchmarks)
    if(TARGET ${user})
      add_dependencies(${user} assets)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ms_wire_assets)
