# Builds one include probe and checks the outcome: EXPECT=FAIL means the header
# must not resolve for that library (and nothing else may be what failed).
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "FAIL")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${HEADER} is reachable from ${TARGET}, against the layers")
  endif()
  string(REPLACE "." "\\." pattern "${HEADER}")
  if(NOT out MATCHES "${pattern}: No such file")
    message(FATAL_ERROR "${TARGET} failed, but not for the missing header:\n${out}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "${HEADER} should be reachable from ${TARGET}:\n${out}")
endif()
