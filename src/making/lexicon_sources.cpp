#include "making/lexicon_sources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "book/book_files.h"
#include "inflection/word_forms.h"
#include "making/source_text.h"
#include "reading/clean_word.h"
#include "reading/data_folders.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

bool IsVowel(char c) { return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos; }

std::vector<std::string> SplitOn(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::stringstream in{std::string(text)};
  while (std::getline(in, part, separator)) parts.emplace_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// A vowel is long before -ns- and -nf-, as the book marks it.
std::string MarkBeforeNsNf(std::string word) {
  for (std::size_t i = 0; i + 2 < word.size(); ++i) {
    if (!IsVowel(word[i]) || word[i + 1] != 'n' || (word[i + 2] != 's' && word[i + 2] != 'f')) continue;
    if (i > 0 && word[i - 1] == '~') continue;
    word.insert(i, "~");
    ++i;
  }
  return word;
}

// Takes the final "~o" mark as verbs have it: the lemma list leaves that vowel unmarked.
std::string LongFinalO(std::string word) {
  if (word.ends_with("o") && !word.ends_with("~o")) word.insert(word.size() - 1, "~");
  return word;
}

// `word` without its last `n` letters, the marks before them dropped too.
std::string WithoutEnding(const std::string& word, std::string_view ending) {
  if (!CleanedWord(word).ends_with(ending)) return "";
  // Walk back over `ending.size()` letters and any "~" before the first of them.
  std::size_t letters = 0, at = word.size();
  while (at > 0 && letters < ending.size()) {
    --at;
    if (word[at] != '~') ++letters;
  }
  while (at > 0 && word[at - 1] == '~') --at;
  return word.substr(0, at);
}

// The gender of a noun from collatinus's dictionary line ("oris, m."), or "".
std::string GenderOf(const std::string& morphology) {
  for (const char* g : {" m.", " f.", " n.", ",m.", ",f.", ",n."})
    if (morphology.find(g) != std::string::npos) return std::string(g + 1);
  if (morphology.find(" c.") != std::string::npos) return "m.";
  return "";
}

std::string FirstStem(const std::string& stems) {
  std::string first = stems.substr(0, stems.find(','));
  return OurSpelling(first, true);
}

// The parts joined as a heading, each long before -ns- and -nf-; an empty part is none.
std::string JoinedHeading(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    out += (out.empty() ? "" : ", ") + MarkBeforeNsNf(p);
  }
  return out;
}

// One lemma of collatinus's list, its fields in our spelling.
struct Lemma {
  std::string word;    // its first principal part
  std::string stems;   // its perfect stem, or a noun's or adjective's oblique stem; may be empty
  std::string supine;  // its supine stem; may be empty
  std::string morphology;
  std::string gender;  // a noun's, or ""
  std::string label;   // a verb's: "v. intr." or "v."
  bool noSupine = false;

  Lemma(const std::string& lemma, const std::string& perfects, const std::string& supines, std::string dictionary)
      : word(OurSpelling(lemma, true)),
        stems(perfects.empty() ? "" : FirstStem(perfects)),
        supine(supines.empty() ? "" : FirstStem(supines)),
        morphology(std::move(dictionary)),
        gender(GenderOf(morphology)),
        label(morphology.find("intr.") != std::string::npos ? "v. intr." : "v."),
        noSupine(morphology.ends_with("-") || morphology.ends_with("- ")) {}

  // A noun's heading with `genitive`: "" without a gender or a genitive.
  std::string Noun(const std::string& genitive) const {
    if (gender.empty() || genitive.empty()) return std::string();
    return JoinedHeading({word, genitive, gender});
  }
  // A verb's heading: "" without a perfect, or without a supine where it has one.
  std::string Verb(const std::string& infinitive, const std::string& perfect, const std::string& supineForm) const {
    if (perfect.empty() || (supineForm.empty() && !noSupine)) return std::string();
    return JoinedHeading({LongFinalO(word), infinitive, perfect, noSupine ? "" : supineForm, label});
  }
  // A deponent's heading: "" without a supine.
  std::string Deponent(const std::string& infinitive) const {
    if (supine.empty()) return std::string();
    return JoinedHeading({word, infinitive, supine + "us sum", label});
  }
};

