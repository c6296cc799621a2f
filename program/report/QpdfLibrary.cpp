#include "report/QpdfLibrary.h"

#include "base/RuntimeLibrary.h"

const QpdfFunctions* QpdfLibrary(std::string* error) {
  // The soname of the libqpdf the program was built with (from the build's CMake).
  static RuntimeLibrary library(MONTAK_QPDF_SONAME);
  static const RuntimeFunctions<QpdfFunctions> functions([](QpdfFunctions& f, std::string& why) {
    return library.Find("qpdfjob_init", f.JobInit, &why) && library.Find("qpdfjob_cleanup", f.JobCleanup, &why) &&
           library.Find("qpdfjob_set_logger", f.JobSetLogger, &why) &&
           library.Find("qpdfjob_initialize_from_argv", f.JobInitializeFromArgv, &why) &&
           library.Find("qpdfjob_run", f.JobRun, &why) && library.Find("qpdflogger_create", f.LoggerCreate, &why) &&
           library.Find("qpdflogger_cleanup", f.LoggerCleanup, &why) &&
           library.Find("qpdflogger_set_info", f.LoggerSetInfo, &why) &&
           library.Find("qpdflogger_set_warn", f.LoggerSetWarn, &why) &&
           library.Find("qpdflogger_set_error", f.LoggerSetError, &why);
  });
  return functions.Get(error);
}
