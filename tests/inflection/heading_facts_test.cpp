// The facts a heading states as school dictionaries do (v. intr., (no comp.),
// (gen. pl. mûrium), (no pl.), (fut. ptcp. moritûrus), two perfects, v. impers.), and the nouns a
// grammar declines by name; the tables are the grammar's, whole.
#include "inflection/word_forms.h"
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectExactParadigm;
using testing::ExpectParadigm;
using testing::Paradigm;

// An intransitive verb has its passive only impersonally: the third singular, the
// infinitive, and the neuter of the participle and the gerundive (ventum est, veniendum est).
TEST(HeadingFacts, IntransitiveVerbExactly) {
  ExpectExactParadigm(
      "veni~o, ven~ire, v~en~i, ventum, v. intr.",
      Paradigm{{"pres. imp. act. 2 sg.", "venî"},
               {"pres. imp. act. 2 pl.", "venîte"},
               {"fut. imp. act. 2/3 sg.", "venîtô"},
               {"fut. imp. act. 2 pl.", "venîtôte"},
               {"fut. imp. act. 3 pl.", "veniuntô"},
               {"pres. inf. act.", "venîre"},
               {"perf. inf. act.", "vênisse"},
               {"pres. ind. pass. 3 sg.", "venîtur"},
               {"impf. ind. pass. 3 sg.", "veniêbâtur"},
               {"fut. ind. pass. 3 sg.", "veniêtur"},
               {"pres. subj. pass. 3 sg.", "veniâtur"},
               {"impf. subj. pass. 3 sg.", "venîrêtur"},
               {"pres. inf. pass.", "venîrî"},
               {"perf. ptcp. pass. nom./acc. sg. n.", "ventum"},
               {"ger. gen.", "veniendî"},
               {"ger. dat./abl.", "veniendô"},
               {"ger. acc.", "veniendum"},
               {"gerv. nom./acc. sg. n.", "veniendum"},
               {"sup. acc.", "ventum"},
               {"sup. abl.", "ventû"}}
          .Persons("pres. ind. act.", {"veniô", "venîs", "venit", "venîmus", "venîtis", "veniunt"})
          .Persons("impf. ind. act.", {"veniêbam", "veniêbâs", "veniêbat", "veniêbâmus", "veniêbâtis", "veniêbant"})
          .Persons("fut. ind. act.", {"veniam", "veniês", "veniet", "veniêmus", "veniêtis", "venient"})
          .Persons("pres. subj. act.", {"veniam", "veniâs", "veniat", "veniâmus", "veniâtis", "veniant"})
          .Persons("impf. subj. act.", {"venîrem", "venîrês", "venîret", "venîrêmus", "venîrêtis", "venîrent"})
          .Persons("perf. ind. act.", {"vênî", "vênistî", "vênit", "vênimus", "vênistis", "vênêrunt, vênêre"})
          .Persons("plpf. ind. act.", {"vêneram", "vênerâs", "vênerat", "vênerâmus", "vênerâtis", "vênerant"})
          .Persons("futp. ind. act.", {"vênerô", "vêneris", "vênerit", "vênerimus", "vêneritis", "vênerint"})
          .Persons("perf. subj. act.", {"vênerim", "vênerîs", "vênerit", "vênerîmus", "vênerîtis", "vênerint"})
          .Persons("plpf. subj. act.", {"vênissem", "vênissês", "vênisset", "vênissêmus", "vênissêtis", "vênissent"})
          .PresentParticiple("pres. ptcp. act.", "veniêns", "venient")
          .Bonus("fut. ptcp. act.", "ventûr"));
}

