#pragma once
// The functions of qpdf's job interface that lay the header and footer pages under or over
// the report's printed pages without decoding their pictures (report/PdfStamp.h). The
// program opens libqpdf when it first stamps a PDF (base/RuntimeLibrary.h), not at its
// start: it links only the headers.
#include <qpdf/qpdfjob-c.h>
#include <qpdf/qpdflogger-c.h>

#include <string>

struct QpdfFunctions {
  decltype(&qpdfjob_init) JobInit = nullptr;
  decltype(&qpdfjob_cleanup) JobCleanup = nullptr;
  decltype(&qpdfjob_set_logger) JobSetLogger = nullptr;
  decltype(&qpdfjob_initialize_from_argv) JobInitializeFromArgv = nullptr;
  decltype(&qpdfjob_run) JobRun = nullptr;
  decltype(&qpdflogger_create) LoggerCreate = nullptr;
  decltype(&qpdflogger_cleanup) LoggerCleanup = nullptr;
  decltype(&qpdflogger_set_info) LoggerSetInfo = nullptr;
  decltype(&qpdflogger_set_warn) LoggerSetWarn = nullptr;
  decltype(&qpdflogger_set_error) LoggerSetError = nullptr;
};

// libqpdf's functions, found once at the first call; null, and error says which library or
// function is missing, when the library cannot be opened or lacks one of them.
const QpdfFunctions* QpdfLibrary(std::string* error = nullptr);
