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

std::string Trimmed(std::string_view s) {
  std::size_t from = s.find_first_not_of(' ');
  if (from == std::string_view::npos) return "";
  return std::string(s.substr(from, s.find_last_not_of(' ') - from + 1));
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

// The heading the book would write for one lemma, or "" when it cannot be made.
std::string MakeHeading(const std::string& word, const std::string& model, const std::string& perfects,
                        const std::string& supines, const std::string& morphology) {
  std::string w = OurSpelling(word, true);
  std::string stems = perfects.empty() ? "" : FirstStem(perfects);
  std::string supine = supines.empty() ? "" : FirstStem(supines);
  bool noSupine = morphology.ends_with("-") || morphology.ends_with("- ");
  std::string gender = GenderOf(morphology);
  auto join = [](std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
      if (p.empty()) continue;
      out += (out.empty() ? "" : ", ") + MarkBeforeNsNf(p);
    }
    return out;
  };
  auto noun = [&](const std::string& genitive) {
    if (gender.empty() || genitive.empty()) return std::string();
    return join({w, genitive, gender});
  };
  if (model == "lupus" || model == "templum" || model == "filius") {
    std::string base = WithoutEnding(w, model == "templum" ? "um" : "us");
    return base.empty() ? "" : noun(base + "~i");
  }
  if (model == "puer") return noun(w + "~i");
  if (model == "ager") {
    std::string base = WithoutEnding(w, "er");
    return base.empty() ? "" : noun(base + "r~i");
  }
  if (model == "uita" || model == "roma") return w.ends_with("a") ? noun(w + "e") : "";
  if (model == "miles" || model == "corpus" || model == "ciuis" || model == "mare" || model == "animal") {
    std::string genitive;
    if (!stems.empty()) {
      genitive = stems + "is";
    } else if (CleanedWord(w).ends_with("is")) {
      genitive = w;
    } else if (CleanedWord(w).ends_with("es")) {
      genitive = WithoutEnding(w, "es") + "is";
    } else if (CleanedWord(w).ends_with("e")) {
      genitive = WithoutEnding(w, "e") + "is";
    }
    return noun(genitive);
  }
  if (model == "manus") {
    std::string base = WithoutEnding(w, "us");
    return base.empty() ? "" : noun(base + "~us");
  }
  if (model == "dies") {
    std::string base = WithoutEnding(w, "es");
    if (base.empty()) return "";
    return noun(base + (IsVowel(base.back()) ? "~e~i" : "e~i"));
  }
  if (model == "doctus" || model == "aureus") {
    std::string base = WithoutEnding(w, "us");
    return base.empty() ? "" : join({w, base + "a", base + "um", "adj."});
  }
  if (model == "miser") return join({w, w + "a", w + "um", "adj."});
  if (model == "pulcher") {
    std::string base = WithoutEnding(w, "er");
    return base.empty() ? "" : join({w, base + "ra", base + "rum", "adj."});
  }
  if (model == "acer") {
    std::string base = WithoutEnding(w, "er");
    return base.empty() ? "" : join({w, base + "ris", base + "re", "adj."});
  }
  if (model == "fortis") {
    std::string base = WithoutEnding(w, "is");
    return base.empty() ? "" : join({w, base + "e", "adj."});
  }
  if (model == "infans" || model == "felix" || model == "diues")
    return stems.empty() ? "" : join({w, stems + "is", "adj."});
  std::string label = morphology.find("intr.") != std::string::npos ? "v. intr." : "v.";
  auto verb = [&](const std::string& infinitive, const std::string& perfect, const std::string& supineForm) {
    if (perfect.empty() || (supineForm.empty() && !noSupine)) return std::string();
    return join({LongFinalO(w), infinitive, perfect, noSupine ? "" : supineForm, label});
  };
  if (model == "amo") {
    std::string base = WithoutEnding(w, "o");
    if (base.empty()) return "";
    return verb(base + "~are", stems.empty() ? base + "~av~i" : stems + "~i",
                supine.empty() ? base + "~atum" : supine + "um");
  }
  if (model == "moneo") {
    std::string base = WithoutEnding(w, "eo");
    if (base.empty()) return "";
    return verb(base + "~ere", stems.empty() ? base + "u~i" : stems + "~i",
                supine.empty() ? base + "itum" : supine + "um");
  }
  if (model == "lego" || model == "dico") {
    std::string base = WithoutEnding(w, "o");
    if (base.empty() || stems.empty()) return "";
    return verb(base + "ere", stems + "~i", supine.empty() ? "" : supine + "um");
  }
  if (model == "capio" || model == "facio") {
    std::string base = WithoutEnding(w, "io");
    if (base.empty() || stems.empty()) return "";
    return verb(base + "ere", stems + "~i", supine.empty() ? "" : supine + "um");
  }
  if (model == "audio" || model == "scio") {
    std::string base = WithoutEnding(w, "io");
    if (base.empty()) return "";
    return verb(base + "~ire", stems.empty() ? base + "~iv~i" : stems + "~i",
                supine.empty() ? base + "~itum" : supine + "um");
  }
  if (model == "eo") {
    std::string base = WithoutEnding(w, "eo");
    if (base.empty()) return "";
    return verb(base + "~ire", base + "i~i", base + "itum");
  }
  auto deponent = [&](const std::string& infinitive) {
    if (supine.empty()) return std::string();
    return join({w, infinitive, supine + "us sum", label});
  };
  if (model == "imitor") {
    std::string base = WithoutEnding(w, "or");
    return base.empty() ? "" : deponent(base + "~ar~i");
  }
  if (model == "uereor") {
    std::string base = WithoutEnding(w, "eor");
    return base.empty() ? "" : deponent(base + "~er~i");
  }
  if (model == "sequor") {
    std::string base = WithoutEnding(w, "or");
    return base.empty() ? "" : deponent(base + "~i");
  }
  if (model == "patior") {
    std::string base = WithoutEnding(w, "ior");
    return base.empty() ? "" : deponent(base + "~i");
  }
  if (model == "potior") {
    std::string base = WithoutEnding(w, "ior");
    return base.empty() ? "" : deponent(base + "~ir~i");
  }
  if (model == "inv" || model == "adve" || model == "advr" || model == "adv") {
    std::string kind = model != "inv"                          ? "adv."
                       : morphology.starts_with("adv")         ? "adv."
                       : morphology.starts_with("conj")        ? "conj."
                       : morphology.starts_with("pr\xC3\xA9p") ? "prep."
                       : morphology.starts_with("interj")      ? "interj."
                                                               : "";
    return kind.empty() ? "" : join({w, kind});
  }
  return "";
}

}  // namespace

