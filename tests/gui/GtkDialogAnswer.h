#pragma once
// A dialog of GTK's own (by its type's name) answered as a user does, from inside the dialog's
// own loop: once its button of the response given is enabled and the dialog active, the key
// given through the X server (with the button given the focus first where the key is one a
// focused button takes), again every 5 s while the dialog stays; given up after 60 s with the
// dialog ended in the program by the give-up response, so that a dialog that is never
// answered fails the test instead of waiting for ever.
#include <gtk/gtk.h>

#include <string>

#include "RealInput.h"

class GtkDialogAnswer {
public:
  struct Way {
    const char* type;   // the dialog's type name, e.g. "GtkPrintUnixDialog"
    int response;       // the button pressed
    int giveUp;         // the response the dialog ends with after 60 s
    const char* key;    // the key through the X server: "space" or "Return"
    bool focusButton;   // the button takes the focus before the key
    guint lookEveryMs;
  };
  explicit GtkDialogAnswer(const Way& way) : way_(way), source_(g_timeout_add(way.lookEveryMs, &GtkDialogAnswer::Look, this)) {}
  ~GtkDialogAnswer() { g_source_remove(source_); }
  GtkDialogAnswer(const GtkDialogAnswer&) = delete;
  GtkDialogAnswer& operator=(const GtkDialogAnswer&) = delete;
  int Presses() const { return presses_; }
  bool GaveUp() const { return gaveUp_; }
  bool Pressed() const { return presses_ > 0 && !gaveUp_; }

private:
  static gboolean Look(gpointer data) {
    auto* self = static_cast<GtkDialogAnswer*>(data);
    GtkDialog* dialog = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window; window = window->next)
      if (std::string(G_OBJECT_TYPE_NAME(window->data)) == self->way_.type &&
          gtk_widget_get_mapped(GTK_WIDGET(window->data)))
        dialog = GTK_DIALOG(window->data);
    g_list_free(windows);
    if (!dialog || self->gaveUp_) return G_SOURCE_CONTINUE;
    const gint64 now = g_get_monotonic_time();
    if (now - self->start_ > 60 * G_USEC_PER_SEC) {
      self->gaveUp_ = true;
      gtk_dialog_response(dialog, self->way_.giveUp);
      return G_SOURCE_CONTINUE;
    }
    GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, self->way_.response);
    if (!button || !gtk_widget_is_sensitive(button) || now - self->pressed_ < 5 * G_USEC_PER_SEC) return G_SOURCE_CONTINUE;
    if (!gtk_window_is_active(GTK_WINDOW(dialog))) {
      gtk_window_present(GTK_WINDOW(dialog));
      return G_SOURCE_CONTINUE;
    }
    if (self->way_.focusButton && !gtk_widget_has_focus(button)) {
      gtk_widget_grab_focus(button);
      return G_SOURCE_CONTINUE;
    }
    self->pressed_ = now;
    ++self->presses_;
    XdoTool(std::string("key --clearmodifiers ") + self->way_.key);
    return G_SOURCE_CONTINUE;
  }

  Way way_;
  gint64 start_ = g_get_monotonic_time();
  gint64 pressed_ = 0;
  int presses_ = 0;
  bool gaveUp_ = false;
  guint source_;
};
