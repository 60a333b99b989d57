# The language catalogues are written by tools/make-languages.py: a fresh copy
# written from the table and core/Textos.h must match the committed files byte
# for byte, so an edited table or header that was not regenerated is caught.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/make-languages.py --out ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-languages.py failed (${rc}): ${out}${err}")
endif()
foreach(lang EN ES FR DE PT IT)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${lang}.xml ${SOURCE}/assets/text/${lang}.xml
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/text/${lang}.xml differs from what tools/make-languages.py writes: run it and commit")
  endif()
endforeach()