// Nouns whose genitive is the nominative's stem and an ending.
struct NounModel {
  const char* model;
  const char* ending;    // of the nominative
  const char* genitive;  // the genitive's ending
};
constexpr NounModel kNounModels[] = {
    {"lupus", "us", "~i"}, {"templum", "um", "~i"}, {"filius", "us", "~i"},
    {"ager", "er", "r~i"}, {"manus", "us", "~us"},
};

// Adjectives of three endings, or of two where `neuter` is null.
struct AdjectiveModel {
  const char* model;
  const char* ending;  // of the masculine
  const char* feminine;
  const char* neuter;
};
constexpr AdjectiveModel kAdjectiveModels[] = {
    {"doctus", "us", "a", "um"}, {"aureus", "us", "a", "um"},    {"pulcher", "er", "ra", "rum"},
    {"acer", "er", "ris", "re"}, {"fortis", "is", "e", nullptr},
};

// Verbs: the infinitive's ending on the stem, and the perfect and supine endings put on it
// where the list gives no stem of its own (null: none is made, a perfect must be listed).
struct VerbModel {
  const char* model;
  const char* ending;  // of the first principal part
  const char* infinitive;
  const char* perfect;
  const char* supine;
  bool ownStems = true;  // false: the list's stems are not used
};
constexpr VerbModel kVerbModels[] = {
    {"amo", "o", "~are", "~av~i", "~atum"},     {"moneo", "eo", "~ere", "u~i", "itum"},
    {"lego", "o", "ere", nullptr, nullptr},     {"dico", "o", "ere", nullptr, nullptr},
    {"capio", "io", "ere", nullptr, nullptr},   {"facio", "io", "ere", nullptr, nullptr},
    {"audio", "io", "~ire", "~iv~i", "~itum"},  {"scio", "io", "~ire", "~iv~i", "~itum"},
    {"eo", "eo", "~ire", "i~i", "itum", false},
};

// Deponents: the infinitive's ending on the stem.
struct DeponentModel {
  const char* model;
  const char* ending;
  const char* infinitive;
};
constexpr DeponentModel kDeponentModels[] = {
    {"imitor", "or", "~ar~i"}, {"uereor", "eor", "~er~i"}, {"sequor", "or", "~i"},
    {"patior", "ior", "~i"},   {"potior", "ior", "~ir~i"},
};

template <typename Model, std::size_t N>
const Model* ModelNamed(const Model (&models)[N], const std::string& name) {
  auto found = std::find_if(std::begin(models), std::end(models), [&](const Model& m) { return name == m.model; });
  return found == std::end(models) ? nullptr : found;
}

std::string NounHeading(const Lemma& lemma, const NounModel& model) {
  std::string base = WithoutEnding(lemma.word, model.ending);
  return base.empty() ? "" : lemma.Noun(base + model.genitive);
}

std::string AdjectiveHeading(const Lemma& lemma, const AdjectiveModel& model) {
  std::string base = WithoutEnding(lemma.word, model.ending);
  if (base.empty()) return "";
  return JoinedHeading({lemma.word, base + model.feminine, model.neuter ? base + model.neuter : "", "adj."});
}

std::string VerbHeading(const Lemma& lemma, const VerbModel& model) {
  std::string base = WithoutEnding(lemma.word, model.ending);
  if (base.empty()) return "";
  if (!model.ownStems) return lemma.Verb(base + model.infinitive, base + model.perfect, base + model.supine);
  if (lemma.stems.empty() && model.perfect == nullptr) return "";
  std::string perfect = lemma.stems.empty() ? base + model.perfect : lemma.stems + "~i";
  std::string supine = !lemma.supine.empty() ? lemma.supine + "um" : model.supine ? base + model.supine : "";
  return lemma.Verb(base + model.infinitive, perfect, supine);
}

std::string DeponentHeading(const Lemma& lemma, const DeponentModel& model) {
  std::string base = WithoutEnding(lemma.word, model.ending);
  return base.empty() ? "" : lemma.Deponent(base + model.infinitive);
}