// The faults of the rules alone, by verbs of each conjugation the book marks intransitive:
// no personal passive, no participle used of a person; the impersonal passive stays.
TEST(HeadingFacts, IntransitiveVerbsOfEachConjugation) {
  struct Case {
    const char* heading;
    std::vector<testing::ParadigmRow> rows;
  };
  const Case cases[] = {
      {"st~o, st~are, stet~i, statum, v. intr.",
       {{"pres. ind. pass. 1 sg.", ""},
        {"pres. ind. pass. 3 sg.", "stâtur"},
        {"impf. ind. pass. 3 sg.", "stâbâtur"},
        {"fut. ind. pass. 2 sg.", ""},
        {"pres. imp. pass. 2 sg.", ""},
        {"perf. ptcp. pass. nom. sg. m.", ""},
        {"perf. ptcp. pass. nom. sg. n.", "statum"},
        {"gerv. nom. sg. m.", ""},
        {"sup. acc.", "statum"}}},
      {"iace~o, iac~ere, iacu~i, v. intr.",
       {{"pres. ind. pass. 1 sg.", ""},
        {"pres. ind. pass. 2 sg.", ""},
        {"pres. ind. pass. 3 sg.", "iacêtur"},
        {"pres. inf. pass.", "iacêrî"},
        {"pres. inf. act.", "iacêre"}}},
      {"noce~o, noc~ere, nocu~i, nocitum, v. intr.",
       {{"pres. ind. pass. 2 sg.", ""},
        {"pres. ind. pass. 3 sg.", "nocêtur"},
        {"pres. subj. pass. 3 pl.", ""},
        {"perf. ptcp. pass. acc. sg. m.", ""},
        {"fut. ptcp. act. nom. sg. m.", "nocitûrus"}}},
      {"curr~o, currere, cucurr~i, cursum, v. intr.",
       {{"pres. ind. pass. 3 sg.", "curritur"},
        {"pres. ind. pass. 3 pl.", ""},
        {"gerv. acc. sg. n.", "currendum"},
        {"gerv. gen. sg. n.", ""}}},
      // A deponent has no passive to lose; its gerundive is the impersonal one.
      {"proficiscor, proficisc~i, profectus sum, v. intr.",
       {{"pres. ind. 1 sg.", "proficiscor"},
        {"perf. ptcp. nom. sg. m.", "profectus"},
        {"gerv. nom. sg. n.", "proficiscendum"},
        {"gerv. nom. sg. m.", ""}}},
  };
  for (const Case& c : cases) ExpectParadigm(c.heading, c.rows);
}

// A semi-deponent marked intransitive keeps its forms, its perfect participle used of a
// person among them, and has the impersonal gerundive alone (gaudendum est).
TEST(HeadingFacts, IntransitiveSemiDeponentExactly) {
  ExpectExactParadigm(
      "gaude~o, gaud~ere, g~av~isus sum, v. intr.",
      Paradigm{{"pres. imp. 2 sg.", "gaudê"},
               {"pres. imp. 2 pl.", "gaudête"},
               {"fut. imp. 2/3 sg.", "gaudêtô"},
               {"fut. imp. 2 pl.", "gaudêtôte"},
               {"fut. imp. 3 pl.", "gaudentô"},
               {"pres. inf.", "gaudêre"},
               {"ger. gen.", "gaudendî"},
               {"ger. dat./abl.", "gaudendô"},
               {"ger. acc.", "gaudendum"},
               {"gerv. nom./acc. sg. n.", "gaudendum"}}
          .Persons("pres. ind.", {"gaudeô", "gaudês", "gaudet", "gaudêmus", "gaudêtis", "gaudent"})
          .Persons("impf. ind.", {"gaudêbam", "gaudêbâs", "gaudêbat", "gaudêbâmus", "gaudêbâtis", "gaudêbant"})
          .Persons("fut. ind.", {"gaudêbô", "gaudêbis", "gaudêbit", "gaudêbimus", "gaudêbitis", "gaudêbunt"})
          .Persons("pres. subj.", {"gaudeam", "gaudeâs", "gaudeat", "gaudeâmus", "gaudeâtis", "gaudeant"})
          .Persons("impf. subj.", {"gaudêrem", "gaudêrês", "gaudêret", "gaudêrêmus", "gaudêrêtis", "gaudêrent"})
          .PresentParticiple("pres. ptcp.", "gaudêns", "gaudent")
          .Bonus("perf. ptcp.", "gâvîs")
          .Bonus("fut. ptcp.", "gâvîsûr"));
}