std::string SourceEntry::Line() const { return heading + " \u2014 " + gloss; }

std::string EntryKey(std::string_view heading) {
  std::string first = CleanedWord(heading.substr(0, heading.find_first_of(", ")));
  std::string cls = WordClassOfHeading(heading);
  if (cls == "m." || cls == "f." || cls == "n.") cls = "n.";
  return first + "|" + cls;
}

std::string OurSpelling(std::string_view theirs, bool byNature) {
  std::string w = TakeOffMarks(theirs, true);
  std::string out;
  for (char c : w) {
    if (c >= '0' && c <= '9') continue;  // the list's numbers of homonyms
    out += c == 'j' ? 'i' : c == 'J' ? 'I' : c;
  }
  if (!byNature) return out;
  // Letters without marks, and which of them are marked.
  std::string letters;
  std::vector<bool> marked;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '~') continue;
    marked.push_back(i > 0 && out[i - 1] == '~');
    letters += out[i];
  }
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  for (std::size_t k = 0; k < letters.size(); ++k) {
    if (!marked[k]) continue;
    char next = k + 1 < letters.size() ? lower(letters[k + 1]) : '\0';
    char v = lower(letters[k]);
    if ((v == 'a' && (next == 'e' || next == 'u')) || (v == 'o' && next == 'e')) {
      marked[k] = false;  // a diphthong, which the book leaves unmarked
      continue;
    }
    std::size_t consonants = 0;
    for (std::size_t j = k + 1; j < letters.size() && !IsVowel(letters[j]); ++j) {
      char c = lower(letters[j]);
      if (c == 'h') continue;
      consonants += c == 'x' || c == 'z' ? 2 : 1;
      if (c == 'q') ++j;  // qu is one consonant
    }
    if (consonants >= 2) marked[k] = false;
  }
  std::string result;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    if (marked[k]) result += '~';
    result += letters[k];
  }
  return result;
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
  std::string trimmed = Trimmed(text);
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
    std::string heading = Trimmed(TakeOffMarks(e.Heading(), true));
    if (heading.empty()) continue;
    entries.push_back({heading, Trimmed(TakeOffMarks(e.Gloss(), true)), source});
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
