# Fails unless files the project keeps are, byte for byte, what a script of
# its own makes of their sources: runs SCRIPT (python3) into a fresh WORK
# folder and compares each of FILES (paths from the source's top, ','
# between them) with the file of the same name it made there.
#   cmake -DSOURCE_DIR=... -DWORK=... -DSCRIPT=scripts/x.py -DFILES=a,b -P check_made.cmake
find_program(PYTHON3 python3)
if(NOT PYTHON3)
  message(FATAL_ERROR "python3 is missing, and this check runs ${SCRIPT} with it: scripts/setup.sh installs it")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON3} ${SOURCE_DIR}/${SCRIPT} ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${rc}):\n${err}")
endif()
string(REPLACE "," ";" FILES "${FILES}")
foreach(f IN LISTS FILES)
  get_filename_component(name ${f} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${SOURCE_DIR}/${f} RESULT_VARIABLE differs)
  if(differs)
    file(STRINGS ${WORK}/${name} made_first LIMIT_COUNT 1)
    file(STRINGS ${SOURCE_DIR}/${f} kept_first LIMIT_COUNT 1)
    message(SEND_ERROR "${f} is not what ${SCRIPT} makes: run it again.\n"
                       "  kept: ${kept_first}\n  made: ${made_first}")
  else()
    message(STATUS "${f} is what ${SCRIPT} makes")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