// The third declension's genitive: on the list's stem, else from the nominative.
std::string ThirdDeclension(const Lemma& lemma) {
  const std::string& w = lemma.word;
  std::string genitive;
  if (!lemma.stems.empty()) {
    genitive = lemma.stems + "is";
  } else if (CleanedWord(w).ends_with("is")) {
    genitive = w;
  } else if (CleanedWord(w).ends_with("es")) {
    genitive = WithoutEnding(w, "es") + "is";
  } else if (CleanedWord(w).ends_with("e")) {
    genitive = WithoutEnding(w, "e") + "is";
  }
  return lemma.Noun(genitive);
}

std::string FirstDeclension(const Lemma& lemma) {
  return lemma.word.ends_with("a") ? lemma.Noun(lemma.word + "e") : "";
}

std::string LikePuer(const Lemma& lemma) { return lemma.Noun(lemma.word + "~i"); }

std::string FifthDeclension(const Lemma& lemma) {
  std::string base = WithoutEnding(lemma.word, "es");
  if (base.empty()) return "";
  return lemma.Noun(base + (IsVowel(base.back()) ? "~e~i" : "e~i"));
}

std::string LikeMiser(const Lemma& lemma) {
  const std::string& w = lemma.word;
  return JoinedHeading({w, w + "a", w + "um", "adj."});
}

std::string AdjectiveOfOneEnding(const Lemma& lemma) {
  return lemma.stems.empty() ? "" : JoinedHeading({lemma.word, lemma.stems + "is", "adj."});
}

// A word the list marks invariable: the kind its dictionary line begins with.
std::string Indeclinable(const Lemma& lemma) {
  struct Kind {
    const char* prefix;
    const char* label;
  };
  static constexpr Kind kKinds[] = {
      {"adv", "adv."}, {"conj", "conj."}, {"pr\xC3\xA9p", "prep."}, {"interj", "interj."}};
  for (const Kind& kind : kKinds)
    if (lemma.morphology.starts_with(kind.prefix)) return JoinedHeading({lemma.word, kind.label});
  return "";
}

std::string Adverb(const Lemma& lemma) { return JoinedHeading({lemma.word, "adv."}); }

// The models whose heading is made by a rule of its own.
struct OtherModel {
  const char* model;
  std::string (*heading)(const Lemma&);
};
constexpr OtherModel kOtherModels[] = {
    {"miles", ThirdDeclension},
    {"corpus", ThirdDeclension},
    {"ciuis", ThirdDeclension},
    {"mare", ThirdDeclension},
    {"animal", ThirdDeclension},
    {"uita", FirstDeclension},
    {"roma", FirstDeclension},
    {"puer", LikePuer},
    {"dies", FifthDeclension},
    {"miser", LikeMiser},
    {"infans", AdjectiveOfOneEnding},
    {"felix", AdjectiveOfOneEnding},
    {"diues", AdjectiveOfOneEnding},
    {"inv", Indeclinable},
    {"adve", Adverb},
    {"advr", Adverb},
    {"adv", Adverb},
};

// The heading the book would write for one lemma, or "" when it cannot be made.
std::string MakeHeading(const std::string& word, const std::string& model, const std::string& perfects,
                        const std::string& supines, const std::string& morphology) {
  Lemma lemma(word, perfects, supines, morphology);
  if (const NounModel* noun = ModelNamed(kNounModels, model)) return NounHeading(lemma, *noun);
  if (const AdjectiveModel* adjective = ModelNamed(kAdjectiveModels, model)) return AdjectiveHeading(lemma, *adjective);
  if (const VerbModel* verb = ModelNamed(kVerbModels, model)) return VerbHeading(lemma, *verb);
  if (const DeponentModel* deponent = ModelNamed(kDeponentModels, model)) return DeponentHeading(lemma, *deponent);
  if (const OtherModel* other = ModelNamed(kOtherModels, model)) return other->heading(lemma);
  return "";
}

}  // namespace

std::string SourceEntry::Line() const { return heading + " \u2014 " + gloss; }

std::string EntryKey(std::string_view heading) {
  std::string first = CleanedWord(HeadingFirstWord(heading));
  std::string cls = WordClassOfHeading(heading);
  if (cls == "m." || cls == "f." || cls == "n.") cls = "n.";
  return first + "|" + cls;
}

namespace {

char LowerLetter(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }

// A word's letters without their marks, and which of them are marked long.
struct MarkedLetters {
  std::string letters;
  std::vector<bool> marked;

