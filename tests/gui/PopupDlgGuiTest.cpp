// The picture window: the picture at the zoom it opens with, the zoom steps of the context
// menu's commands and of the wheel, the context menu at a click, a file that does not load,
// keys that do not end it, and Close.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ui/CommandIds.h"
#include "ui/PopupDlg.h"
#include "GuiTesting.h"
#include "../ScratchFolder.h"

namespace {

constexpr int kCtlPicture = 1120;

wxSize BitmapSize(PopupDlg& dialog) {
  auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(kCtlPicture));
  if (!picture || !picture->GetBitmap().IsOk()) return wxSize(0, 0);
  return picture->GetBitmap().GetSize();
}

bool SendMenuCommand(PopupDlg& dialog, int command) {
  wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
  event.SetEventObject(&dialog);
  return dialog.GetEventHandler()->ProcessEvent(event);
}

void TurnWheel(PopupDlg& dialog, int rotation) {
  wxMouseEvent event(wxEVT_MOUSEWHEEL);
  event.m_wheelRotation = rotation;
  event.m_wheelDelta = 120;
  event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
  event.SetEventObject(&dialog);
  dialog.GetEventHandler()->ProcessEvent(event);
}

// A key as GTK hands it to the dialog: first as the dialog's char hook, then to the window.
void PressKey(PopupDlg& dialog, int key) {
  for (wxEventType type : {wxEVT_CHAR_HOOK, wxEVT_KEY_DOWN}) {
    wxKeyEvent event(type);
    event.m_keyCode = key;
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
  }
}

// The window's picture once the X server has given it the size wx asked for (a window
// resized while it is shown gets its new size with a round trip to the server). For looking
// at only: the tests check the sizes wx keeps.
void SavePicture(PopupDlg& dialog, const std::string& name) {
  auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
  for (int i = 0; i < 100; ++i) {
    Settle();
    if (gtk_widget_get_allocated_width(widget) == dialog.GetSize().x &&
        gtk_widget_get_allocated_height(widget) == dialog.GetSize().y && i >= 2)
      break;
    wxMilliSleep(10);
  }
  SaveWindowPicture(dialog, name);
}

// Runs the dialog modally; while it runs, `during` looks at it and then ends it. A dialog
// that `during` left open is ended with wxID_OK so that the test does not hang.
int RunModal(PopupDlg& dialog, const std::function<void()>& during) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    during();
    if (dialog.IsModal()) {
      ADD_FAILURE() << "the dialog is still open";
      dialog.EndModal(wxID_OK);
    }
  });
  const int result = dialog.ShowModal();
  EXPECT_TRUE(ran);
  return result;
}

class PopupDlgGui : public ::testing::Test {
protected:
  void SetUp() override {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // 200 × 100: the left half red, the right half blue, a white frame of one pixel.
    wxImage image(200, 100);
    image.SetRGB(wxRect(0, 0, 200, 100), 255, 255, 255);
    image.SetRGB(wxRect(1, 1, 99, 98), 200, 30, 30);
    image.SetRGB(wxRect(100, 1, 99, 98), 30, 30, 200);
    ASSERT_TRUE(image.SaveFile(wxString(path_.string()), wxBITMAP_TYPE_PNG));
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    std::filesystem::remove(broken_);
    Settle();
  }

  const std::filesystem::path path_ = ScratchPath("picture.png");
  const std::filesystem::path broken_ = ScratchPath("broken.png");
};

