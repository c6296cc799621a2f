#include "ui/FileDialog.h"

#include <gtk/gtk.h>

namespace {

// GTK names the chooser's timer after its callback ("[gtk+] location_changed_timeout_cb").
constexpr const char* kNameTimerSuffix = "location_changed_timeout_cb";

void FindChooser(GtkWidget* widget, gpointer found) {
  auto** chooser = static_cast<GtkWidget**>(found);
  if (*chooser) return;
  if (GTK_IS_FILE_CHOOSER_WIDGET(widget)) {
    *chooser = widget;
    return;
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), FindChooser, found);
}

// Runs in place of the chooser's answer until the chooser, when freed, removes the timer.
gboolean NothingToAnswer(gpointer) { return G_SOURCE_CONTINUE; }

}  // namespace

GtkWidget* FileChooserOf(const wxFileDialog& dialog) {
  GtkWidget* chooser = nullptr;
  if (GtkWidget* window = dialog.GetHandle()) FindChooser(window, &chooser);
  return chooser;
}

CFileDialog::~CFileDialog() {
  GtkWidget* chooser = FileChooserOf(*this);
  if (!chooser) return;
  // The chooser's name timer is the timeout that carries the chooser as its data; with its
  // callback replaced it carries none and is found no more.
  while (GSource* timer = g_main_context_find_source_by_funcs_user_data(nullptr, &g_timeout_funcs, chooser)) {
    const char* name = g_source_get_name(timer);
    if (!name || !g_str_has_suffix(name, kNameTimerSuffix)) break;
    g_source_set_callback(timer, NothingToAnswer, nullptr, nullptr);
  }
}
