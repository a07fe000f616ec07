# Plays every stage's walkthrough, one launch after another, in one data directory, as a player who
# finishes the whole game; then the next arrival at the menu must show the completion screen, every
# stage must still open, and the first stage can be played to its end once more.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB walkthroughs ${WALKTHROUGHS}/stage*.mks)
list(SORT walkthroughs)
list(LENGTH walkthroughs count)
if(NOT count EQUAL 44)
  message(FATAL_ERROR "expected the walkthroughs of 44 stages, found ${count}")
endif()
list(GET walkthroughs 0 first)
# The first stage once more: its completion is already saved, so the walkthrough's check that the store
# is still unwritten before the finale reads the saved value instead.
file(READ ${first} again)
string(REPLACE "tql01done absent" "tql01done true" again "${again}")
file(WRITE ${WORK}/again.mks "${again}")
foreach(script ${walkthroughs} ${AFTER} ${WORK}/again.mks)
  execute_process(COMMAND ${BIN} --script ${script} --data ${WORK} --strict RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed with status ${rc}")
  endif()
endforeach()
