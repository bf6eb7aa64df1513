# Packs the release zip twice, a second apart, and checks that both are
# the same bytes; checks that its DLL holds no build time and no build
# folder; unpacks it, checks what it holds and plays a session in hostsim
# with the DLL and the sample settings file from the zip.
set(work ${BUILD_DIR}/package-test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/unpacked)
set(zip ${work}/Tunecrier-${VERSION}-${PLATFORM}.zip)
foreach(again "" "-again")
  execute_process(COMMAND bash ${SOURCE_DIR}/scripts/pack-zip.sh ${BUILD_DIR} ${work}/first${again}/Tunecrier-${VERSION}-${PLATFORM}.zip
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/pack-zip.sh failed:\n${out}")
  endif()
  execute_process(COMMAND sleep 1.1)
endforeach()
file(SHA256 ${work}/first/Tunecrier-${VERSION}-${PLATFORM}.zip one)
file(SHA256 ${work}/first-again/Tunecrier-${VERSION}-${PLATFORM}.zip two)
if(NOT one STREQUAL two)
  message(FATAL_ERROR "packing the same build twice gave different zips: ${one} and ${two}")
endif()
file(COPY_FILE ${work}/first/Tunecrier-${VERSION}-${PLATFORM}.zip ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${work}/unpacked RESULT_VARIABLE rc)
file(GLOB held RELATIVE ${work}/unpacked ${work}/unpacked/*)
list(SORT held)
if(NOT held STREQUAL "README.txt;ROVIriv.ini;Tunecrier.dll")
  message(FATAL_ERROR "the zip holds [${held}], want README.txt, ROVIriv.ini, Tunecrier.dll")
endif()

# No build time: every time stamp of the PE file (its header, its export
# and resource directories) is 0. No build folder: neither the source
# folder nor the build folder appears in the DLL's bytes.
set(dll ${work}/unpacked/Tunecrier.dll)
execute_process(COMMAND ${OBJDUMP} -p ${dll} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
string(REGEX MATCHALL "Time/Date[^\n]*|Time: [0-9a-fA-F]+" stamps "${headers}")
if(NOT rc EQUAL 0 OR NOT stamps)
  message(FATAL_ERROR "cannot read the DLL's headers")
endif()
foreach(stamp IN LISTS stamps)
  if(NOT stamp MATCHES "(1970|stamp[ \t]+0$|Time: 0+$)")
    message(FATAL_ERROR "the DLL holds a build time: ${stamp}")
  endif()
endforeach()
foreach(folder ${SOURCE_DIR} ${BUILD_DIR})
  file(STRINGS ${dll} found REGEX "${folder}")
  if(found)
    message(FATAL_ERROR "the DLL holds the build folder ${folder}")
  endif()
endforeach()
execute_process(COMMAND ${EMULATOR} ${HOSTSIM} --module ${work}/unpacked/Tunecrier.dll
                        --settings ${work}/unpacked/ROVIriv.ini
                        --check ${SOURCE_DIR}/tests/package/from_zip.hostsim
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the module from the zip did not play its session")
endif()
