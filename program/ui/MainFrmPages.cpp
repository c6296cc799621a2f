// The frame's shear-reinforcement page and user-text page.
#include "input/LoadPage.h"
#include "input/TextPage.h"
#include "ui/MainFrm.h"

void CMainFrame::CreateShearAndTextPages() {
  m_pLoadPage = std::make_unique<LoadPage>(&m_inputSheet);
  m_pTextPage = std::make_unique<TextPage>(&m_textSheet);
  m_textSheet.AddPage(m_pTextPage.get());
  // The text sheet takes the input sheet's place while it is open.
  ShowTextPage = [this](DrawObj* text) {
    if (!GetActiveDoc()) return;
    static_cast<TextPage&>(*m_pTextPage).SetText(text);
    HideInputSheet();
    m_textSheet.Create();
  };
}
