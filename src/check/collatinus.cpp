#include "check/collatinus.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <unordered_map>

#include "inflection/word_forms.h"

namespace quorvix {
namespace {

// A letter of a word with its mark of length: '-' long, 'u' short, 'x' either, 0 none.
struct Letter {
  char base;  // a-z, j read as i and v as u
  char mark = 0;
  bool consonant = false;  // written j or v, or found to be a consonant
};

using Word = std::vector<Letter>;

std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c >> 5 == 6 ? 1 : c >> 4 == 14 ? 2 : c >> 3 == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

void AddLetter(Word& word, char c, char mark) {
  bool consonant = false;
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (c == 'j') c = 'i', consonant = true;
  if (c == 'v') c = 'u', consonant = true;
  word.push_back({c, mark, consonant});
}

void Mark(Word& word, char mark) {
  if (word.empty()) return;
  char& m = word.back().mark;
  m = m && m != mark ? 'x' : mark;
}

// collatinus's spelling: vowels with a macron or breve, precomposed or combining.
Word ReadTheirs(const std::string& text) {
  static const std::u32string kLongs = U"āēīōūȳĀĒĪŌŪȲ", kShorts = U"ăĕĭŏŭĂĔĬŎŬ";
  static const std::string kLongBase = "aeiouyAEIOUY", kShortBase = "aeiouAEIOU";
  Word word;
  for (char32_t cp : DecodeUtf8(text)) {
    if (cp < 0x80) {
      if (std::isalpha(static_cast<int>(cp))) AddLetter(word, static_cast<char>(cp), 0);
    } else if (auto l = kLongs.find(cp); l != std::u32string::npos) {
      AddLetter(word, kLongBase[l], '-');
    } else if (auto s = kShorts.find(cp); s != std::u32string::npos) {
      AddLetter(word, kShortBase[s], 'u');
    } else if (cp == 0x0304) {
      Mark(word, '-');
    } else if (cp == 0x0306) {
      Mark(word, 'u');
    } else if (cp == 0x045E) {  // a y with a breve, written with the Cyrillic letter
      AddLetter(word, 'y', 'u');
    } else if (cp == U'ë' || cp == U'ä' || cp == U'ï' || cp == U'ö' || cp == U'ü') {
      AddLetter(word, "eaiou"[std::u32string(U"ëäïöü").find(cp)], 0);
    }
  }
  return word;
}

// Our spelling: "~" before a long vowel.
Word ReadOurs(const std::string& text) {
  Word word;
  bool longNext = false;
  for (char c : text) {
    if (c == '~') {
      longNext = true;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      AddLetter(word, c, longNext ? '-' : 0);
      longNext = false;
    }
  }
  return word;
}

// Names are capitalised: A-Z, or a capital of Latin Extended-A (Ā, Ă, ...: even code points).
bool StartsWithCapital(const std::string& text) {
  for (char32_t cp : DecodeUtf8(text)) {
    if (cp == '~') continue;
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z';
    return cp >= 0x100 && cp <= 0x17F && cp % 2 == 0;
  }
  return false;
}

std::string Key(const Word& word) {
  std::string key;
  for (const Letter& l : word) key += l.base;
  return key;
}

bool VowelLetter(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// Which letters are vowels, read from collatinus's spelling: its j and v are consonants,
// so are the u of qu and of ngu before a vowel, an i that begins a word before a vowel,
// and an i between two vowels.
std::vector<bool> Vowels(const Word& w) {
  std::vector<bool> vowel(w.size());
  for (std::size_t k = 0; k < w.size(); ++k) {
    char c = w[k].base;
    bool v = VowelLetter(c) && !w[k].consonant;
    bool beforeVowel = k + 1 < w.size() && VowelLetter(w[k + 1].base) && !w[k + 1].consonant;
    if (c == 'u' && k > 0 && w[k - 1].base == 'q') v = false;
    if (c == 'u' && k > 1 && w[k - 1].base == 'g' && w[k - 2].base == 'n' && beforeVowel) v = false;
    if (c == 'i' && k == 0 && beforeVowel) v = false;
    vowel[k] = v;
  }
  for (std::size_t k = 1; k + 1 < w.size(); ++k)
    if (w[k].base == 'i' && vowel[k] && vowel[k - 1] && vowel[k + 1] && !w[k].mark) vowel[k] = false;
  return vowel;
}

bool Diphthong(const Word& w, const std::vector<bool>& vowel, std::size_t k) {
  // The stems mark a diphthong's first vowel long ("āestāt"); a mark on the second is a hiatus.
  if (k + 1 >= w.size() || !vowel[k] || !vowel[k + 1] || w[k + 1].mark) return false;
  std::string pair{w[k].base, w[k + 1].base};
  return pair == "ae" || pair == "oe" || pair == "au";
}

struct Difference {
  std::size_t vowel;  // 1 for the first vowel
  char letter;
  bool oursLong;
};

// The open-syllable vowels where `theirs` marks a length that `ours` does not have. The
// stems mark length by position too, counting a stop with l or r as closing the syllable,
// so there (`positional`) such a vowel is not compared.
std::vector<Difference> Compare(const Word& ours, const Word& theirs, bool positional = false) {
  std::vector<Difference> out;
  std::vector<bool> vowel = Vowels(theirs);
  std::size_t number = 0;
  for (std::size_t k = 0; k < theirs.size(); ++k) {
    if (!vowel[k]) continue;
    ++number;
    if (Diphthong(theirs, vowel, k)) {
      ++k;
      continue;
    }
    std::size_t consonants = 0;
    std::string cluster;
    std::size_t j = k + 1;
    for (; j < theirs.size() && !vowel[j]; ++j) {
      char c = theirs[j].base;
      if (c == 'h' || (c == 'u' && theirs[j - 1].base == 'q') ||
          (c == 'u' && j > 1 && theirs[j - 1].base == 'g' && theirs[j - 2].base == 'n'))
        continue;
      bool between = c == 'i' && j > 0 && vowel[j - 1] && j + 1 < theirs.size() && vowel[j + 1];
      consonants += c == 'x' || c == 'z' || between ? 2 : 1;
      cluster += c;
    }
    bool stopLiquid = consonants == 2 && cluster.size() == 2 &&
                      std::string_view("bcdgptf").find(cluster[0]) != std::string_view::npos &&
                      (cluster[1] == 'l' || cluster[1] == 'r');
    bool open = consonants <= 1 || (j < theirs.size() && stopLiquid && !positional);
    char mark = theirs[k].mark;
    if (!open || (mark != '-' && mark != 'u')) continue;
    bool oursLong = ours[k].mark == '-';
    if (oursLong != (mark == '-')) out.push_back({number, theirs[k].base, oursLong});
  }
  return out;
}

// Parts of speech of our headings a lemma can stand for: exactly, and at most.
struct Classes {
  std::set<std::string> exact, broad;
};

Classes ClassesOf(const CollatinusLemma& lemma) {
  static const std::set<std::string> kVerbs = {"amo",    "moneo",  "lego",   "audio",  "capio", "imitor", "uereor",
                                               "sequor", "patior", "potior", "morior", "facio", "dico",   "eo",
                                               "fio",    "fero",   "sum",    "edo",    "scio",  "possum", "prosum",
                                               "uolo",   "nolo",   "malo",   "aio",    "do",    "licet"};
  static const std::set<std::string> kPronouns = {"nihil",    "ego",     "tu",       "nos",    "uos",       "se",
                                                  "hic",      "ille",    "ipse",     "is",     "idem",      "qui",
                                                  "quis",     "quidam",  "quilibet", "quinam", "quisnam",   "quispiam",
                                                  "quisquam", "quisque", "quisquis", "quiuis", "quicumque", "siquis"};
  static const std::set<std::string> kAdjectives = {
      "doctus",  "fortis", "aureus", "miser",        "infans",        "felix", "diues",   "pulcher",    "acer",
      "facilis", "nonus",  "deni",   "unus",         "deterior",      "uetus", "multus",  "plerique",   "alter",
      "meus",    "duo",    "mille",  "qualiscumque", "quantuscumque", "uter",  "uterque", "unusquisque"};
  static const std::set<std::string> kAdverbs = {"adve",     "advr",      "adv",     "facile",
                                                 "fortiter", "humiliter", "acriter", "misere"};
  static const std::set<std::string> kParticles = {"adv.", "prep.", "conj.", "interj."};
  const std::string& m = lemma.model;
  if (kVerbs.count(m)) return {{"v."}, {"v."}};
  if (kPronouns.count(m)) return {{"pron."}, {"pron.", "adj."}};
  if (kAdjectives.count(m)) return {{"adj."}, {"adj."}};
  if (kAdverbs.count(m)) return {{"adv."}, kParticles};
  if (m == "inv") {
    std::istringstream words(lemma.morphology);
    std::string w;
    while (words >> w)
      if (w == "v.") return {{"v."}, {"v."}};
    if (lemma.morphology.find("num") != std::string::npos) return {{"adj."}, {"adj."}};
    std::set<std::string> exact;
    for (auto [key, cls] :
         {std::pair{"adv", "adv."}, {"prép", "prep."}, {"conj", "conj."}, {"interj", "interj."}, {"excl", "interj."}})
      if (lemma.morphology.find(key) != std::string::npos) exact.insert(cls);
    // Dictionaries part adverbs, prepositions and conjunctions differently.
    return {exact, kParticles};
  }
  return {{"m.", "f.", "n."}, {"m.", "f.", "n."}};
}

// Prefixes collatinus writes unassimilated: ours, then its.
constexpr std::pair<const char*, const char*> kPrefixes[] = {
    {"acc", "adc"},   {"aff", "adf"},   {"agg", "adg"}, {"all", "adl"},   {"ann", "adn"},   {"app", "adp"},
    {"acq", "adq"},   {"arr", "adr"},   {"ass", "ads"}, {"att", "adt"},   {"coll", "conl"}, {"comm", "conm"},
    {"comp", "conp"}, {"corr", "conr"}, {"ill", "inl"}, {"imm", "inm"},   {"imp", "inp"},   {"irr", "inr"},
    {"occ", "obc"},   {"off", "obf"},   {"opp", "obp"}, {"succ", "subc"}, {"suff", "subf"}, {"sugg", "subg"},
    {"summ", "subm"}, {"supp", "subp"}};

std::string FirstWord(const std::string& heading) { return HeadingFirstWord(heading); }

// A heading without what its label states beside the word class, so that it is read
// as any other of its class: "morior, mor~i, mortuus sum, v. intr. (fut. ptcp. morit~urus)"
// gives "morior, mor~i, mortuus sum, v.".
std::string BareHeading(const std::string& heading) {
  std::string bare = heading;
  if (bare.ends_with(')')) {
    int depth = 0;
    for (std::size_t i = bare.size(); i-- > 0;) {
      if (bare[i] == ')') ++depth;
      if (bare[i] == '(' && --depth == 0) {
        if (i > 0 && bare[i - 1] == ' ') bare.erase(i - 1);
        break;
      }
    }
  }
  std::size_t comma = bare.rfind(", ");
  if (comma == std::string::npos) return bare;
  return bare.substr(0, comma + 2) + WordClassOfHeading(bare);
}

// The words of a heading after the first, without its part of speech:
// "veni~o, ven~ire, v~en~i, ventum, v." gives ven~ire, v~en~i, ventum.
std::vector<std::string> LaterWords(const std::string& heading) {
  std::vector<std::string> words;
  std::stringstream parts(heading);
  std::string part;
  std::getline(parts, part, ',');
  while (std::getline(parts, part, ',')) {
    std::istringstream w(part);
    std::string word;
    // Of two perfects (i~i/~iv~i) the first stands for both.
    if (w >> word) words.push_back(word.substr(0, word.find('/')));
  }
  if (!words.empty() && words.back().ends_with('.')) words.pop_back();  // "v.", "adj.", "m."
  return words;
}

// Each stem ("cēp,cēpĕr") against our word that is the stem and an ending (perfect -î,
// supine -um, participle -us, genitive -is, -î, -ae, -ûs, -eî): the stem's letters with
// their marks, then our ending, unmarked.
std::vector<Difference> CompareStems(const std::string& stems, const std::string& oursWord, bool& matched) {
  static const std::set<std::string> kEndings = {"i", "um", "us", "is", "ae", "ei"};
  Word ours = ReadOurs(oursWord);
  std::string key = Key(ours);
  std::stringstream list(stems);
  std::string stem;
  std::vector<Difference> best;
  while (std::getline(list, stem, ',')) {
    Word theirs = ReadTheirs(stem);
    std::string stemKey = Key(theirs);
    if (theirs.empty() || !key.starts_with(stemKey) || !kEndings.count(key.substr(stemKey.size()))) continue;
    for (std::size_t k = theirs.size(); k < ours.size(); ++k) theirs.push_back({ours[k].base, 0, ours[k].consonant});
    std::vector<Difference> d = Compare(ours, theirs, /*positional=*/true);
    if (!matched || d.size() < best.size()) best = d;
    matched = true;
    if (d.empty()) break;
  }
  return best;
}

std::string Ordinal(std::size_t n) {
  return std::to_string(n) + (n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th");
}

// A difference found between one word of a heading and a word or stems of a lemma.
struct Found {
  std::string ourWord, theirWord;
  std::vector<Difference> differences;
};

// The lemmas of the heading's word and part of speech: those of its exact class, else
// of a broad one.
std::vector<std::size_t> Candidates(const std::vector<CollatinusLemma>& lemmas,
                                    const std::unordered_map<std::string, std::vector<std::size_t>>& byKey,
                                    const std::string& first, const std::string& key, const std::string& cls) {
  auto found = byKey.find(key);
  // Each pair has the same length, so the letters still line up one for one.
  for (auto [assimilated, plain] : kPrefixes)
    if (found == byKey.end() && key.starts_with(assimilated))
      found = byKey.find(plain + key.substr(std::string_view(assimilated).size()));
  std::set<std::string> want = cls == "pron." ? std::set<std::string>{"pron.", "adj."} : std::set<std::string>{cls};
  bool capital = StartsWithCapital(first);
  std::vector<std::size_t> exact, broad;
  if (found != byKey.end()) {
    for (std::size_t i : found->second) {
      if (StartsWithCapital(lemmas[i].word) != capital) continue;  // names stand only for names
      Classes c = ClassesOf(lemmas[i]);
      bool e = std::any_of(want.begin(), want.end(), [&](const std::string& x) { return c.exact.count(x); });
      bool b = std::any_of(want.begin(), want.end(), [&](const std::string& x) { return c.broad.count(x); });
      if (e) exact.push_back(i);
      if (b) broad.push_back(i);
    }
  }
  return exact.empty() ? broad : exact;
}

// The differences from the lemma that agrees best: fewest differences in the first word,
// then in the rest; empty when one agrees.
std::vector<Found> BestMatch(const std::vector<CollatinusLemma>& lemmas, const std::vector<Word>& words,
                             const std::vector<std::size_t>& candidates, const std::string& heading,
                             const std::string& first, const Word& ours, const std::string& cls) {
  std::vector<std::string> later = LaterWords(heading);
  std::vector<Found> best;
  std::size_t bestCount = SIZE_MAX;
  for (std::size_t i : candidates) {
    std::vector<Found> found;
    std::vector<Difference> d = Compare(ours, words[i]);
    if (!d.empty()) found.push_back({first, lemmas[i].word, d});
    // A verb's perfect and supine, a noun's or adjective's genitive, against its stems.
    // (Infinitive, perfect, supine; a deponent's infinitive and participle.)
    bool verb = cls == "v.";
    bool deponent = heading.find(" sum,") != std::string::npos;
    std::vector<std::pair<std::size_t, const std::string*>> parts;
    if (verb && later.size() >= 2) parts.push_back({1, deponent ? &lemmas[i].supines : &lemmas[i].stems});
    if (verb && later.size() >= 3) parts.push_back({2, &lemmas[i].supines});
    if (!verb && !later.empty()) parts.push_back({0, &lemmas[i].stems});
    for (auto [at, stems] : parts) {
      bool matched = false;
      std::vector<Difference> s = CompareStems(*stems, later[at], matched);
      if (matched && !s.empty()) found.push_back({later[at], *stems, s});
    }
    std::size_t count = 0;
    for (const Found& f : found) count += f.differences.size() + (f.ourWord == first ? 100 : 0);
    if (count < bestCount) best = found, bestCount = count;
    if (count == 0) break;
  }
  return best;
}

}  // namespace

std::filesystem::path CollatinusDataFolder() {
  if (const char* named = std::getenv("QUORVIX_COLLATINUS")) return named;
  return std::filesystem::path(kCollatinusLemmaFile).parent_path();
}

std::filesystem::path CollatinusLemmaFile() {
  std::filesystem::path folder = CollatinusDataFolder();
  return folder.empty() ? folder : folder / "lemmes.la";
}

LemmaFinder::LemmaFinder(const std::vector<CollatinusLemma>& lemmas) : lemmas_(lemmas) {
  for (std::size_t i = 0; i < lemmas.size(); ++i) byKey_[Key(ReadTheirs(lemmas[i].word))].push_back(i);
}

std::vector<std::size_t> LemmaFinder::Find(const std::string& heading) const {
  std::string bare = BareHeading(heading);
  std::string first = FirstWord(bare);
  if (first.empty() || first.front() == '-') return {};
  std::size_t space = bare.find_last_of(' ');
  std::string cls = space == std::string::npos ? bare : bare.substr(space + 1);
  return Candidates(lemmas_, byKey_, first, Key(ReadOurs(first)), cls);
}

std::vector<CollatinusLemma> ReadCollatinusLemmas(std::istream& in) {
  std::vector<CollatinusLemma> lemmas;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '!') continue;
    std::vector<std::string> fields;
    std::stringstream parts(line);
    std::string field;
    while (std::getline(parts, field, '|')) fields.push_back(field);
    if (fields.size() < 5) continue;
    long count = 0;
    if (fields.size() > 5 && !fields[5].empty() &&
        std::all_of(fields[5].begin(), fields[5].end(), [](char c) { return c >= '0' && c <= '9'; }))
      count = std::stol(fields[5]);
    lemmas.push_back({fields[0].substr(0, fields[0].find('=')), fields[1], fields[2], fields[3], fields[4], count});
  }
  return lemmas;
}

QuantityComparison CompareQuantities(const std::vector<HeadingAt>& headings, const std::vector<CollatinusLemma>& lemmas,
                                     const std::map<std::string, std::string>& allowed) {
  return CompareQuantities(headings, LemmaFinder(lemmas), allowed);
}

QuantityComparison CompareQuantities(const std::vector<HeadingAt>& headings, const LemmaFinder& finder,
                                     const std::map<std::string, std::string>& allowed) {
  const std::vector<CollatinusLemma>& lemmas = finder.Lemmas();
  std::vector<Word> words;
  words.reserve(lemmas.size());
  for (const CollatinusLemma& lemma : lemmas) words.push_back(ReadTheirs(lemma.word));
  QuantityComparison result;
  for (const HeadingAt& h : headings) {
    std::string heading = BareHeading(h.heading);
    std::string first = FirstWord(heading);
    if (first.empty() || first.front() == '-') continue;
    Word ours = ReadOurs(first);
    std::size_t space = heading.find_last_of(' ');
    std::string cls = space == std::string::npos ? heading : heading.substr(space + 1);
    std::vector<std::size_t> candidates = finder.Find(h.heading);
    if (candidates.empty()) {
      ++result.notFound;
      continue;
    }
    ++result.compared;
    std::vector<Found> best = BestMatch(lemmas, words, candidates, heading, first, ours, cls);
    if (best.empty()) continue;
    if (allowed.count(first)) {
      ++result.allowed;
      continue;
    }
    for (const Found& f : best) {
      std::string what;
      for (const Difference& d : f.differences)
        what += std::string(what.empty() ? "" : "; ") + d.letter + " (" + Ordinal(d.vowel) + " vowel) " +
                (d.oursLong ? "long here, short there" : "short here, long there");
      result.differences.push_back({h.line, "\"" + f.ourWord + "\" and collatinus's \"" + f.theirWord +
                                                "\" differ in an open syllable: " + what});
    }
  }
  return result;
}

}  // namespace quorvix