// A compound of eô that takes an object has a whole passive; eô's own is impersonal.
TEST(HeadingFacts, TransitiveCompoundOfEoExactly) {
  ExpectExactParadigm(
      "ine~o, in~ire, ini~i, initum, v. tr.",
      Paradigm{{"pres. imp. act. 2 sg.", "inî"},
               {"pres. imp. act. 2 pl.", "inîte"},
               {"fut. imp. act. 2/3 sg.", "inîtô"},
               {"fut. imp. act. 2 pl.", "inîtôte"},
               {"fut. imp. act. 3 pl.", "ineuntô"},
               {"pres. imp. pass. 2 sg.", "inîre"},
               {"pres. imp. pass. 2 pl.", "inîminî"},
               {"fut. imp. pass. 2/3 sg.", "inîtor"},
               {"fut. imp. pass. 3 pl.", "ineuntor"},
               {"pres. inf. act.", "inîre"},
               {"pres. inf. pass.", "inîrî"},
               {"perf. inf. act.", "inîsse"},
               {"ger. gen.", "ineundî"},
               {"ger. dat./abl.", "ineundô"},
               {"ger. acc.", "ineundum"},
               {"sup. acc.", "initum"},
               {"sup. abl.", "initû"}}
          .Persons("pres. ind. act.", {"ineô", "inîs", "init", "inîmus", "inîtis", "ineunt"})
          .Persons("impf. ind. act.", {"inîbam", "inîbâs", "inîbat", "inîbâmus", "inîbâtis", "inîbant"})
          .Persons("fut. ind. act.", {"inîbô", "inîbis", "inîbit", "inîbimus", "inîbitis", "inîbunt"})
          .Persons("pres. subj. act.", {"ineam", "ineâs", "ineat", "ineâmus", "ineâtis", "ineant"})
          .Persons("impf. subj. act.", {"inîrem", "inîrês", "inîret", "inîrêmus", "inîrêtis", "inîrent"})
          .Persons("pres. ind. pass.", {"ineor", "inîris", "inîtur", "inîmur", "inîminî", "ineuntur"})
          .Persons("impf. ind. pass.",
                   {"inîbar", "inîbâris, inîbâre", "inîbâtur", "inîbâmur", "inîbâminî", "inîbantur"})
          .Persons("fut. ind. pass.", {"inîbor", "inîberis, inîbere", "inîbitur", "inîbimur", "inîbiminî", "inîbuntur"})
          .Persons("pres. subj. pass.", {"inear", "ineâris, ineâre", "ineâtur", "ineâmur", "ineâminî", "ineantur"})
          .Persons("impf. subj. pass.",
                   {"inîrer", "inîrêris, inîrêre", "inîrêtur", "inîrêmur", "inîrêminî", "inîrentur"})
          .Persons("perf. ind. act.", {"iniî", "inîstî", "iniit", "iniimus", "inîstis", "iniêrunt, iniêre"})
          .Persons("plpf. ind. act.", {"inieram", "inierâs", "inierat", "inierâmus", "inierâtis", "inierant"})
          .Persons("futp. ind. act.", {"inierô", "inieris", "inierit", "inierimus", "inieritis", "inierint"})
          .Persons("perf. subj. act.", {"inierim", "inierîs", "inierit", "inierîmus", "inierîtis", "inierint"})
          .Persons("plpf. subj. act.", {"inîssem", "inîssês", "inîsset", "inîssêmus", "inîssêtis", "inîssent"})
          .PresentParticiple("pres. ptcp. act.", "iniêns", "ineunt")
          .Bonus("gerv.", "ineund")
          .Bonus("perf. ptcp. pass.", "init")
          .Bonus("fut. ptcp. act.", "initûr"));
  ExpectParadigm("sube~o, sub~ire, subi~i, subitum, v. tr.", {{"pres. ind. pass. 1 sg.", "subeor"},
                                                              {"pres. ind. pass. 3 pl.", "subeuntur"},
                                                              {"perf. ptcp. pass. nom. sg. m.", "subitus"}});
  ExpectParadigm("tr~anse~o, tr~ans~ire, tr~ansi~i, tr~ansitum, v. tr.",
                 {{"pres. ind. pass. 3 sg.", "trânsîtur"}, {"perf. ptcp. pass. nom. sg. n.", "trânsitum"}});
  // Unmarked, eô and its compounds keep to the active, as the rules alone give them.
  ExpectParadigm("ine~o, in~ire, ini~i, initum, v.",
                 {{"pres. ind. pass. 3 sg.", ""}, {"perf. ptcp. pass. nom. sg. m.", ""}, {"sup. acc.", "initum"}});
}

