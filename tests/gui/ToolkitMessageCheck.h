#pragma once
// A GTK warning or critical message ("Gtk-WARNING **", "Gtk-CRITICAL **") printed while a GUI
// test runs fails that test: GTK's message domains get a handler of the test program's own,
// which prints the message as GLib would and adds a failure to the running test (outside a
// test the failure counts for the whole run). The handler is called where the message is
// raised, so the failure names the test that caused it.
#include <glib.h>
#include <gtest/gtest.h>

#include <array>

class ToolkitMessageCheck {
public:
  ToolkitMessageCheck() {
    for (std::size_t i = 0; i < kDomains.size(); ++i)
      handlers_[i] = g_log_set_handler(kDomains[i], kLevels, &ToolkitMessageCheck::Fail, nullptr);
  }
  ~ToolkitMessageCheck() {
    for (std::size_t i = 0; i < kDomains.size(); ++i) g_log_remove_handler(kDomains[i], handlers_[i]);
  }
  ToolkitMessageCheck(const ToolkitMessageCheck&) = delete;
  ToolkitMessageCheck& operator=(const ToolkitMessageCheck&) = delete;

private:
  // The toolkit's own domains, and GObject's, which reports a wrong cast of a GTK widget.
  static constexpr std::array<const char*, 3> kDomains{"Gtk", "Gdk", "GLib-GObject"};
  static constexpr GLogLevelFlags kLevels =
      static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL);

  static void Fail(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    g_log_default_handler(domain, level, message, nullptr);
    ADD_FAILURE() << domain << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ") << message;
  }

  std::array<guint, kDomains.size()> handlers_{};
};
