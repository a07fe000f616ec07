# Plays SCRIPT with data folders where no save can be written, each of them failing for root as well
# (permission bits do not stop root, so they are tried only for other users):
#   below-a-file   the data folder's parent is a plain file, so the folder cannot be made (ENOTDIR);
#   dir-as-store   a directory stands where the stage's store file belongs (EISDIR at the rename);
#   read-only      the data folder exists but may not be written (EACCES), for users other than root.
# A full disk fails through the same path (ENOSPC at the write) and is not staged here.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/blocked "a plain file where the data folder's parent should be\n")
file(MAKE_DIRECTORY ${WORK}/dir-as-store/tql03.json)
set(cases "below-a-file=${WORK}/blocked/data" "dir-as-store=${WORK}/dir-as-store")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  file(MAKE_DIRECTORY ${WORK}/read-only)
  file(CHMOD ${WORK}/read-only DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE)
  list(APPEND cases "read-only=${WORK}/read-only")
else()
  message(STATUS "read-only: left out, root writes through permission bits")
endif()
foreach(case ${cases})
  string(REPLACE "=" ";" parts ${case})
  list(GET parts 0 name)
  list(GET parts 1 data)
  execute_process(COMMAND ${BIN} --script ${SCRIPT} --data ${data} --strict RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the script failed with status ${rc}")
  endif()
  message(STATUS "${name}: the failed save was logged and the progress lasted the run")
endforeach()
if(EXISTS ${WORK}/read-only)
  file(CHMOD ${WORK}/read-only DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
