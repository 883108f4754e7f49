#include "making/proposer_rules.h"

#include <array>

namespace quorvix {

namespace {

// Rows a Latinist may change: a reading that is rare in narrative prose loses, its
// commoner twin of the same spelling gains.
constexpr std::array kPreferences{
    AnalysisPreference{"inf. act.", 1.5},  // amare: infinitive, not the imperative passive
    AnalysisPreference{"imp. pass.", -2.0},
    AnalysisPreference{"fut. ind. pass. 2", -1.5},  // regere read as a future passive
    AnalysisPreference{"pres. subj. pass. 2", -1.5},
    AnalysisPreference{"perf. ind.", 0.6, Where::Narrative},  // the stories are told in the perfect
    AnalysisPreference{"dat.", -0.4},                         // dative and ablative alike: the ablative is commoner
    AnalysisPreference{"loc.", -3.0},
    AnalysisPreference{"acc. sg. n.", 0.3},  // a neuter in -um is more often object than subject
    AnalysisPreference{"pres.", 2.0, Where::Anywhere, "inquam"},
    AnalysisPreference{"pres. ptcp. acc. sg. n.", -0.8},        // ridens: said of the one who laughs
    AnalysisPreference{"acc.", 1.0, Where::Anywhere, "sui"},    // se is the object far oftener
    AnalysisPreference{"acc.", 1.0, Where::Anywhere, "nihil"},  // nihil likewise
    AnalysisPreference{"voc.", -3.0, Where::Anywhere,
                       "tu"},  // tu between commas is still the subject  // inquit tells the words as they are said
    AnalysisPreference{"ind.", 0.2},
    AnalysisPreference{"imp.", -0.5},
    AnalysisPreference{"gen. pl.", -0.2},
    AnalysisPreference{"sup.", -1.0},
    AnalysisPreference{"gerund", -0.3},
};

constexpr std::array kWordReadings{
    WordReading{"quoque", "quoque, adv.", 3.0},
    WordReading{"neque", "neque, conj.", 3.0},
    WordReading{"quam", "quam, adv.", 2.0},
    WordReading{"quod", "quod, conj.", 1.5},
    WordReading{"vero", "v~er~o, adv.", 3.0},
    WordReading{"superbe", "superb~e, adv.", 3.0},
    WordReading{"facile", "facile, adv.", 1.5},
    WordReading{"nos", "n~os, nostrum, pron.", 2.0},
    WordReading{"nobis", "n~os, nostrum, pron.", 2.0},
    WordReading{"vos", "v~os, vestrum, pron.", 2.0},
    WordReading{"vobis", "v~os, vestrum, pron.", 2.0},
    WordReading{"sola", "s~olus, s~ola, s~olum, adj.", 2.0},  // alone, not the plural of solum
};

constexpr std::array kClauseMoods{
    ClauseMood{"cum", "subj.", 2.0},     ClauseMood{"ut", "subj.", 1.5},      ClauseMood{"ne", "subj.", 1.5},
    ClauseMood{"utinam", "subj.", 2.0},  ClauseMood{"quamquam", "ind.", 1.0}, ClauseMood{"quia", "ind.", 1.0},
    ClauseMood{"postquam", "ind.", 1.0}, ClauseMood{"ubi", "ind.", 0.5},      ClauseMood{"dum", "pres. ind.", 1.0},
};

constexpr std::array kInfinitiveVerbs{
    InfinitiveVerb{"dico", true},      InfinitiveVerb{"aio", true},       InfinitiveVerb{"puto", true},
    InfinitiveVerb{"credo", true},     InfinitiveVerb{"scio", true},      InfinitiveVerb{"video", true},
    InfinitiveVerb{"audio", true},     InfinitiveVerb{"sentio", true},    InfinitiveVerb{"nego", true},
    InfinitiveVerb{"respondeo", true}, InfinitiveVerb{"intellego", true}, InfinitiveVerb{"spero", true},
    InfinitiveVerb{"iubeo", true},     InfinitiveVerb{"narro", true},     InfinitiveVerb{"existimo", true},
    InfinitiveVerb{"possum", false},   InfinitiveVerb{"volo", false},     InfinitiveVerb{"nolo", false},
    InfinitiveVerb{"malo", false},     InfinitiveVerb{"debeo", false},    InfinitiveVerb{"constituo", false},
    InfinitiveVerb{"cupio", false},    InfinitiveVerb{"coepi", false},    InfinitiveVerb{"incipio", false},
    InfinitiveVerb{"conor", false},    InfinitiveVerb{"audeo", false},    InfinitiveVerb{"soleo", false},
    InfinitiveVerb{"statuo", false},   InfinitiveVerb{"cogo", false},     InfinitiveVerb{"desino", false},
    InfinitiveVerb{"studeo", false},   InfinitiveVerb{"paro", false},     InfinitiveVerb{"disco", false},
    InfinitiveVerb{"licet", false},    InfinitiveVerb{"oportet", false},  InfinitiveVerb{"decet", false},
};

constexpr std::array<std::string_view, 7> kVerbsWithoutObject{"sum",   "fio",    "possum", "adsum",
                                                              "absum", "videor", "maneo"};

constexpr std::array kWordsAfterReadings{
    WordAfterReading{"quam", "comp.", "quam, adv.", 3.0},  // meliorem esse quam divitias
};

constexpr std::array<std::string_view, 1> kRelativePronouns{"qui"};
constexpr std::array<std::string_view, 2> kPronounsOfTheirClause{"qui", "quis"};

constexpr std::array<std::string_view, 14> kDativeVerbs{"do",      "dico",   "respondeo", "narro",    "ostendo",
                                                        "mitto",   "trado",  "monstro",   "promitto", "reddo",
                                                        "praebeo", "nuntio", "offero",    "debeo"};

constexpr std::array kPairedWords{
    PairedWord{"quam", "tam", true, "quam, adv.", 3.0},              // tam dulcem ... quam formam
    PairedWord{"ne", "quidem", false, "n~e, adv.", 3.0},             // ne id quidem
    PairedWord{"quo", "eo", false, "qu~i, quae, quod, pron.", 2.0},  // quo magis ..., eo artius
};

constexpr ContextWeights kWeights{
    .agreement = 1.5,
    .agreementWithoutNoun = 0.4,
    .agreementWithLead = 1.0,
    .title = 1.5,
    .governedCase = 3.0,
    .notGovernedCase = -1.0,
    .prepositionFitting = 1.5,
    .entryCase = 1.5,
    .infinitive = 1.0,
    .accusativeSubject = 0.5,
    .ablativeWithPassive = 1.0,
    .perfectPassive = 1.5,
    .ablativeAbsolute = 1.5,
    .vocativeInSpeech = 2.0,
    .vocativeElsewhere = -2.5,
    .firstSecondOutsideSpeech = -2.0,
    .object = 1.0,
    .subjectFirst = 1.0,
    .neuterObject = 0.8,
    .relativeAntecedent = 1.0,
    .relativeAfterComma = 1.0,
    .relativeWithoutNoun = -2.5,
    .adjectiveWithoutNoun = -2.5,
    .feminineAlone = -1.5,
    .genitiveAfterNoun = 1.2,
    .dativeWithVerb = 0.8,
    .onlyVerb = 1.0,
    .subjectAgrees = 0.6,
    .enclitic = -4.0,
    .corpusCount = 0.6,
    .adverbOverAdjective = 1.2,
    .adjectiveOverParticiple = 1.0,
    .adjectiveOverPronoun = 1.0,
    .teacherMarks = 6.0,
    .likelyMargin = 1.0,
    .likelySentenceLead = 0.5,
    .likelyPreferenceLead = 2.0,
};

}  // namespace

std::span<const std::string_view> VerbsWithoutObject() { return kVerbsWithoutObject; }
std::span<const std::string_view> DativeVerbs() { return kDativeVerbs; }
std::span<const PairedWord> PairedWords() { return kPairedWords; }
std::span<const WordAfterReading> WordsAfterReadings() { return kWordsAfterReadings; }
std::span<const std::string_view> RelativePronouns() { return kRelativePronouns; }
std::span<const std::string_view> PronounsOfTheirClause() { return kPronounsOfTheirClause; }
std::span<const AnalysisPreference> AnalysisPreferences() { return kPreferences; }
std::span<const WordReading> WordReadings() { return kWordReadings; }
std::span<const ClauseMood> ClauseMoods() { return kClauseMoods; }
std::span<const InfinitiveVerb> InfinitiveVerbs() { return kInfinitiveVerbs; }
const ContextWeights& Weights() { return kWeights; }

}  // namespace quorvix