// A future participle stated in the heading, and a verb with no supine.
TEST(HeadingFacts, StatedFutureParticipleExactly) {
  ExpectExactParadigm(
      "morior, mor~i, mortuus sum, v. intr. (fut. ptcp. morit~urus, no sup.)",
      Paradigm{{"pres. imp. 2 sg.", "morere"},
               {"pres. imp. 2 pl.", "moriminî"},
               {"fut. imp. 2/3 sg.", "moritor"},
               {"fut. imp. 3 pl.", "moriuntor"},
               {"pres. inf.", "morî"},
               {"ger. gen.", "moriendî"},
               {"ger. dat./abl.", "moriendô"},
               {"ger. acc.", "moriendum"},
               {"gerv. nom./acc. sg. n.", "moriendum"}}
          .Persons("pres. ind.", {"morior", "moreris", "moritur", "morimur", "moriminî", "moriuntur"})
          .Persons("impf. ind.",
                   {"moriêbar", "moriêbâris, moriêbâre", "moriêbâtur", "moriêbâmur", "moriêbâminî", "moriêbantur"})
          .Persons("fut. ind.", {"moriar", "moriêris, moriêre", "moriêtur", "moriêmur", "moriêminî", "morientur"})
          .Persons("pres. subj.", {"moriar", "moriâris, moriâre", "moriâtur", "moriâmur", "moriâminî", "moriantur"})
          .Persons("impf. subj.",
                   {"morerer", "morerêris, morerêre", "morerêtur", "morerêmur", "morerêminî", "morerentur"})
          .PresentParticiple("pres. ptcp.", "moriêns", "morient")
          .Bonus("perf. ptcp.", "mortu")
          .Bonus("fut. ptcp.", "moritûr"));
  // The future participle on the present stem, not on the participle's (nâtûrus).
  ExpectParadigm("n~ascor, n~asc~i, n~atus sum, v. intr. (fut. ptcp. n~ascit~urus)",
                 {{"fut. ptcp. nom. sg. m.", "nâscitûrus"},
                  {"fut. ptcp. gen. pl. f.", "nâscitûrârum"},
                  {"perf. ptcp. nom. sg. m.", "nâtus"}});
  // An active verb: the stated participle replaces the rule's, the supine stays.
  ExpectParadigm("pari~o, parere, peper~i, partum, v. (fut. ptcp. parit~urus)",
                 {{"fut. ptcp. act. nom. sg. m.", "paritûrus"},
                  {"fut. ptcp. act. acc. pl. f.", "paritûrâs"},
                  {"sup. acc.", "partum"},
                  {"perf. ptcp. pass. nom. sg. m.", "partus"}});
  ExpectParadigm("sum, esse, fu~i, v. (no fut. ptcp.)",
                 {{"fut. ptcp. act. nom. sg. m.", ""}, {"pres. inf. act.", "esse"}});
}

