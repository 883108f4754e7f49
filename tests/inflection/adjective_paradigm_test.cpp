// Adjectives, their degrees and adverbs, from the tables of a school grammar.
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectParadigm;

TEST(AdjectiveParadigm, FirstAndSecondDeclensions) {
  ExpectParadigm("bonus, bona, bonum, adj.", {{"nom. sg. m.", "bonus"},
                                              {"nom. sg. f.", "bona"},
                                              {"nom. sg. n.", "bonum"},
                                              {"gen. sg. m.", "bonî"},
                                              {"gen. sg. f.", "bonae"},
                                              {"dat. sg. m.", "bonô"},
                                              {"acc. sg. f.", "bonam"},
                                              {"abl. sg. f.", "bonâ"},
                                              {"voc. sg. m.", "bone"},
                                              {"nom. pl. m.", "bonî"},
                                              {"nom. pl. n.", "bona"},
                                              {"gen. pl. f.", "bonârum"},
                                              {"gen. pl. n.", "bonôrum"},
                                              {"dat. pl. m.", "bonîs"},
                                              {"acc. pl. m.", "bonôs"},
                                              {"acc. pl. f.", "bonâs"},
                                              {"abl. pl. n.", "bonîs"},
                                              // Compared irregularly.
                                              {"comp. nom. sg. m.", "melior"},
                                              {"comp. nom. sg. n.", "melius"},
                                              {"comp. gen. sg. f.", "meliôris"},
                                              {"comp. acc. sg. m.", "meliôrem"},
                                              {"comp. abl. sg. n.", "meliôre"},
                                              {"comp. nom. pl. n.", "meliôra"},
                                              {"comp. acc. pl. m.", "meliôrês, meliôrîs"},
                                              {"superl. nom. sg. m.", "optimus"},
                                              {"superl. abl. sg. f.", "optimâ"},
                                              {"adv.", "bene"},
                                              {"comp. adv.", "melius"},
                                              {"superl. adv.", "optimê"}});
  ExpectParadigm("pulcher, pulchra, pulchrum, adj.", {{"nom. sg. m.", "pulcher"},
                                                      {"voc. sg. m.", "pulcher"},
                                                      {"gen. sg. m.", "pulchrî"},
                                                      {"comp. nom. sg. m.", "pulchrior"},
                                                      {"superl. nom. sg. m.", "pulcherrimus"},
                                                      {"adv.", "pulchrê"},
                                                      {"comp. adv.", "pulchrius"},
                                                      {"superl. adv.", "pulcherrimê"}});
  ExpectParadigm("miser, misera, miserum, adj.", {{"gen. sg. m.", "miserî"}, {"superl. nom. sg. f.", "miserrima"}});
  ExpectParadigm("c~arus, c~ara, c~arum, adj.",
                 {{"comp. nom. sg. f.", "cârior"}, {"superl. nom. sg. m.", "cârissimus"}, {"adv.", "cârê"}});
  ExpectParadigm("magnus, magna, magnum, adj.", {{"comp. nom. sg. m.", "maior"},
                                                 {"comp. gen. sg. m.", "maiôris"},
                                                 {"superl. nom. sg. m.", "maximus"},
                                                 {"comp. adv.", "magis"},
                                                 {"superl. adv.", "maximê"}});
  ExpectParadigm("parvus, parva, parvum, adj.",
                 {{"comp. nom. sg. m.", "minor"}, {"comp. nom. sg. n.", "minus"}, {"superl. nom. sg. m.", "minimus"}});
  ExpectParadigm("multus, multa, multum, adj.", {{"comp. nom. sg. n.", "plûs"},
                                                 {"comp. gen. sg. n.", "plûris"},
                                                 {"comp. nom. pl. m.", "plûrês"},
                                                 {"comp. nom. pl. n.", "plûra"},
                                                 {"comp. gen. pl. f.", "plûrium"},
                                                 {"superl. nom. sg. m.", "plûrimus"}});
  // Used in the plural only.
  ExpectParadigm(
      "pauc~i, paucae, pauca, adj.",
      {{"nom. sg. m.", ""}, {"nom. pl. m.", "paucî"}, {"gen. pl. f.", "paucârum"}, {"acc. pl. n.", "pauca"}});
  // Possessives have no degrees; meus calls in mî.
  ExpectParadigm("meus, mea, meum, adj.", {{"voc. sg. m.", "mî"}, {"comp. nom. sg. m.", ""}});
}

