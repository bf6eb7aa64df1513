# Fails unless packaging/ROVIriv.ini is, byte for byte, what
# scripts/sample-settings.sh makes.
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/sample-settings.sh ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripts/sample-settings.sh failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SOURCE_DIR}/packaging/ROVIriv.ini
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "packaging/ROVIriv.ini is not what scripts/sample-settings.sh makes: run the script again")
endif()
message(STATUS "packaging/ROVIriv.ini is what scripts/sample-settings.sh makes")