TEST(HeadingFacts, ImpersonalVerbsExactly) {
  ExpectExactParadigm("licet, lic~ere, licuit, v. impers.", {{"pres. ind. act. 3 sg.", "licet"},
                                                             {"impf. ind. act. 3 sg.", "licêbat"},
                                                             {"fut. ind. act. 3 sg.", "licêbit"},
                                                             {"pres. subj. act. 3 sg.", "liceat"},
                                                             {"impf. subj. act. 3 sg.", "licêret"},
                                                             {"perf. ind. act. 3 sg.", "licuit"},
                                                             {"plpf. ind. act. 3 sg.", "licuerat"},
                                                             {"futp. ind. act. 3 sg.", "licuerit"},
                                                             {"perf. subj. act. 3 sg.", "licuerit"},
                                                             {"plpf. subj. act. 3 sg.", "licuisset"},
                                                             {"pres. inf. act.", "licêre"},
                                                             {"perf. inf. act.", "licuisse"}});
  // Marked, an impersonal verb of another conjugation is read too.
  ExpectExactParadigm("pluit, pluere, pluit, v. impers.", {{"pres. ind. act. 3 sg.", "pluit"},
                                                           {"impf. ind. act. 3 sg.", "pluêbat"},
                                                           {"fut. ind. act. 3 sg.", "pluet"},
                                                           {"pres. subj. act. 3 sg.", "pluat"},
                                                           {"impf. subj. act. 3 sg.", "plueret"},
                                                           {"perf. ind. act. 3 sg.", "pluit"},
                                                           {"plpf. ind. act. 3 sg.", "pluerat"},
                                                           {"futp. ind. act. 3 sg.", "pluerit"},
                                                           {"perf. subj. act. 3 sg.", "pluerit"},
                                                           {"plpf. subj. act. 3 sg.", "pluisset"},
                                                           {"pres. inf. act.", "pluere"},
                                                           {"perf. inf. act.", "pluisse"}});
}

// -ris alone in the present indicative, in every conjugation; -re stays in the others.
TEST(HeadingFacts, PassiveInReOutsideThePresentOnly) {
  struct Case {
    const char* heading;
    const char *present, *imperfect, *future;
  };
  const Case cases[] = {
      {"am~o, am~are, am~av~i, am~atum, v.", "amâris", "amâbâris, amâbâre", "amâberis, amâbere"},
      {"mone~o, mon~ere, monu~i, monitum, v.", "monêris", "monêbâris, monêbâre", "monêberis, monêbere"},
      {"reg~o, regere, r~ex~i, r~ectum, v.", "regeris", "regêbâris, regêbâre", "regêris, regêre"},
      {"capi~o, capere, c~ep~i, captum, v.", "caperis", "capiêbâris, capiêbâre", "capiêris, capiêre"},
      {"audi~o, aud~ire, aud~iv~i, aud~itum, v.", "audîris", "audiêbâris, audiêbâre", "audiêris, audiêre"},
      {"d~o, dare, ded~i, datum, v.", "daris", "dabâris, dabâre", "daberis, dabere"},
  };
  for (const Case& c : cases)
    ExpectParadigm(c.heading, {{"pres. ind. pass. 2 sg.", c.present},
                               {"impf. ind. pass. 2 sg.", c.imperfect},
                               {"fut. ind. pass. 2 sg.", c.future}});
}

