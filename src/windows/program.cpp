#include "windows/program.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPushButton>

#include "captions/caption_texts.h"
#include "windows/caption_procedures.h"
#include "windows/fable_navigation.h"
#include "windows/fatal_error.h"
#include "windows/key_preview.h"
#include "windows/platform.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/title_window.h"
#include "windows/word_lookup.h"

// The pictures are linked in from a static library, whose resource initialiser the
// linker would drop unless something calls it; this must sit outside any namespace.
static void LoadAssets() { Q_INIT_RESOURCE(assets); }

namespace quorvix {

Program::Program(DataFolders folders) : fableText_(folders), search_(folders) {}

Program::~Program() = default;

void Program::Start() {
  LoadAssets();
  // The windows are hidden and shown again; only the program's own commands end it.
  QApplication::setQuitOnLastWindowClosed(false);
  // The program's icon, which the reader window carries as its own.
  QApplication::setWindowIcon(ProgramIcon());
  reader_ = std::make_unique<ReaderWindow>();
  reader_->KeepSettingsIn(KeptSettingsFile());
  navigation_ = std::make_unique<FableNavigation>(*reader_, shared_, vars_, fableText_);
  lookup_ = std::make_unique<WordLookup>(*reader_, vars_, search_);
  captions_ = std::make_unique<CaptionTexts>([this]() -> TitleWindow& { return Title(); }, *reader_, shared_);
  navigation_->applyCaptions = [this] { ApplyCaptions(); };
  navigation_->showTitle = [this] { Title().setVisible(true); };
  WireReaderWindow();
  RunHandler([this] { navigation_->LoadReader(); });
}

TitleWindow& Program::Title() {
  if (!title_) {
    title_ = std::make_unique<TitleWindow>();
    WireTitleWindow();
    LoadTitle();
  }
  return *title_;
}

void Program::ApplyCaptions() {
  if (shared_.Language == Language::English)
    captions_->SetEnglishCaptions();
  else
    captions_->SetLatinCaptions();
}

void Program::LoadTitle() {
  shared_.Language = Language::Latin;
  title_->SetNotice("");
  title_->SetNotice(NoticeText());
}

void Program::ShowReader() {
  Title().setVisible(false);
  reader_->setVisible(true);
}

void Program::ReturnToTitle() {
  reader_->setVisible(false);
  Title().setVisible(true);
}

void Program::QuitButton_Click() { EndProgram(0); }

void Program::ShowHelp() { MessageBox(reader_.get(), HelpText(shared_.Language), ""); }

void Program::ShowCompendia() {
  reader_->ShowCompendia(CaptionsFor(shared_.Language).compendiaTitle, CompendiaText(shared_.Language), true);
}

void Program::WireReaderWindow() {
  ReaderWindow& w = *reader_;
  FableNavigation& nav = *navigation_;
  WordLookup& lookup = *lookup_;
  w.queryUnloadHandler = [] { EndProgram(0); };
  QObject::connect(w.NoteButton, &QPushButton::clicked, &w, Guarded([&nav] { nav.ToggleNotes(); }));
  QObject::connect(w.ForButton, &QPushButton::clicked, &w, Guarded([&nav] { nav.NextFable(); }));
  QObject::connect(w.RevButton, &QPushButton::clicked, &w, Guarded([&nav] { nav.PreviousFable(); }));
  w.LatinTextBox->keyPressHandler = [&lookup](int& keyAscii) {
    RunHandler([&] { lookup.LatinTextBox_KeyPress(keyAscii); });
  };
  QObject::connect(w.LatinTextBox, &TextBox::Clicked, &w, Guarded([&lookup] { lookup.LookUpSelection(); }));
  QObject::connect(w.LatinTextBox, &TextBox::DoubleClicked, &w, Guarded([&lookup] { lookup.LookUpSelection(); }));
  QObject::connect(w.ChooseFab, &QAction::triggered, &w, Guarded([&nav] { nav.ChooseFable(); }));
  QObject::connect(w.ChooseAux, &QAction::triggered, &w, Guarded([this] { ShowHelp(); }));
  QObject::connect(w.ChooseAbbr, &QAction::triggered, &w, Guarded([this] { ShowCompendia(); }));
  QObject::connect(w.ChooseExit, &QAction::triggered, &w, Guarded([this] { ReturnToTitle(); }));
  new KeyPreview(&w, [this](int keyCode, int shift) { captions_->LanguageKey(keyCode, shift); });
}

void Program::WireTitleWindow() {
  TitleWindow& t = *title_;
  // The window has no close handler of its own; when the desktop closes it anyway,
  // the program ends rather than linger without a window.
  t.queryUnloadHandler = [] { EndProgram(0); };
  QObject::connect(t.ContinueButton, &QPushButton::clicked, &t, Guarded([this] { ShowReader(); }));
  QObject::connect(t.QuitButton, &QPushButton::clicked, &t, Guarded([this] { QuitButton_Click(); }));
  new KeyPreview(&t, [this](int keyCode, int shift) { captions_->LanguageKey(keyCode, shift); });
}

}  // namespace quorvix
