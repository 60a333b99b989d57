# `cmake --install` puts the program, its texts, note samples, desktop entry, icons
# (SVG and PNG at 48, 64, 128 and 256 px), AppStream metainfo, licence and notices
# under the prefix, keeps no second copy of the desktop entry or icon in share/cantrelo,
# and the installed program runs from there alone.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
foreach(file bin/cantrelo share/applications/cantrelo.desktop share/icons/hicolor/scalable/apps/cantrelo.svg
             share/metainfo/com.quillory.cantrelo.metainfo.xml share/doc/cantrelo/LICENSE share/doc/cantrelo/NOTICES
             share/cantrelo/text/EN.xml share/cantrelo/text/ES.xml share/cantrelo/text/APP_Intervalos_Coleccion.xml
             share/cantrelo/notes/piano/60.flac share/cantrelo/notes/organ/96.flac share/cantrelo/images/ClaveSol.png)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE copies RELATIVE ${WORK}/prefix/share/cantrelo ${WORK}/prefix/share/cantrelo/*.desktop
     ${WORK}/prefix/share/cantrelo/*.svg)
if(copies)
  message(FATAL_ERROR "a second copy under share/cantrelo: ${copies}")
endif()
# A PNG's width and height are the two big-endian words after its signature and IHDR header.
foreach(size 48 64 128 256)
  set(icon ${WORK}/prefix/share/icons/hicolor/${size}x${size}/apps/cantrelo.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: the ${size} px icon")
  endif()
  file(READ ${icon} dimensions OFFSET 16 LIMIT 8 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" side "${side}")
  string(LENGTH "${side}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT dimensions STREQUAL "${zeros}${side}${zeros}${side}")
    message(FATAL_ERROR "the ${size} px icon is not ${size} x ${size}: ${dimensions}")
  endif()
endforeach()
file(READ ${WORK}/prefix/share/doc/cantrelo/LICENSE licence)
file(READ ${WORK}/prefix/share/doc/cantrelo/NOTICES notices)
if(NOT licence MATCHES "^MIT License" OR NOT notices MATCHES "Frank Wen" OR NOT notices MATCHES "Bitstream")
  message(FATAL_ERROR "the licence or the notices are not the project's")
endif()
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
