#pragma once
// A GTK widget as it draws itself, written as a PNG into the build's pictures folder
// (MONTAK_PICTURE_FOLDER). The X screen under xvfb does not always show a window created
// after another one, so the screen is not read.
#include <cairo.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <string>

inline void WriteWidgetPicture(GtkWidget* widget, const std::string& name) {
  // A widget whose new size GTK has not laid out yet (its frame clock has not ticked since)
  // is laid out now, at the place and size it has: GTK draws only a laid-out widget.
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  gtk_widget_get_preferred_size(widget, nullptr, nullptr);
  gtk_widget_size_allocate(widget, &allocation);
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  ASSERT_GT(width, 1);
  ASSERT_GT(height, 1);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* context = cairo_create(surface);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_paint(context);
  gtk_widget_draw(widget, context);
  cairo_destroy(context);
  std::filesystem::create_directories(MONTAK_PICTURE_FOLDER);
  const std::string path = std::string(MONTAK_PICTURE_FOLDER) + "/" + name;
  EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
}
