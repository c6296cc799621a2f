# The program links no part of the report view's web view: WebKit and wx's web view library
# come with the web view module (montak.webview.so), loaded when the first report view opens,
# and the module is there beside the program with its entry. Neither does it link libcurl,
# poppler nor qpdf: the update check and the report's PDF pages open them when first needed
# (base/RuntimeLibrary.h). Run by CTest:
#   cmake -DPROGRAM=.../MONTAK -DMODULE=.../montak.webview.so -P ProgramLibraries.cmake
foreach(file ${PROGRAM} ${MODULE})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing")
  endif()
endforeach()
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
foreach(part webkit2gtk javascriptcoregtk wx_gtk3u_webview libsoup libcurl libpoppler libqpdf)
  if(libraries MATCHES "${part}")
    message(FATAL_ERROR "${PROGRAM} loads ${part} at its start:\n${libraries}")
  endif()
endforeach()
execute_process(COMMAND ldd ${MODULE} OUTPUT_VARIABLE moduleLibraries)
if(NOT moduleLibraries MATCHES "webkit2gtk" OR NOT moduleLibraries MATCHES "wx_gtk3u_webview")
  message(FATAL_ERROR "${MODULE} does not carry the web view:\n${moduleLibraries}")
endif()
execute_process(COMMAND nm -D --defined-only ${MODULE} OUTPUT_VARIABLE symbols)
if(NOT symbols MATCHES "MontakWebModule")
  message(FATAL_ERROR "${MODULE} exports no MontakWebModule")
endif()
