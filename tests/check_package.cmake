# With REBUILD: builds the module a second time, from a copy of the source
# in another folder into another build folder, a moment later, packs both
# builds and checks that the zips are the same bytes. Without: packs the
# build, checks that the DLL, stripped in the zip and unstripped in the
# build, holds no build time and no build folder, unpacks the zip, checks
# what it holds and plays a session in hostsim with the DLL and the
# sample settings file from the zip.
set(name Tunecrier-${VERSION}-${PLATFORM}.zip)
# Every pack with the one date: where it comes from is the scripts' test's.
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/source-date.sh OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
function(pack build zip_file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                          bash ${SOURCE_DIR}/scripts/pack-zip.sh ${build} ${zip_file}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/pack-zip.sh failed:\n${out}")
  endif()
endfunction()

if(REBUILD)
  set(work ${BUILD_DIR}/package-rebuild-test)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/source)
  # The second build: the source's own files, without its builds, elsewhere.
  execute_process(COMMAND tar -C ${SOURCE_DIR} --exclude=./build --exclude=./dist --exclude=./.git -cf ${work}/source.tar .
                  RESULT_VARIABLE rc)
  execute_process(COMMAND tar -C ${work}/source -xf ${work}/source.tar RESULT_VARIABLE rc2)
  if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
    message(FATAL_ERROR "cannot copy the source to ${work}/source")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${PLATFORM} WORKING_DIRECTORY ${work}/source
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build --preset ${PLATFORM} --target Tunecrier
                    WORKING_DIRECTORY ${work}/source RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the second build, in ${work}/source, failed:\n${out}")
  endif()
  pack(${BUILD_DIR} ${work}/first/${name})
  pack(${work}/source/build/${PLATFORM} ${work}/second/${name})
  file(SHA256 ${work}/first/${name} one)
  file(SHA256 ${work}/second/${name} two)
  if(NOT one STREQUAL two)
    message(FATAL_ERROR "two builds of one source, in two folders, gave different zips: ${one} and ${two}")
  endif()
  message(STATUS "two builds in two folders packed the same zip: ${one}")
  return()
endif()

set(work ${BUILD_DIR}/package-test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/unpacked)
set(zip ${work}/${name})
pack(${BUILD_DIR} ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${work}/unpacked RESULT_VARIABLE rc)
file(GLOB held RELATIVE ${work}/unpacked ${work}/unpacked/*)
list(SORT held)
if(NOT held STREQUAL "README.txt;ROVIriv.ini;Tunecrier.dll")
  message(FATAL_ERROR "the zip holds [${held}], want README.txt, ROVIriv.ini, Tunecrier.dll")
endif()
# Every text file with Windows' line ends, for every Notepad.
execute_process(COMMAND bash ${SOURCE_DIR}/tests/package/line-ends.sh ${work}/unpacked/README.txt
                        ${work}/unpacked/ROVIriv.ini
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a text file of the zip has a line without CR LF")
endif()

# No build time: every time stamp of the PE file (its header, its export
# and resource directories) is 0. No build folder: neither the source
# folder nor the build folder appears in the DLL's bytes, its line tables
# included.
foreach(dll ${work}/unpacked/Tunecrier.dll ${BUILD_DIR}/Tunecrier.dll)
  execute_process(COMMAND ${OBJDUMP} -p ${dll} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
  string(REGEX MATCHALL "Time/Date[^\n]*|Time: [0-9a-fA-F]+" stamps "${headers}")
  if(NOT rc EQUAL 0 OR NOT stamps)
    message(FATAL_ERROR "cannot read the headers of ${dll}")
  endif()
  foreach(stamp IN LISTS stamps)
    if(NOT stamp MATCHES "(1970|stamp[ \t]+0$|Time: 0+$)")
      message(FATAL_ERROR "${dll} holds a build time: ${stamp}")
    endif()
  endforeach()
  foreach(folder ${SOURCE_DIR} ${BUILD_DIR})
    file(STRINGS ${dll} found REGEX "${folder}")
    if(found)
      message(FATAL_ERROR "${dll} holds the build folder ${folder}")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND ${EMULATOR} ${HOSTSIM} --module ${work}/unpacked/Tunecrier.dll
                        --settings ${work}/unpacked/ROVIriv.ini
                        --check ${SOURCE_DIR}/tests/package/from_zip.hostsim
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the module from the zip did not play its session")
endif()
