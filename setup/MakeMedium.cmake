# Assembles the installation medium in MEDIUM: the installer with its texts and icons, the
# program with its web view module, its English resources when they are built, and every folder the program reads;
# then its installation list. Run by the target montak_medium:
#   cmake -DMEDIUM=... -DBIN=... -DSOURCE=... -DSETUP=... -DLIST_TOOL=... -DVERSION=... -P MakeMedium.cmake
file(MAKE_DIRECTORY ${MEDIUM})
# The web view module goes beside the program, where the program loads it from.
file(COPY ${BIN}/setup ${BIN}/MONTAK ${BIN}/montak.webview.so DESTINATION ${MEDIUM} USE_SOURCE_PERMISSIONS)
if(EXISTS ${BIN}/montak.en.xrs)
  file(COPY ${BIN}/montak.en.xrs DESTINATION ${MEDIUM})
endif()
file(GLOB texts ${SETUP}/texts/*.txt)
file(COPY ${texts} DESTINATION ${MEDIUM})
file(COPY ${SETUP}/icons DESTINATION ${MEDIUM})
foreach(dir language material section help helpger helphr bmp office)
  file(COPY ${SOURCE}/${dir} DESTINATION ${MEDIUM})
endforeach()
execute_process(COMMAND ${LIST_TOOL} ${MEDIUM} ${VERSION} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The installation list of ${MEDIUM} was not written")
endif()
