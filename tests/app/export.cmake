# --export-history: a data directory without a history is told, and neither the file
# nor a history is made; a damaged history is reported with exit 1 and left exactly
# where and as it was. tests/app/export-targets.sh covers where the file goes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty ${WORK}/damaged)

execute_process(COMMAND ${BIN} --data-dir ${WORK}/empty --export-history ${WORK}/empty.csv
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "no exam history in ${WORK}/empty")
  message(FATAL_ERROR "export of an empty data directory exited ${rc}: ${err}")
endif()
if(EXISTS ${WORK}/empty.csv OR EXISTS ${WORK}/empty/cantrelo-historial.db)
  message(FATAL_ERROR "the export of an empty data directory made a file")
endif()

file(WRITE ${WORK}/damaged/cantrelo-historial.db "not a database at all, not even close to one")
file(SHA256 ${WORK}/damaged/cantrelo-historial.db before)
execute_process(COMMAND ${BIN} --data-dir ${WORK}/damaged --export-history ${WORK}/damaged.csv
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot export the exam history")
  message(FATAL_ERROR "export of a damaged history exited ${rc}: ${err}")
endif()
file(SHA256 ${WORK}/damaged/cantrelo-historial.db after)
file(GLOB aside ${WORK}/damaged/*.damaged-*)
if(NOT before STREQUAL after OR aside OR EXISTS ${WORK}/damaged.csv)
  message(FATAL_ERROR "the export changed the damaged history or wrote a file")
endif()