TEST_F(PopupDlgGui, ShowsThePictureAtItsZoomAndZoomsByCommandAndWheel) {
  PopupDlg dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle().utf8_string(), "MONTAK\xC2\xAE Design");
  dialog.SetImagePath(path_.string());
  dialog.SetZoom(0.5);
  const wxPoint topLeft = dialog.GetPosition();
  const int result = RunModal(dialog, [&] {
    Settle();
    // 200 × 100 at 0.5: 100 × 50; the window 106 × 80 with the picture's top-left at the
    // window's client origin, and at least the picture as its client area.
    EXPECT_EQ(dialog.GetShownSize(), (PixelSize{100, 50}));
    EXPECT_EQ(BitmapSize(dialog), wxSize(100, 50));
    EXPECT_EQ(dialog.FindWindow(kCtlPicture)->GetPosition(), wxPoint(0, 0));
    EXPECT_GE(dialog.GetClientSize().x, 100);
    EXPECT_GE(dialog.GetClientSize().y, 50);
    EXPECT_EQ(dialog.GetSize(), wxSize(106, 80));  // xvfb has no window frames to make room for
    EXPECT_EQ(dialog.GetPosition(), topLeft);
    SavePicture(dialog, "popupdlg-half.png");

    // Enlarge (22781): 0.5 → 1, 200 × 100, the top-left corner stays.
    EXPECT_TRUE(SendMenuCommand(dialog, 22781));
    EXPECT_EQ(dialog.GetZoom(), 1.0);
    EXPECT_EQ(BitmapSize(dialog), wxSize(200, 100));
    Settle();
    EXPECT_EQ(dialog.GetPosition(), topLeft);
    EXPECT_GE(dialog.GetClientSize().x, 200);
    EXPECT_GE(dialog.GetClientSize().y, 100);
    SavePicture(dialog, "popupdlg-one.png");

    EXPECT_EQ(dialog.GetSize(), wxSize(206, 130));

    // A wheel step away from the user: 1 → 2, 400 × 200; toward the user: back to 1; a
    // step of nothing shrinks as well: 0.5.
    TurnWheel(dialog, 120);
    EXPECT_EQ(dialog.GetZoom(), 2.0);
    EXPECT_EQ(BitmapSize(dialog), wxSize(400, 200));
    TurnWheel(dialog, -120);
    EXPECT_EQ(dialog.GetZoom(), 1.0);
    EXPECT_EQ(BitmapSize(dialog), wxSize(200, 100));
    TurnWheel(dialog, 0);
    EXPECT_EQ(dialog.GetZoom(), 0.5);
    EXPECT_EQ(BitmapSize(dialog), wxSize(100, 50));

    // Shrink (22783) twice: 0.25 (50 × 25), then no further.
    EXPECT_TRUE(SendMenuCommand(dialog, 22783));
    EXPECT_TRUE(SendMenuCommand(dialog, 22783));
    EXPECT_EQ(dialog.GetZoom(), 0.25);
    EXPECT_EQ(BitmapSize(dialog), wxSize(50, 25));

    // Close (32861) ends the dialog.
    EXPECT_TRUE(SendMenuCommand(dialog, 32861));
    EXPECT_FALSE(dialog.IsModal());
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
}

// Zoom 8 is the last step up: from 4 the picture is shown at 800 × 400, so one more step is
// taken (zoom ≤ 4, 800 ≤ 1600, 400 ≤ 1200), then none (zoom 8 > 4).
TEST_F(PopupDlgGui, EnlargesUpToEight) {
  PopupDlg dialog(nullptr);
  dialog.SetImagePath(path_.string());
  dialog.SetZoom(4.0);
  RunModal(dialog, [&] {
    EXPECT_EQ(BitmapSize(dialog), wxSize(800, 400));
    TurnWheel(dialog, 120);
    EXPECT_EQ(dialog.GetZoom(), 8.0);
    EXPECT_EQ(BitmapSize(dialog), wxSize(1600, 800));
    TurnWheel(dialog, 120);
    EXPECT_EQ(dialog.GetZoom(), 8.0);
    EXPECT_EQ(BitmapSize(dialog), wxSize(1600, 800));
    dialog.Close();  // the window's close button
  });
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
}

TEST_F(PopupDlgGui, ClickAndContextMenuOpenTheZoomMenu) {
  PopupDlg dialog(nullptr);
  dialog.SetImagePath(path_.string());
  std::vector<std::vector<std::string>> shown;  // the labels of each menu shown
  std::vector<std::vector<int>> ids;
  dialog.PopupContextMenu = [&](wxMenu& menu, const wxPoint&) {
    std::vector<std::string> labels;
    std::vector<int> itemIds;
    for (wxMenuItem* item : menu.GetMenuItems()) {
      labels.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText().utf8_string());
      itemIds.push_back(item->IsSeparator() ? 0 : CommandOfWxId(item->GetId()));
    }
    shown.push_back(labels);
    ids.push_back(itemIds);
  };
  RunModal(dialog, [&] {
    wxWindow* picture = dialog.FindWindow(kCtlPicture);
    ASSERT_NE(picture, nullptr);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = 10;
    click.m_y = 10;
    click.SetEventObject(picture);
    picture->GetEventHandler()->ProcessEvent(click);
    wxContextMenuEvent context(wxEVT_CONTEXT_MENU, picture->GetId(), dialog.ClientToScreen(wxPoint(20, 20)));
    context.SetEventObject(picture);
    picture->GetEventHandler()->ProcessEvent(context);
    SendMenuCommand(dialog, 32861);
  });
  const std::vector<std::string> labels{"Vergr\xC3\xB6\xC3\x9F" "ern", "Verkleinern", "-",
                                        "Schlie\xC3\x9F" "en"};
  ASSERT_EQ(shown.size(), 2u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "left click" : "context menu");
    EXPECT_EQ(shown[i], labels);
    EXPECT_EQ(ids[i], (std::vector<int>{22781, 22783, 0, 32861}));
  }
}

// Enter does not end the dialog (the keys pass on to the window); Escape closes it.
TEST_F(PopupDlgGui, KeysDoNotEndTheDialog) {
  PopupDlg dialog(nullptr);
  dialog.SetImagePath(path_.string());
  RunModal(dialog, [&] {
    for (int key : {WXK_RETURN, WXK_NUMPAD_ENTER}) {
      SCOPED_TRACE(key);
      PressKey(dialog, key);
      Settle();
      EXPECT_TRUE(dialog.IsModal());
    }
    SendMenuCommand(dialog, 32861);
  });
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
  PopupDlg escaped(nullptr);
  escaped.SetImagePath(path_.string());
  escaped.SetReturnCode(0);
  RunModal(escaped, [&] {
    PressKey(escaped, WXK_ESCAPE);
    Settle();
    EXPECT_FALSE(escaped.IsModal());
    if (escaped.IsModal()) escaped.EndModal(wxID_OK);
  });
  EXPECT_EQ(escaped.GetReturnCode(), wxID_CANCEL);
}

