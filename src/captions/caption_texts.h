#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvix {

// The interface language: Latin at start, English after F5.
enum class Language { Latin = 0, English = 1 };

// Which of the reader's two boxes is on show.
enum class ViewMode { Notes = 0, LatinText = 1 };

inline constexpr const char* ApplicationTitle = "QUORVIX I";

// Every caption and message text that exists in both languages.
struct CaptionSet {
  const char* line1;
  const char* line2;
  const char* line3;
  const char* line4;
  const char* quitButton;
  const char* continueButton;
  const char* showNotes;  // NoteButton while the Latin text is on show
  const char* showFable;  // NoteButton while the notes are on show
  const char* chooseFab;
  const char* chooseAux;
  const char* chooseExit;
  const char* fablePrompt;
  std::array<const char*, 4> helpLines;
  // Names for assistive technology where a control shows no caption of its own,
  // or one that does not say what it is for.
  const char* latinTextBoxName;
  const char* noteBoxName;
  const char* lexBoxName;
  const char* forButtonName;
  const char* revButtonName;
  const char* pictureName;
  // The menu item after the help item, and the title of the window it opens.
  const char* chooseAbbr;
  const char* compendiaTitle;
};

const CaptionSet& CaptionsFor(Language language);

// The NoteButton caption offers the view that is not on show.
const char* NoteButtonCaption(Language language, ViewMode viewMode);

// The go-to prompt of a book of `fableCount` fables: its range "(1-31)" becomes "(1-N)".
std::string FablePrompt(Language language, int fableCount);

// The help message: four lines joined by CR LF, none after the last.
std::string HelpText(Language language);

// What an abbreviation of the lexicon box's analyses means, "" for a text that is none.
std::string AbbreviationMeaning(Language language, std::string_view abbreviation);

// The text of the window that explains the lexicon box: its marks, its brackets, every
// abbreviation an analysis can be written with, and the keys. Lines end in LF; in each
// line of the abbreviations and the keys a tab parts what is shown from what it means.
std::string CompendiaText(Language language);

// The notice of the title window: four lines, each followed by CR LF.
std::string NoticeText();

}  // namespace quorvix
