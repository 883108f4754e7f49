#include "captions/caption_texts.h"

#include "captions/notice_settings.h"

namespace quorvix {
namespace {

constexpr CaptionSet kLatin{
    "LIBER  I  FABULARUM  QUORVIX",
    "cum",
    "NOTIS ET SIGNIFICATIONIBUS",
    "notas et picturam fecerunt socii operis QUORVIX I",
    "&Desiste",
    "&Perge",
    "&Ostende Notas",
    "&Ostende Fabulam",
    "&Elige Fabulam...",
    "&Auxilium",
    "E&xitus",
    "Scribe numerum fabulae. (1-31)",
    {"Si significationem verbi Latini requiris:", "     Pone sagittam in verbo et bis preme murem.", "     aut",
     "     Dum murem premis, trahe sagittam per verbum."},
    "Textus fabulae",
    "Notae",
    "Significationes",
    "Fabula sequens",
    "Fabula prior",
    "Pictura: avis volans",
};

constexpr CaptionSet kEnglish{
    "Book I of the Fables of Quorvix",
    "",
    "with vocabulary and notes",
    "notes and illustration by the QUORVIX I contributors",
    "&Quit",
    "&Continue",
    "&Show Notes",
    "&Show Fable",
    "&Choose Fable...",
    "&Help",
    "E&xit",
    "Write the number of the fable. (1-31)",
    {"  If you need the definition of a Latin word:",
     "Place the pointer on the word and double-click the mouse button.", "or",
     "While holding down the mouse button, drag the pointer over the word."},
    "Fable text",
    "Notes",
    "Lexicon entries",
    "Next fable",
    "Previous fable",
    "Picture: a bird in flight",
};

}  // namespace

const CaptionSet& CaptionsFor(Language language) { return language == Language::English ? kEnglish : kLatin; }

const char* NoteButtonCaption(Language language, ViewMode viewMode) {
  const CaptionSet& c = CaptionsFor(language);
  return viewMode == ViewMode::LatinText ? c.showNotes : c.showFable;
}

std::string FablePrompt(Language language, int fableCount) {
  std::string prompt = CaptionsFor(language).fablePrompt;
  std::size_t range = prompt.rfind("(1-31)");
  if (range != std::string::npos) prompt.replace(range, 6, "(1-" + std::to_string(fableCount) + ")");
  return prompt;
}

std::string HelpText(Language language) {
  const auto& lines = CaptionsFor(language).helpLines;
  return std::string(lines[0]) + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3];
}

std::string NoticeText() {
  std::string text;
  for (const char* line :
       {"\u00A9" QUORVIX_NOTICE_COPYRIGHT, QUORVIX_NOTICE_EMAIL, QUORVIX_NOTICE_ADDRESS1, QUORVIX_NOTICE_ADDRESS2}) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace quorvix
