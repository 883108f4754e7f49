#pragma once

#include <memory>

#include "lookup/lexicon_search.h"
#include "reading/data_folders.h"
#include "reading/fable_text.h"
#include "windows/reader_state.h"

namespace quorvix {

class CaptionTexts;
class FableNavigation;
class KeyPreview;
class ReaderWindow;
class TitleWindow;
class WordLookup;

// Everything that lives for the whole run: the shared state, the data files and the
// windows with their handlers. Both windows are made once and only hidden and shown.
class Program {
 public:
  explicit Program(DataFolders folders);
  ~Program();

  // Makes the reader window and runs its load handler.
  void Start();

  ReaderWindow& Reader() { return *reader_; }
  // The title window, made on first use: its load handler has run when this returns.
  TitleWindow& Title();
  SharedState& State() { return shared_; }
  ReaderVariables& Variables() { return vars_; }
  FableText& Fables() { return fableText_; }

 private:
  void WireReaderWindow();
  void WireTitleWindow();
  void ApplyCaptions();
  void ShowHelp();
  void ShowCompendia();
  void LoadTitle();
  void ShowReader();
  void ReturnToTitle();
  void QuitButton_Click();

  SharedState shared_;
  ReaderVariables vars_;
  FableText fableText_;
  LexiconSearch search_;
  std::unique_ptr<ReaderWindow> reader_;
  std::unique_ptr<FableNavigation> navigation_;
  std::unique_ptr<WordLookup> lookup_;
  std::unique_ptr<CaptionTexts> captions_;
  std::unique_ptr<TitleWindow> title_;
};

}  // namespace quorvix
