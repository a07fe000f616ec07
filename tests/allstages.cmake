# The whole game as a player who finishes it: the saves that each stage's walkthrough left in its own
# folder (PLAYS/stageNN, where it played after the earlier stages were finished) gathered in one data
# directory; then the next arrival at the menu must show the completion screen, every stage must still
# open, and the first stage can be played to its end once more.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(n RANGE 1 ${STAGES})
  math(EXPR hundred "100 + ${n}")
  string(SUBSTRING ${hundred} 1 2 nn)  # two digits
  foreach(store tql${nn} tqlmonkeyfound${nn})
    if(NOT EXISTS ${PLAYS}/stage${nn}/${store}.json)
      message(FATAL_ERROR "the walkthrough of stage ${n} left no ${store}.json in ${PLAYS}/stage${nn}")
    endif()
    file(COPY ${PLAYS}/stage${nn}/${store}.json DESTINATION ${WORK})
  endforeach()
endforeach()
# The first stage once more: its completion is already saved, so the walkthrough's check that the store
# is still unwritten before the finale reads the saved value instead.
file(READ ${FIRST} again)
string(REPLACE "tql01done absent" "tql01done true" again "${again}")
file(WRITE ${WORK}/again.mks "${again}")
foreach(script ${AFTER} ${WORK}/again.mks)
  execute_process(COMMAND ${BIN} --script ${script} --data ${WORK} --strict RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed with status ${rc}")
  endif()
endforeach()
