#include "windows/program.h"

#include <QAction>
#include <QPushButton>

#include "captions/caption_texts.h"
#include "windows/fable_navigation.h"
#include "windows/fatal_error.h"
#include "windows/platform.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/word_lookup.h"

namespace quorvix {

Program::Program(DataFolders folders) : fableText_(folders), search_(folders) {}

Program::~Program() = default;

void Program::Start() {
  reader_ = std::make_unique<ReaderWindow>();
  navigation_ = std::make_unique<FableNavigation>(*reader_, shared_, vars_, fableText_);
  lookup_ = std::make_unique<WordLookup>(*reader_, vars_, search_);
  WireReaderWindow();
  RunHandler([this] { navigation_->LoadReader(); });
}

void Program::ShowHelp() { MessageBox(reader_.get(), HelpText(shared_.Language), ""); }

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
  QObject::connect(w.LatinTextBox, &TextBox::clicked, &w, Guarded([&lookup] { lookup.LookUpSelection(); }));
  QObject::connect(w.LatinTextBox, &TextBox::doubleClicked, &w, Guarded([&lookup] { lookup.LookUpSelection(); }));
  QObject::connect(w.ChooseFab, &QAction::triggered, &w, Guarded([&nav] { nav.ChooseFable(); }));
  QObject::connect(w.ChooseAux, &QAction::triggered, &w, Guarded([this] { ShowHelp(); }));
  QObject::connect(w.ChooseExit, &QAction::triggered, &w, Guarded([] {}));
}

}  // namespace quorvix