TEST(HeadingFacts, StatedGenitivePluralExactly) {
  // An i-stem by its genitive plural: -ium, and -îs beside -ês in the accusative.
  ExpectExactParadigm("m~us, m~uris, m. (gen. pl. m~urium)", {{"nom./voc. sg.", "mûs"},
                                                              {"gen. sg.", "mûris"},
                                                              {"dat. sg.", "mûrî"},
                                                              {"acc. sg.", "mûrem"},
                                                              {"abl. sg.", "mûre"},
                                                              {"nom./voc. pl.", "mûrês"},
                                                              {"gen. pl.", "mûrium"},
                                                              {"dat./abl. pl.", "mûribus"},
                                                              {"acc. pl.", "mûrês, mûrîs"}});
  ExpectParadigm("m~ens~is, m~ensis, m. (gen. pl. m~ensium/m~ensum)",
                 {{"gen. pl.", "mênsium, mênsum"}, {"acc. pl.", "mênsês, mênsîs"}});
  // A genitive plural in -um makes a consonant stem, without -îs.
  ExpectParadigm("p~anis, p~anis, m. (gen. pl. p~anum)", {{"gen. pl.", "pânum"}, {"acc. pl.", "pânês"}});
  // A neuter that the rules read as a consonant stem, an i-stem in the plural only.
  ExpectExactParadigm("os, ossis, n. (gen. pl. ossium)", {{"nom./acc./voc. sg.", "os"},
                                                          {"gen. sg.", "ossis"},
                                                          {"dat. sg.", "ossî"},
                                                          {"abl. sg.", "osse"},
                                                          {"nom./acc./voc. pl.", "ossa"},
                                                          {"gen. pl.", "ossium"},
                                                          {"dat./abl. pl.", "ossibus"}});
}

TEST(HeadingFacts, NounWithoutPluralExactly) {
  ExpectExactParadigm("n~em~o, n~eminis, m. (no pl.)", {{"nom./voc. sg.", "nêmô"},
                                                        {"gen. sg.", "nêminis"},
                                                        {"dat. sg.", "nêminî"},
                                                        {"acc. sg.", "nêminem"},
                                                        {"abl. sg.", "nêmine"}});
  ExpectExactParadigm("aurum, aur~i, n. (no pl.)",
                      {{"nom./acc./voc. sg.", "aurum"}, {"gen. sg.", "aurî"}, {"dat./abl. sg.", "aurô"}});
}

// Nouns a grammar declines by name.
TEST(HeadingFacts, IrregularNounsExactly) {
  ExpectExactParadigm("b~os, bovis, m.", {{"nom./voc. sg.", "bôs"},
                                          {"gen. sg.", "bovis"},
                                          {"dat. sg.", "bovî"},
                                          {"acc. sg.", "bovem"},
                                          {"abl. sg.", "bove"},
                                          {"nom./acc./voc. pl.", "bovês"},
                                          {"gen. pl.", "boum, bovum"},
                                          {"dat./abl. pl.", "bôbus, bûbus"}});
  // famês: of the third declension with the fifth's ablative, in the singular only.
  ExpectExactParadigm("fam~es, famis, f.", {{"nom./voc. sg.", "famês"},
                                            {"gen. sg.", "famis"},
                                            {"dat. sg.", "famî"},
                                            {"acc. sg.", "famem"},
                                            {"abl. sg.", "famê"}});
}

TEST(HeadingFacts, AdjectiveWithoutComparisonExactly) {
  ExpectExactParadigm("t~alis, t~ale, adj. (no comp.)", {{"nom./voc. sg. m./f.", "tâlis"},
                                                         {"nom./acc./voc. sg. n.", "tâle"},
                                                         {"gen. sg. m./f./n.", "tâlis"},
                                                         {"dat. sg. m./f./n.", "tâlî"},
                                                         {"acc. sg. m./f.", "tâlem"},
                                                         {"abl. sg. m./f./n.", "tâlî"},
                                                         {"nom./voc. pl. m./f.", "tâlês"},
                                                         {"nom./acc./voc. pl. n.", "tâlia"},
                                                         {"gen. pl. m./f./n.", "tâlium"},
                                                         {"dat./abl. pl. m./f./n.", "tâlibus"},
                                                         {"acc. pl. m./f.", "tâlês, tâlîs"}});
  // An adverb the heading names, with or without degrees.
  ExpectParadigm(
      "duplex, duplicis, adj. (no comp., adv. dupliciter)",
      {{"adv.", "dupliciter"}, {"comp. nom. sg. m./f.", ""}, {"comp. adv.", ""}, {"gen. sg. m.", "duplicis"}});
  ExpectParadigm("l~enis, l~ene, adj. (adv. l~eniter)",
                 {{"adv.", "lêniter"}, {"comp. adv.", "lênius"}, {"superl. nom. sg. m.", "lênissimus"}});
  ExpectParadigm("c~unctus, c~uncta, c~unctum, adj. (no comp.)",
                 {{"nom. sg. m.", "cûnctus"}, {"comp. nom. sg. m.", ""}, {"superl. nom. sg. m.", ""}, {"adv.", ""}});
}

