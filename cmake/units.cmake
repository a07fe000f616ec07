# One library per unit of the game, each with an include root of its own: a directory in the build tree
# that holds only a link to the unit's sources, so "stages/common/pickup.h" resolves for the targets that
# link stages_common and for no other. A library sees the headers of what it links and nothing more.

# Makes `link` (a path below the include root of `target`) point at `source`, a path in the source tree.
function(ms_link_into_root target path)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  set(link "${root}/${path}")
  set(source "${CMAKE_SOURCE_DIR}/${path}")
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" current)
    if(NOT current STREQUAL source)
      file(REMOVE "${link}")
    endif()
  endif()
  if(NOT EXISTS "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${source}" "${link}" SYMBOLIC)
  endif()
endfunction()

# ms_unit(NAME DIR dir [HEADERS path...] [PUBLIC lib...] [PRIVATE lib...])
# A static library of the sources below DIR. Its include root exposes DIR, or only the HEADERS named.
# PUBLIC are the libraries its own headers include; PRIVATE those only its sources use.
function(ms_unit name)
  cmake_parse_arguments(U "" "DIR" "HEADERS;PUBLIC;PRIVATE;SOURCES" ${ARGN})
  if(U_SOURCES)
    set(sources ${U_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${U_DIR}/*.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  if(U_HEADERS)
    foreach(h ${U_HEADERS})
      ms_link_into_root(${name} ${h})
    endforeach()
  else()
    ms_link_into_root(${name} ${U_DIR})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_BINARY_DIR}/include/${name}")
  target_link_libraries(${name} PUBLIC ${U_PUBLIC} PRIVATE ${U_PRIVATE})
endfunction()

# Every stage unit: stages/stagesNN_MM/stageNN.cpp, a library of its own that sees stages/common and what
# lies below it, and never another stage. Sets MS_STAGE_UNITS and writes the list of their registrations.
function(ms_stage_units)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/stages/stages*/stage[0-9][0-9].cpp")
  list(SORT sources)
  set(units "")
  set(decls "")
  set(calls "")
  foreach(src ${sources})
    get_filename_component(unit ${src} NAME_WE)
    string(SUBSTRING ${unit} 5 2 nn)
    add_library(${unit} STATIC ${src})
    target_link_libraries(${unit} PRIVATE stages_common kit shell platform)
    list(APPEND units ${unit})
    string(APPEND decls "void registerStage${nn}(rt::Registry& r);\n")
    string(APPEND calls "    registerStage${nn}(r);\n")
  endforeach()
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/stage_units.cpp" @ONLY CONTENT
"// Written by the build from the stage files under stages/: one registration per stage unit, in stage order.
#include \"platform/behaviour.h\"

namespace game {

@decls@
void registerStages(rt::Registry& r) {
@calls@}

}  // namespace game
")
  set(MS_STAGE_UNITS ${units} PARENT_SCOPE)
endfunction()

# Every include of the game's code names its file from a unit's root ("stages/common/pickup.h"): no
# "../", no "./", no bare name that a search of the including file's own directory could resolve.
function(ms_include_forms)
  set(dirs platform kit shell menus dressup stages app)
  set(files "")
  foreach(d ${dirs})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_SOURCE_DIR}/${d}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(stamp "${CMAKE_BINARY_DIR}/include_forms.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -P "${CMAKE_SOURCE_DIR}/cmake/include_forms.cmake"
    DEPENDS ${files} "${CMAKE_SOURCE_DIR}/cmake/include_forms.cmake"
    COMMENT "Checking the include forms of the game's code" VERBATIM)
  add_custom_target(include_forms ALL DEPENDS "${stamp}")
endfunction()
