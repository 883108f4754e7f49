#include "captions/caption_texts.h"

#include <algorithm>
#include <iterator>

#include "captions/notice_settings.h"
#include "inflection/analysis.h"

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
    "&Compendia",
    "Compendia",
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
    "A&bbreviations",
    "Abbreviations",
};

struct Meaning {
  const char* abbreviation;
  const char* latin;
  const char* english;
};

// clang-format off
constexpr Meaning kMeanings[] = {
    {"comp.", "gradus comparativus", "comparative"},
    {"superl.", "gradus superlativus", "superlative"},
    {"adv.", "adverbium ex adiectivo factum", "adverb (formed from the adjective)"},
    {"pres.", "tempus praesens", "present"},
    {"impf.", "tempus imperfectum", "imperfect"},
    {"fut.", "tempus futurum", "future"},
    {"perf.", "tempus perfectum", "perfect"},
    {"plpf.", "tempus plusquamperfectum", "pluperfect"},
    {"futp.", "tempus futurum exactum", "future perfect"},
    {"ind.", "modus indicativus", "indicative"},
    {"subj.", "modus coniunctivus", "subjunctive"},
    {"imp.", "modus imperativus", "imperative"},
    {"inf.", "infinitivus", "infinitive"},
    {"ptcp.", "participium", "participle"},
    {"ger.", "gerundium", "gerund"},
    {"gerv.", "gerundivum", "gerundive"},
    {"sup.", "supinum", "supine"},
    {"act.", "genus activum", "active"},
    {"pass.", "genus passivum", "passive"},
    {"nom.", "casus nominativus", "nominative"},
    {"gen.", "casus genetivus", "genitive"},
    {"dat.", "casus dativus", "dative"},
    {"acc.", "casus accusativus", "accusative"},
    {"abl.", "casus ablativus", "ablative"},
    {"voc.", "casus vocativus", "vocative"},
    {"loc.", "casus locativus", "locative"},
    {"1", "persona prima", "first person"},
    {"2", "persona secunda", "second person"},
    {"3", "persona tertia", "third person"},
    {"sg.", "numerus singularis", "singular"},
    {"pl.", "numerus pluralis", "plural"},
    {"m.", "genus masculinum", "masculine"},
    {"f.", "genus femininum", "feminine"},
    {"n.", "genus neutrum", "neuter"},
    {"+ cum", "cum pronomini adiunctum (m\u00EAcum)", "with cum joined to the pronoun (m\u00EAcum)"},
    {"+ -que", "cum enclitico -que", "with the enclitic -que"},
    {"+ -ne", "cum enclitico -ne", "with the enclitic -ne"},
    {"+ -ve", "cum enclitico -ve", "with the enclitic -ve"},
};
// clang-format on

struct CompendiaParts {
  const char* boxHeading;
  const char* meantMark;
  const char* proposedMark;
  const char* bracketShown;
  const char* bracket;
  const char* slash;
  const char* semicolon;
  const char* abbreviationsHeading;
  const char* keysHeading;
  const char* keys[9][2];
};

constexpr CompendiaParts kLatinCompendia{
    "Quae in capsa significationum leguntur",
    "lectio hic intellecta: verbum cuius forma est hoc loco, et quid hic sit; prima stat",
    "lectio a make-book proposita, nondum ab auctore libri confirmata; prima stat, ut \u00BB",
    "[forma: analysis]",
    "post significationem: quid sit verbum quaesitum sub hoc verbo, forma cum vocalibus longis",
    "valores eiusdem generis coniungit: dat./abl. pl. est dativus vel ablativus pluralis",
    "analyses separat quae una scribi non possunt: nom./voc. sg. f.; nom./acc./voc. pl. n.",
    "Compendia",
    "Claves",
    {{"Bis preme murem in verbo", "verbum quaere"},
     {"Trahe sagittam per verbum", "verbum quaere"},
     {"Enter", "verba selecta quaere"},
     {"F5", "tituli Latini aut Anglici"},
     {"Ctrl+plus", "litterae maiores"},
     {"Ctrl+minus", "litterae minores"},
     {"Ctrl+0", "litterae ut primo"},
     {"Alt+\u2192, Ctrl+PageDown", "fabula sequens"},
     {"Alt+\u2190, Ctrl+PageUp", "fabula prior"}},
};

constexpr CompendiaParts kEnglishCompendia{
    "What the lexicon box shows",
    "the reading meant here: the headword this word is a form of in its sentence, and what it is there; it comes first",
    "a reading proposed by make-book and not yet confirmed by the book's author; it comes first, as \u00BB does",
    "[form: analysis]",
    "after an entry: what the word looked up is under that headword, the form with its long vowels",
    "joins values of one category: dat./abl. pl. is dative or ablative plural",
    "parts analyses that cannot be written as one: nom./voc. sg. f.; nom./acc./voc. pl. n.",
    "Abbreviations",
    "Keys",
    {{"Double-click a word", "look it up"},
     {"Drag across a word", "look it up"},
     {"Enter", "look up the selected text"},
     {"F5", "Latin or English captions"},
     {"Ctrl+plus", "larger type"},
     {"Ctrl+minus", "smaller type"},
     {"Ctrl+0", "the usual type"},
     {"Alt+\u2192, Ctrl+PageDown", "next fable"},
     {"Alt+\u2190, Ctrl+PageUp", "previous fable"}},
};

}  // namespace

std::string AbbreviationMeaning(Language language, std::string_view abbreviation) {
  auto it = std::find_if(std::begin(kMeanings), std::end(kMeanings),
                         [&](const Meaning& m) { return abbreviation == m.abbreviation; });
  if (it == std::end(kMeanings)) return {};
  return language == Language::English ? it->english : it->latin;
}

std::string CompendiaText(Language language) {
  const CompendiaParts& p = language == Language::English ? kEnglishCompendia : kLatinCompendia;
  std::string text;
  auto line = [&text](std::string_view shown, std::string_view meaning) {
    text.append(shown);
    text += '\t';
    text.append(meaning);
    text += '\n';
  };
  text += p.boxHeading;
  text += "\n\n";
  line("\u00BB ", p.meantMark);
  line("? ", p.proposedMark);
  line(p.bracketShown, p.bracket);
  line("/", p.slash);
  line(";", p.semicolon);
  text += "\n";
  text += p.abbreviationsHeading;
  text += "\n\n";
  // From the engine's own tables, so that nothing the box writes is left unexplained.
  for (std::string_view abbreviation : AnalysisAbbreviations())
    line(abbreviation, AbbreviationMeaning(language, abbreviation));
  text += "\n";
  text += p.keysHeading;
  text += "\n\n";
  for (const auto& key : p.keys) line(key[0], key[1]);
  return text;
}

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