// The degrees a heading names take the place of the rule's; an adverb only where the
// named table of irregular degrees has one.
TEST(HeadingFacts, StatedComparisonExactly) {
  ExpectExactParadigm("superus, supera, superum, adj. (comp. superior, superl. supr~emus/summus)",
                      Paradigm{}
                          .Bonus("", "super")
                          .Comparative("comp.", "superi")
                          .Row("superl. nom. sg. m.", "suprêmus, summus")
                          .Row("superl. voc. sg. m.", "suprême, summe")
                          .Row("superl. nom./voc. sg. f.", "suprêma, summa")
                          .Row("superl. nom./acc./voc. sg. n.", "suprêmum, summum")
                          .Row("superl. gen. sg. m./n.", "suprêmî, summî")
                          .Row("superl. gen./dat. sg. f.", "suprêmae, summae")
                          .Row("superl. dat./abl. sg. m./n.", "suprêmô, summô")
                          .Row("superl. acc. sg. m.", "suprêmum, summum")
                          .Row("superl. acc. sg. f.", "suprêmam, summam")
                          .Row("superl. abl. sg. f.", "suprêmâ, summâ")
                          .Row("superl. nom./voc. pl. m.", "suprêmî, summî")
                          .Row("superl. nom./voc. pl. f.", "suprêmae, summae")
                          .Row("superl. nom./acc./voc. pl. n.", "suprêma, summa")
                          .Row("superl. gen. pl. m./n.", "suprêmôrum, summôrum")
                          .Row("superl. gen. pl. f.", "suprêmârum, summârum")
                          .Row("superl. dat./abl. pl. m./f./n.", "suprêmîs, summîs")
                          .Row("superl. acc. pl. m.", "suprêmôs, summôs")
                          .Row("superl. acc. pl. f.", "suprêmâs, summâs"));
  // Named in the heading or not, bonus keeps the adverbs of its table.
  ExpectParadigm("bonus, bona, bonum, adj. (comp. melior, superl. optimus)", {{"comp. nom. sg. m.", "melior"},
                                                                              {"superl. nom. sg. m.", "optimus"},
                                                                              {"adv.", "bene"},
                                                                              {"comp. adv.", "melius"},
                                                                              {"superl. adv.", "optimê"}});
  // Degrees and an adverb stated: the adverb has its degrees too.
  ExpectParadigm("aequus, aequa, aequum, adj. (comp. aequior, superl. aequissimus, adv. aequ~e)",
                 {{"adv.", "aequê"}, {"comp. adv.", "aequius"}, {"superl. adv.", "aequissimê"}});
  // A comparative without a superlative.
  ExpectParadigm("iuvenis, iuvenis, adj. (comp. i~unior)",
                 {{"comp. nom. sg. m.", "iûnior"}, {"superl. nom. sg. m.", ""}, {"adv.", ""}});
}