  explicit MarkedLetters(const std::string& spelled) {
    for (std::size_t i = 0; i < spelled.size(); ++i) {
      if (spelled[i] == '~') continue;
      marked.push_back(i > 0 && spelled[i - 1] == '~');
      letters += spelled[i];
    }
  }

  std::string Spelled() const {
    std::string out;
    for (std::size_t k = 0; k < letters.size(); ++k) {
      if (marked[k]) out += '~';
      out += letters[k];
    }
    return out;
  }

  // Whether the vowel at `k` is the first of a diphthong, which the book leaves unmarked.
  bool BeginsDiphthong(std::size_t k) const {
    char next = k + 1 < letters.size() ? LowerLetter(letters[k + 1]) : '\0';
    char v = LowerLetter(letters[k]);
    return (v == 'a' && (next == 'e' || next == 'u')) || (v == 'o' && next == 'e');
  }

  // Whether two consonants follow the vowel at `k`, x and z each counting two.
  bool BeforeTwoConsonants(std::size_t k) const {
    std::size_t consonants = 0;
    for (std::size_t j = k + 1; j < letters.size() && !IsVowel(letters[j]); ++j) {
      char c = LowerLetter(letters[j]);
      if (c == 'h') continue;
      consonants += c == 'x' || c == 'z' ? 2 : 1;
      if (c == 'q') ++j;  // qu is one consonant
    }
    return consonants >= 2;
  }
};

// The list's spelling with our marks: its numbers of homonyms dropped, j as i.
std::string MarkedAsOurs(std::string_view theirs) {
  std::string out;
  for (char c : TakeOffMarks(theirs, true)) {
    if (c >= '0' && c <= '9') continue;
    out += c == 'j' ? 'i' : c == 'J' ? 'I' : c;
  }
  return out;
}

}  // namespace

std::string OurSpelling(std::string_view theirs, bool byNature) {
  std::string out = MarkedAsOurs(theirs);
  if (!byNature) return out;
  MarkedLetters word(out);
  for (std::size_t k = 0; k < word.letters.size(); ++k)
    if (word.marked[k] && (word.BeginsDiphthong(k) || word.BeforeTwoConsonants(k))) word.marked[k] = false;
  return word.Spelled();
}

std::string CleanedMeaning(std::string_view meaning) {
  std::string text(meaning);
  // Markup: <i>...</i> and the like.
  for (std::size_t at; (at = text.find('<')) != std::string::npos;) {
    std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    text.erase(at, end - at + 1);
  }
  // The sources it names in brackets, "(L+S)", "(Cal)", "(Ecc)": short capitalised codes.
  for (std::size_t at = 0; (at = text.find('(', at)) != std::string::npos;) {
    std::size_t end = text.find(')', at);
    if (end == std::string::npos) break;
    std::string inner = text.substr(at + 1, end - at - 1);
    static const std::pair<const char*, const char*> kGrammar[] = {
        {"PASS", "(passive)"}, {"DAT", "(+ dat.)"}, {"ABL", "(+ abl.)"}, {"ACC", "(+ acc.)"}, {"GEN", "(+ gen.)"}};
    auto grammar =
        std::find_if(std::begin(kGrammar), std::end(kGrammar), [&](const auto& g) { return inner == g.first; });
    bool code = !inner.empty() && inner[0] >= 'A' && inner[0] <= 'Z' &&
                std::all_of(inner.begin(), inner.end(),
                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '+'; });
    if (grammar != std::end(kGrammar)) {
      text.replace(at, end - at + 1, grammar->second);
      ++at;
    } else if (code) {
      text.erase(at, end - at + 1);
    } else {
      ++at;
    }
  }
  // "[a puere => from boyhood]": its arrow as a colon, the brackets as parentheses.
  for (std::size_t at; (at = text.find("=>")) != std::string::npos;) text.replace(at, 2, ":");
  std::replace(text.begin(), text.end(), '[', '(');
  std::replace(text.begin(), text.end(), ']', ')');
  std::replace(text.begin(), text.end(), '\t', ' ');
  for (std::size_t at; (at = text.find("  ")) != std::string::npos;) text.erase(at, 1);
  for (std::size_t at; (at = text.find(" ;")) != std::string::npos;) text.erase(at, 1);
  for (std::size_t at; (at = text.find(";;")) != std::string::npos;) text.erase(at, 1);
  // The list begins some meanings with "- " and ends most with ";".
  std::string trimmed(Trimmed(text));
  while (!trimmed.empty() && (trimmed.front() == '-' || trimmed.front() == ' ' || trimmed.front() == ';'))
    trimmed.erase(0, 1);
  while (!trimmed.empty() &&
         (trimmed.back() == ';' || trimmed.back() == ' ' || trimmed.back() == ',' || trimmed.back() == '/'))
    trimmed.pop_back();
  // Only what code page 1252 holds: the marks off, any other character dropped.
  std::string plain = TakeOffMarks(trimmed, false), kept;
  for (std::size_t at = 0; at < plain.size();) {
    std::size_t next = at + 1;
    while (next < plain.size() && (static_cast<unsigned char>(plain[next]) & 0xC0) == 0x80) ++next;
    std::string one = plain.substr(at, next - at);
    if (EncodeCp1252(one)) kept += one;
    at = next;
  }
  return kept;
}

