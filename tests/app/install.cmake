# `cmake --install` puts the program, its texts, note samples, desktop entry and
# icon under the prefix, and the installed program runs from there alone.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
foreach(file bin/cantrelo share/applications/cantrelo.desktop share/icons/hicolor/scalable/apps/cantrelo.svg
             share/cantrelo/text/EN.xml share/cantrelo/text/ES.xml share/cantrelo/text/APP_Intervalos_Coleccion.xml
             share/cantrelo/desktop/cantrelo.svg share/cantrelo/notes/60.wav share/cantrelo/images/ClaveSol.png)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${WORK}/prefix/share/applications/cantrelo.desktop entry)
foreach(line "Exec=cantrelo" "Icon=cantrelo" "Type=Application" "Name=cantrelo")
  if(NOT entry MATCHES "\n${line}\n")
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(WRITE ${WORK}/script.cnt "expect text */Texto-Lema \"Ear training for musical intervals\"\nexpect no-errors\n")
execute_process(COMMAND ${WORK}/prefix/bin/cantrelo --headless --data-dir ${WORK}/data --script ${WORK}/script.cnt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${rc}): ${out}${err}")
endif()