// Without the facts a heading reads by the rules alone, as a book that does not state
// them always did; a note that is not its class's, or not sound, leaves it unread.
TEST(HeadingFacts, UnmarkedAndUnsoundHeadings) {
  ExpectParadigm("veni~o, ven~ire, v~en~i, ventum, v.",
                 {{"pres. ind. pass. 1 sg.", "venior"}, {"perf. ptcp. pass. nom. sg. m.", "ventus"}});
  ExpectParadigm("e~o, ~ire, i~i, itum, v.", {{"pres. ind. pass. 3 sg.", ""}, {"perf. ind. act. 1 sg.", "iî"}});
  ExpectParadigm("omnis, omne, adj.", {{"comp. nom. sg. m./f.", "omnior"}});
  ExpectParadigm("m~us, m~uris, m.", {{"gen. pl.", "mûrum"}});
  struct Case {
    const char* heading;
    bool read;
  };
  const Case cases[] = {
      {"veni~o, ven~ire, v~en~i, ventum, v. tr.", true},
      {"rosa, rosae, f. (no comp.)", false},
      {"omnis, omne, adj. (gen. pl. omnium)", false},
      {"bonus, bona, bonum, adj. (fut. ptcp. bon~urus)", false},
      {"bonus, bona, bonum, adj. (comp. melius)", false},
      {"omnis, omne, adj. (no comp., comp. omnior)", false},
      {"morior, mor~i, mortuus sum, v. (fut. ptcp. moritum)", false},
      {"morior, mor~i, mortuus sum, v. (fut ptcp moritûrus)", false},
      {"rosa, rosae, f. (gen. pl. ros~arum)", true},
      {"m~us, m~uris, m. (gen. pl. -ium)", false},
      {"e~o, ~ire, -i~i/~iv~i, itum, v.", false},
      {"p~ac~es, p~acium, f. (gen. pl. p~acium)", true},
      {"e~o, ~ire, i~i/, itum, v.", false},
      {"am~o, am~are/am~ass~ere, am~av~i, am~atum, v.", false},
      {"morior, mor~i, mortuus/mortua sum, v.", false},
      {"omnis, omne, adj. (no comp.", false},
      {"nihil, pron. (no comp.)", false},
      {"v~ox, v~ocis, f. (gen. pl. v~ocum); (no comp.)", false},
      {"n~em~o, n~eminis, m. (no pl.)", true},
      {"fauc~es, faucium, f. (no pl.)", false},
      {"v~ox, v~ocis, f. (no pl., gen. pl. v~ocum)", false},
      {"bonus, bona, bonum, adj. (no pl.)", false},
      {"n~em~o, n~eminis, m. (no pl)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FormsOfHeading(c.heading).has_value(), c.read) << c.heading;
}

TEST(HeadingFacts, HeadingFirstWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"capi~o, capere, c~ep~i, captum, v.", "capi~o"},
      {"i~us (1), i~uris, n.", "i~us"},
      {"i~us (2), i~uris, n.", "i~us"},
      {"nihil, pron.", "nihil"},
      {"-que, enclitic conj.", "-que"},
      {"m~us, m~uris, m. (gen. pl. m~urium)", "m~us"},
      // Brackets that are not a homograph's number stay with the word.
      {"i~us (a), i~uris, n.", "i~us (a)"},
      {"  lupus, lup~i, m. ", "lupus"},
  };
  for (auto [heading, first] : cases) EXPECT_EQ(HeadingFirstWord(heading), first) << heading;
}

TEST(HeadingFacts, WordClassOfHeading) {
  const std::pair<const char*, const char*> cases[] = {
      {"veni~o, ven~ire, v~en~i, ventum, v. intr.", "v."},
      {"licet, lic~ere, licuit, v. impers.", "v."},
      {"morior, mor~i, mortuus sum, v. (fut. ptcp. morit~urus)", "v."},
      {"omnis, omne, adj. (no comp.)", "adj."},
      {"bonus, bona, bonum, adj. (comp. melior, superl. optimus)", "adj."},
      {"m~us, m~uris, m. (gen. pl. m~urium)", "m."},
      {"gr~us, gruis, m. or f.", "m. or f."},
      {"et, conj.", "conj."},
  };
  for (auto [heading, wordClass] : cases) EXPECT_EQ(WordClassOfHeading(heading), wordClass) << heading;
}

}  // namespace
}  // namespace quorvix
