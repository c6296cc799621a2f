#pragma once
// A GTK warning or critical message ("Gtk-WARNING **", "Gtk-CRITICAL **") printed while a GUI
// test runs fails that test. The test program's own log writer sees every GLib message (GTK
// sends some through GLib's handlers, some straight to the writer) before GLib's default
// writer prints it; it is called where the message is raised, so the failure names the test
// that caused it (outside a test the failure counts for the whole run). GLib takes one writer
// for the life of the process, set before anything logs: InstallToolkitMessageCheck comes
// first in main (wx sets none unless told to control GTK's diagnostics, which we never do).
#include <glib.h>
#include <gtest/gtest.h>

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

}  // namespace toolkit_message_check

inline void InstallToolkitMessageCheck() { g_log_set_writer_func(&toolkit_message_check::Write, nullptr, nullptr); }