TEST(AdjectiveParadigm, ThirdDeclension) {
  ExpectParadigm("~acer, ~acris, ~acre, adj.", {{"nom. sg. m.", "âcer"},
                                                {"nom. sg. f.", "âcris"},
                                                {"nom. sg. n.", "âcre"},
                                                {"gen. sg. m.", "âcris"},
                                                {"abl. sg. f.", "âcrî"},
                                                {"nom. pl. n.", "âcria"},
                                                {"gen. pl. m.", "âcrium"},
                                                {"acc. pl. f.", "âcrês, âcrîs"},
                                                {"superl. nom. sg. m.", "âcerrimus"},
                                                {"adv.", "âcriter"}});
  ExpectParadigm("fortis, forte, adj.", {{"nom. sg. m.", "fortis"},
                                         {"nom. sg. f.", "fortis"},
                                         {"nom. sg. n.", "forte"},
                                         {"gen. sg. n.", "fortis"},
                                         {"dat. sg. m.", "fortî"},
                                         {"acc. sg. m.", "fortem"},
                                         {"acc. sg. n.", "forte"},
                                         {"abl. sg. f.", "fortî"},
                                         {"nom. pl. m.", "fortês"},
                                         {"nom. pl. n.", "fortia"},
                                         {"gen. pl. n.", "fortium"},
                                         {"dat. pl. f.", "fortibus"},
                                         {"acc. pl. m.", "fortês, fortîs"},
                                         {"comp. nom. sg. m.", "fortior"},
                                         {"superl. nom. sg. m.", "fortissimus"},
                                         {"adv.", "fortiter"},
                                         {"comp. adv.", "fortius"},
                                         {"superl. adv.", "fortissimê"}});
  ExpectParadigm("facilis, facile, adj.",
                 {{"superl. nom. sg. m.", "facillimus"}, {"adv.", "facile"}, {"comp. adv.", "facilius"}});
  ExpectParadigm("f~el~ix, f~el~icis, adj.", {{"nom. sg. m.", "fêlîx"},
                                              {"nom. sg. n.", "fêlîx"},
                                              {"acc. sg. m.", "fêlîcem"},
                                              {"acc. sg. n.", "fêlîx"},
                                              {"abl. sg. m.", "fêlîcî"},
                                              {"nom. pl. n.", "fêlîcia"},
                                              {"gen. pl. m.", "fêlîcium"},
                                              {"adv.", "fêlîciter"}});
  ExpectParadigm("sapi~ens, sapientis, adj.",
                 {{"abl. sg. m.", "sapientî, sapiente"}, {"adv.", "sapienter"}, {"superl. adv.", "sapientissimê"}});
  ExpectParadigm("aud~ax, aud~acis, adj.", {{"adv.", "audâcter"}, {"comp. nom. sg. m.", "audâcior"}});
  ExpectParadigm("vetus, veteris, adj.",
                 {{"abl. sg. m.", "vetere"}, {"gen. pl. m.", "veterum"}, {"nom. pl. n.", "vetera"}});
  ExpectParadigm(
      "prior, prius, adj.",
      {{"nom. sg. f.", "prior"}, {"nom. sg. n.", "prius"}, {"gen. sg. m.", "priôris"}, {"nom. pl. n.", "priôra"}});
}

TEST(AdjectiveParadigm, PronominalAdjectivesAndNumbers) {
  ExpectParadigm("~unus, ~una, ~unum, adj.", {{"nom. sg. m.", "ûnus"},
                                              {"gen. sg. m.", "ûnîus"},
                                              {"gen. sg. f.", "ûnîus"},
                                              {"dat. sg. f.", "ûnî"},
                                              {"dat. sg. n.", "ûnî"},
                                              {"acc. sg. f.", "ûnam"},
                                              {"abl. sg. m.", "ûnô"},
                                              {"nom. pl. m.", "ûnî"}});
  ExpectParadigm("s~olus, s~ola, s~olum, adj.", {{"gen. sg. n.", "sôlîus"}, {"dat. sg. m.", "sôlî"}});
  ExpectParadigm("t~otus, t~ota, t~otum, adj.", {{"gen. sg. f.", "tôtîus"}, {"comp. nom. sg. m.", ""}});
  ExpectParadigm("alius, alia, aliud, adj.", {{"nom. sg. n.", "aliud"},
                                              {"acc. sg. n.", "aliud"},
                                              {"gen. sg. m.", "alterius"},
                                              {"dat. sg. f.", "aliî"},
                                              {"nom. pl. m.", "aliî"}});
  ExpectParadigm("duo, duae, duo, adj.", {{"nom. pl. f.", "duae"},
                                          {"gen. pl. m.", "duôrum"},
                                          {"dat. pl. f.", "duâbus"},
                                          {"acc. pl. m.", "duo, duôs"},
                                          {"abl. pl. n.", "duôbus"}});
  ExpectParadigm("tr~es, tria, adj.", {{"nom. pl. m.", "três"},
                                       {"nom. pl. n.", "tria"},
                                       {"gen. pl. f.", "trium"},
                                       {"acc. pl. f.", "três, trîs"},
                                       {"dat. pl. m.", "tribus"}});
  ExpectParadigm("quattuor, adj.", {{"", "quattuor"}});
}

TEST(AdjectiveParadigm, AdverbsAsHeadwords) {
  ExpectParadigm("alt~e, adv.", {{"", "altê"}, {"comp. adv.", "altius"}, {"superl. adv.", "altissimê"}});
  ExpectParadigm("~acriter, adv.", {{"comp. adv.", "âcrius"}, {"superl. adv.", "âcerrimê"}});
  ExpectParadigm("celeriter, adv.", {{"comp. adv.", "celerius"}, {"superl. adv.", "celerrimê"}});
  ExpectParadigm("prope, adv.", {{"comp. adv.", "propius"}, {"superl. adv.", "proximê"}});
  ExpectParadigm("hodi~e, adv.", {{"", "hodiê"}, {"comp. adv.", ""}});
}

}  // namespace
}  // namespace quorvix