// A file that does not load changes nothing: opened with one, the dialog keeps its first
// size and has no picture; a picture that stops loading keeps its last picture and size.
TEST_F(PopupDlgGui, FileThatDoesNotLoadChangesNothing) {
  {
    std::ofstream out(broken_, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n not a picture";
  }
  PopupDlg empty(nullptr);
  const wxSize templateSize = empty.GetSize();
  ASSERT_GT(templateSize.x, 0);
  RunModal(empty, [&] {
    EXPECT_EQ(BitmapSize(empty), wxSize(0, 0));
    EXPECT_EQ(empty.GetSize(), templateSize);
    SendMenuCommand(empty, 22781);  // nothing to enlarge: no harm
    EXPECT_EQ(empty.GetSize(), templateSize);
    SavePicture(empty, "popupdlg-empty.png");
    SendMenuCommand(empty, 32861);
  });

  PopupDlg broken(nullptr);
  broken.SetImagePath(broken_.string());
  RunModal(broken, [&] {
    EXPECT_EQ(BitmapSize(broken), wxSize(0, 0));
    EXPECT_EQ(broken.GetSize(), templateSize);
    SendMenuCommand(broken, 32861);
  });

  PopupDlg changing(nullptr);
  changing.SetImagePath(path_.string());
  RunModal(changing, [&] {
    EXPECT_EQ(BitmapSize(changing), wxSize(200, 100));
    const wxSize size = changing.GetSize();
    std::filesystem::copy_file(broken_, path_, std::filesystem::copy_options::overwrite_existing);
    SendMenuCommand(changing, 22781);
    EXPECT_EQ(BitmapSize(changing), wxSize(200, 100));
    EXPECT_EQ(changing.GetShownSize(), (PixelSize{200, 100}));
    EXPECT_EQ(changing.GetSize(), size);
    SendMenuCommand(changing, 32861);
  });
}

// The pictures of the program are JPEG, BMP and PNG files; a path is UTF-8.
TEST_F(PopupDlgGui, ReadsJpegBmpAndPngUnderAnyName) {
  struct Row {
    const char* name;
    const char* file;
    wxBitmapType type;
  };
  const Row rows[] = {
      {"JPEG", "photo.jpg", wxBITMAP_TYPE_JPEG},
      {"BMP", "detail.bmp", wxBITMAP_TYPE_BMP},
      {"PNG under a German name", "Bild \xC3\xBC" "ber Fuge.png", wxBITMAP_TYPE_PNG},
  };
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString(path_.string()), wxBITMAP_TYPE_PNG));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::filesystem::path file = ScratchPath(row.file);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(file.string()), row.type));
    PopupDlg dialog(nullptr);
    dialog.SetImagePath(file.string());
    RunModal(dialog, [&] {
      EXPECT_EQ(BitmapSize(dialog), wxSize(200, 100));
      SendMenuCommand(dialog, 32861);
    });
    std::filesystem::remove(file);
  }
}

// A caller's test can stand in for the modal run with a modal dialog hook: the picture is
// already shown then, and the result is wxID_CANCEL whatever the hook answers.
TEST_F(PopupDlgGui, ModalHookSeesThePictureAndTheResultIsCancel) {
  class Hook : public wxModalDialogHook {
  public:
    PixelSize seen;
  protected:
    int Enter(wxDialog* dialog) override {
      if (auto* popup = dynamic_cast<PopupDlg*>(dialog)) seen = popup->GetShownSize();
      return wxID_OK;
    }
    void Exit(wxDialog*) override {}
  } hook;
  hook.Register();
  PopupDlg dialog(nullptr);
  dialog.SetImagePath(path_.string());
  dialog.SetZoom(0.5);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  hook.Unregister();
  EXPECT_EQ(hook.seen, (PixelSize{100, 50}));
}

// The readers of PNG and JPEG are there once however many windows opened.
TEST_F(PopupDlgGui, ImageReadersAddedOnce) {
  for (int i = 0; i < 2; ++i) {
    PopupDlg dialog(nullptr);
    dialog.SetImagePath(path_.string());
    RunModal(dialog, [&] { SendMenuCommand(dialog, 32861); });
  }
  int png = 0, jpeg = 0;
  for (wxObject* object : wxImage::GetHandlers()) {
    auto* handler = static_cast<wxImageHandler*>(object);
    png += handler->GetType() == wxBITMAP_TYPE_PNG;
    jpeg += handler->GetType() == wxBITMAP_TYPE_JPEG;
  }
  EXPECT_EQ(png, 1);
  EXPECT_EQ(jpeg, 1);
}

}  // namespace