std::vector<SourceEntry> ReadLexiconSource(const std::filesystem::path& file, EntrySource source) {
  std::vector<SourceEntry> entries;
  DataFile data{file.filename().string(), file.parent_path().empty() ? "." : file.parent_path(),
                file.parent_path().string()};
  for (const LexiconEntry& e : ReadLexicon(data)) {
    std::string heading(Trimmed(TakeOffMarks(e.Heading(), true)));
    if (heading.empty()) continue;
    entries.push_back({heading, std::string(Trimmed(TakeOffMarks(e.Gloss(), true))), source});
  }
  return entries;
}

std::optional<std::filesystem::path> BundledBookFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto installed = exe.parent_path().parent_path() / "share" / "quorvix";
    if (std::filesystem::exists(installed / kLexiconFile, ec)) return installed.lexically_normal();
  }
#ifdef QUORVIX_SOURCE_DATA
  std::filesystem::path source = QUORVIX_SOURCE_DATA;
  if (!ec && std::filesystem::exists(source / kLexiconFile, ec)) return source;
#endif
  return std::nullopt;
}

std::vector<SourceEntry> ReadBundledLexicon(const std::filesystem::path& folder) {
  std::vector<SourceEntry> entries = ReadLexiconSource(folder / kLexiconFile, EntrySource::Book);
  std::unordered_map<std::string, std::size_t> rank;
  std::error_code ec;
  if (std::filesystem::exists(folder / kHeadwordIndexFile, ec)) {
    std::vector<IndexRecord> records = ReadIndex(DataFile{kHeadwordIndexFile, folder, folder.string()});
    for (std::size_t i = 0; i < records.size(); ++i) rank.try_emplace(records[i].headword, i);
  }
  for (SourceEntry& e : entries) {
    // The index's headword is the whole heading, or the start of the line.
    if (auto place = rank.find(e.heading); place != rank.end()) e.bookRank = place->second;
  }
  return entries;
}

std::vector<SourceEntry> ReadCollatinusEntries(const std::filesystem::path& folder) {
  std::vector<SourceEntry> entries;
  if (folder.empty()) return entries;
  std::ifstream lemmas(folder / "lemmes.la");
  if (!lemmas) return entries;
  std::unordered_map<std::string, std::string> meanings;
  std::ifstream english(folder / "lemmes.en");
  for (std::string line; std::getline(english, line);) {
    if (line.empty() || line.front() == '!') continue;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    meanings.emplace(line.substr(0, colon), line.substr(colon + 1));
  }
  for (std::string line; std::getline(lemmas, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '!') continue;
    std::vector<std::string> fields = SplitOn(line, '|');
    if (fields.size() < 6) continue;
    std::string word = fields[0].substr(0, fields[0].find('='));
    std::string key = TakeOffMarks(word, false);
    auto meaning = meanings.find(key);
    if (meaning == meanings.end()) continue;
    std::string heading = MakeHeading(word, fields[1], fields[2], fields[3], fields[4]);
    std::string gloss = CleanedMeaning(meaning->second);
    if (heading.empty() || gloss.empty() || !EncodeCp1252(heading)) continue;
    long count = std::strtol(fields[5].c_str(), nullptr, 10);
    entries.push_back({heading, gloss, EntrySource::Collatinus, count});
  }
  return entries;
}

}  // namespace quorvix
