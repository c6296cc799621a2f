/*
 * Opens libqpdf at run time and looks up the C functions the report's PDF work calls, storing them
 * in one QpdfFunctions table per process. The library handle and the table are function-local
 * statics, so the language initialises each one only once, even when threads call concurrently.
 * Later calls reuse that outcome, success or failure, and never retry. The library is declared
 * before the table because the table's lookup lambda uses it. QpdfLibrary.h declares each field,
 * so adding a function needs a field there and a Find here.
 */
#include "report/QpdfLibrary.h"

#include "base/RuntimeLibrary.h"

const QpdfFunctions* QpdfLibrary(std::string* error) {
  // The soname of the libqpdf the program was built with (from the build's CMake).
  static RuntimeLibrary library(MONTAK_QPDF_SONAME);
  // The lambda fills f and puts the reason for a failure into why. Its boolean result tells
  // whether every lookup succeeded.
  static const RuntimeFunctions<QpdfFunctions> functions([](QpdfFunctions& f, std::string& why) {
    // The chain of && stops at the first Find that fails. Every later pointer stays null, and why
    // describes only that first missing function.
    return library.Find("qpdfjob_init", f.JobInit, &why) && library.Find("qpdfjob_cleanup", f.JobCleanup, &why) &&
           library.Find("qpdfjob_set_logger", f.JobSetLogger, &why) &&
           library.Find("qpdfjob_initialize_from_argv", f.JobInitializeFromArgv, &why) &&
           library.Find("qpdfjob_run", f.JobRun, &why) && library.Find("qpdflogger_create", f.LoggerCreate, &why) &&
           library.Find("qpdflogger_cleanup", f.LoggerCleanup, &why) &&
           library.Find("qpdflogger_set_info", f.LoggerSetInfo, &why) &&
           library.Find("qpdflogger_set_warn", f.LoggerSetWarn, &why) &&
           library.Find("qpdflogger_set_error", f.LoggerSetError, &why) &&
           library.Find("qpdflogger_set_save", f.LoggerSetSave, &why) && library.Find("qpdf_init", f.Init, &why) &&
           library.Find("qpdf_cleanup", f.Cleanup, &why) &&
           library.Find("qpdf_silence_errors", f.SilenceErrors, &why) &&
           library.Find("qpdf_set_suppress_warnings", f.SuppressWarnings, &why) &&
           library.Find("qpdf_get_error", f.GetError, &why) &&
           library.Find("qpdf_get_error_full_text", f.ErrorText, &why) && library.Find("qpdf_read", f.Read, &why) &&
           library.Find("qpdf_init_write_memory", f.InitWriteMemory, &why) &&
           library.Find("qpdf_get_buffer_length", f.BufferLength, &why) &&
           library.Find("qpdf_get_buffer", f.Buffer, &why) &&
           library.Find("qpdf_set_stream_data_mode", f.SetStreamDataMode, &why) &&
           library.Find("qpdf_write", f.Write, &why) && library.Find("qpdf_get_trailer", f.GetTrailer, &why) &&
           library.Find("qpdf_get_object_by_id", f.GetObjectById, &why) &&
           library.Find("qpdf_oh_is_stream", f.IsStream, &why) && library.Find("qpdf_oh_get_dict", f.GetDict, &why) &&
           library.Find("qpdf_oh_get_key", f.GetKey, &why) &&
           library.Find("qpdf_oh_is_name_and_equals", f.IsNameAndEquals, &why) &&
           library.Find("qpdf_oh_is_integer", f.IsInteger, &why) &&
           library.Find("qpdf_oh_get_int_value_as_int", f.GetInt, &why) &&
           library.Find("qpdf_oh_get_stream_data", f.GetStreamData, &why) &&
           library.Find("qpdf_oh_replace_stream_data", f.ReplaceStreamData, &why) &&
           library.Find("qpdf_oh_new_name", f.NewName, &why) &&
           library.Find("qpdf_oh_new_integer", f.NewInteger, &why) &&
           library.Find("qpdf_oh_new_null", f.NewNull, &why) &&
           library.Find("qpdf_oh_replace_key", f.ReplaceKey, &why) &&
           library.Find("qpdf_oh_remove_key", f.RemoveKey, &why);
  });
  // error may be null, which is its default in the declaration.
  return functions.Get(error);
}
