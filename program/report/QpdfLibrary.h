#pragma once
// The functions of qpdf's job interface that lay the header and footer pages under or over
// the report's printed pages without decoding their pictures (report/PdfStamp.h), and those
// of its object interface that put the report's JPEG pictures into the printed pages as
// their files are (report/PdfPictures.h). qpdf writes its files into memory only: it does
// not tell every failed write of a file of its own (a full disk gives a cut file and
// success), so the program writes the bytes itself (WriteFileAtomically). The
// program opens libqpdf when it first stamps a PDF (base/RuntimeLibrary.h), not at its
// start: it links only the headers.
#include <qpdf/qpdf-c.h>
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
  decltype(&qpdflogger_set_save) LoggerSetSave = nullptr;
  decltype(&qpdf_init) Init = nullptr;
  decltype(&qpdf_cleanup) Cleanup = nullptr;
  decltype(&qpdf_silence_errors) SilenceErrors = nullptr;
  decltype(&qpdf_set_suppress_warnings) SuppressWarnings = nullptr;
  decltype(&qpdf_get_error) GetError = nullptr;
  decltype(&qpdf_get_error_full_text) ErrorText = nullptr;
  decltype(&qpdf_read) Read = nullptr;
  decltype(&qpdf_init_write_memory) InitWriteMemory = nullptr;
  decltype(&qpdf_get_buffer_length) BufferLength = nullptr;
  decltype(&qpdf_get_buffer) Buffer = nullptr;
  decltype(&qpdf_set_stream_data_mode) SetStreamDataMode = nullptr;
  decltype(&qpdf_write) Write = nullptr;
  decltype(&qpdf_get_trailer) GetTrailer = nullptr;
  decltype(&qpdf_get_object_by_id) GetObjectById = nullptr;
  decltype(&qpdf_oh_is_stream) IsStream = nullptr;
  decltype(&qpdf_oh_get_dict) GetDict = nullptr;
  decltype(&qpdf_oh_get_key) GetKey = nullptr;
  decltype(&qpdf_oh_is_name_and_equals) IsNameAndEquals = nullptr;
  decltype(&qpdf_oh_is_integer) IsInteger = nullptr;
  decltype(&qpdf_oh_get_int_value_as_int) GetInt = nullptr;
  decltype(&qpdf_oh_get_stream_data) GetStreamData = nullptr;
  decltype(&qpdf_oh_replace_stream_data) ReplaceStreamData = nullptr;
  decltype(&qpdf_oh_new_name) NewName = nullptr;
  decltype(&qpdf_oh_new_integer) NewInteger = nullptr;
  decltype(&qpdf_oh_new_null) NewNull = nullptr;
  decltype(&qpdf_oh_replace_key) ReplaceKey = nullptr;
  decltype(&qpdf_oh_remove_key) RemoveKey = nullptr;
};

// libqpdf's functions, found once at the first call; null, and error says which library or
// function is missing, when the library cannot be opened or lacks one of them.
const QpdfFunctions* QpdfLibrary(std::string* error = nullptr);
