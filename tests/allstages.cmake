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
foreach(script ${walkthroughs} ${AFTER} ${first})
  execute_process(COMMAND ${BIN} --script ${script} --data ${WORK} --strict RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed with status ${rc}")
  endif()
endforeach()
