#pragma once
// A GTK warning or critical message ("Gtk-WARNING **", "Gtk-CRITICAL **") printed while a GUI
// test runs fails that test. The test program's own log writer sees every GLib message (GTK
// sends some through GLib's handlers, some straight to the writer) before GLib's default
// writer prints it; it is called where the message is raised, so the failure names the test
// that caused it (outside a test the failure counts for the whole run). GLib takes one writer
// for the life of the process, set before anything logs: InstallToolkitMessageCheck comes
// first in main (wx sets none unless told to control GTK's diagnostics, which we never do).
//
// pixman (the region library under cairo and GDK) reports a bad rectangle straight to the C
// library's standard error ("*** BUG ***", "In pixman_region32_init_rect: Invalid rectangle
// passed"), as the report of a fault in its caller. Standard error therefore goes through a
// stream of the check's own, which passes every byte on unchanged and fails the running test
// at the line that names a pixman function, where the report is written.
//
// A failed check of wxWidgets itself (its wxASSERT and wxCHECK: an index past a vector's end,
// a window deleted with a handler still pushed) fails the running test too, naming the check
// and where it failed. wx's own handler would open GTK's assertion dialog and wait for an
// answer that nobody gives on the test's display.
#include <glib.h>
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace toolkit_message_check {

// The toolkit's own domains, and GObject's, which reports a wrong cast of a GTK widget.
inline bool Watched(const char* domain) {
  for (const char* watched : {"Gtk", "Gdk", "GLib-GObject"})
    if (domain && std::strcmp(domain, watched) == 0) return true;
  return false;
}

inline GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  const GLogWriterOutput written = g_log_writer_default(level, fields, count, data);
  if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) {
    const char* domain = nullptr;
    std::string message;
    for (gsize i = 0; i < count; ++i) {
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = static_cast<const char*>(fields[i].value);
      if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0)
        message = static_cast<const char*>(fields[i].value);
    }
    if (Watched(domain))
      ADD_FAILURE() << domain << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ") << message;
  }
  return written;
}

// The line of a pixman report that names where it was raised ("In pixman_…: what").
inline bool IsPixmanReport(const std::string& line) { return line.rfind("In pixman_", 0) == 0; }

// Standard error's writer: on to the stream it replaced, each whole line looked at.
inline ssize_t WriteStandardError(void* replaced, const char* buffer, size_t size) {
  static std::string line;
  for (size_t i = 0; i < size; ++i) {
    if (buffer[i] != '\n') {
      line += buffer[i];
      continue;
    }
    if (IsPixmanReport(line)) ADD_FAILURE() << "pixman: " << line.substr(3);
    line.clear();
  }
  FILE* stream = static_cast<FILE*>(replaced);
  const size_t written = std::fwrite(buffer, 1, size, stream);
  std::fflush(stream);
  return static_cast<ssize_t>(written);
}

inline void WatchStandardError() {
  cookie_io_functions_t io{};
  io.write = &WriteStandardError;
  if (FILE* watched = fopencookie(stderr, "w", io)) {
    // Unbuffered: a report reaches the check while its test still runs.
    std::setvbuf(watched, nullptr, _IONBF, 0);
    stderr = watched;
  }
}

inline void FailToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                                 const wxString& message) {
  const std::string where = file.utf8_string();
  ADD_FAILURE_AT(where.c_str(), line) << "wx assertion \"" << condition.utf8_string() << "\" failed in "
                                      << function.utf8_string() << "(): " << message.utf8_string();
}

}  // namespace toolkit_message_check

inline void InstallToolkitMessageCheck() {
  g_log_set_writer_func(&toolkit_message_check::Write, nullptr, nullptr);
  toolkit_message_check::WatchStandardError();
  wxSetAssertHandler(&toolkit_message_check::FailToolkitAssertion);
}
