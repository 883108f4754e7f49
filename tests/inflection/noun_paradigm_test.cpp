// Nouns, from the tables of a school grammar.
#include "inflection/annotated_lookup.h"
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectParadigm;

TEST(NounParadigm, FirstDeclension) {
  ExpectParadigm("puella, puellae, f.", {{"nom. sg.", "puella"},
                                         {"gen. sg.", "puellae"},
                                         {"dat. sg.", "puellae"},
                                         {"acc. sg.", "puellam"},
                                         {"abl. sg.", "puellâ"},
                                         {"voc. sg.", "puella"},
                                         {"nom. pl.", "puellae"},
                                         {"gen. pl.", "puellârum"},
                                         {"dat. pl.", "puellîs"},
                                         {"acc. pl.", "puellâs"},
                                         {"abl. pl.", "puellîs"},
                                         {"voc. pl.", "puellae"}});
  // Used in the plural only.
  ExpectParadigm("insidiae, insidi~arum, f.",
                 {{"nom. sg.", ""}, {"nom. pl.", "insidiae"}, {"gen. pl.", "insidiârum"}, {"abl. pl.", "insidiîs"}});
}

TEST(NounParadigm, SecondDeclension) {
  ExpectParadigm("dominus, domin~i, m.", {{"nom. sg.", "dominus"},
                                          {"gen. sg.", "dominî"},
                                          {"dat. sg.", "dominô"},
                                          {"acc. sg.", "dominum"},
                                          {"abl. sg.", "dominô"},
                                          {"voc. sg.", "domine"},
                                          {"nom. pl.", "dominî"},
                                          {"gen. pl.", "dominôrum"},
                                          {"dat. pl.", "dominîs"},
                                          {"acc. pl.", "dominôs"},
                                          {"abl. pl.", "dominîs"},
                                          {"voc. pl.", "dominî"}});
  ExpectParadigm("puer, puer~i, m.",
                 {{"nom. sg.", "puer"}, {"gen. sg.", "puerî"}, {"voc. sg.", "puer"}, {"acc. pl.", "puerôs"}});
  ExpectParadigm("ager, agr~i, m.",
                 {{"nom. sg.", "ager"}, {"acc. sg.", "agrum"}, {"voc. sg.", "ager"}, {"gen. pl.", "agrôrum"}});
  ExpectParadigm("f~ilius, f~ili~i, m.", {{"voc. sg.", "fîlî"}, {"gen. sg.", "fîliî"}});
  ExpectParadigm("bellum, bell~i, n.", {{"nom. sg.", "bellum"},
                                        {"gen. sg.", "bellî"},
                                        {"dat. sg.", "bellô"},
                                        {"acc. sg.", "bellum"},
                                        {"abl. sg.", "bellô"},
                                        {"voc. sg.", "bellum"},
                                        {"nom. pl.", "bella"},
                                        {"gen. pl.", "bellôrum"},
                                        {"dat. pl.", "bellîs"},
                                        {"acc. pl.", "bella"},
                                        {"abl. pl.", "bellîs"},
                                        {"voc. pl.", "bella"}});
  ExpectParadigm("deus, de~i, m.", {{"nom. pl.", "dî, deî, diî"}, {"gen. pl.", "deôrum, deum"}, {"voc. sg.", "deus"}});
}

TEST(NounParadigm, ThirdDeclension) {
  ExpectParadigm("r~ex, r~egis, m.", {{"nom. sg.", "rêx"},
                                      {"gen. sg.", "rêgis"},
                                      {"dat. sg.", "rêgî"},
                                      {"acc. sg.", "rêgem"},
                                      {"abl. sg.", "rêge"},
                                      {"voc. sg.", "rêx"},
                                      {"nom. pl.", "rêgês"},
                                      {"gen. pl.", "rêgum"},
                                      {"dat. pl.", "rêgibus"},
                                      {"acc. pl.", "rêgês"},
                                      {"abl. pl.", "rêgibus"},
                                      {"voc. pl.", "rêgês"}});
  ExpectParadigm("n~omen, n~ominis, n.", {{"nom. sg.", "nômen"},
                                          {"gen. sg.", "nôminis"},
                                          {"acc. sg.", "nômen"},
                                          {"abl. sg.", "nômine"},
                                          {"nom. pl.", "nômina"},
                                          {"gen. pl.", "nôminum"},
                                          {"acc. pl.", "nômina"}});
  // i-stems: alike in syllables, two consonants before the ending, and the neuters in -e, -al, -ar.
  ExpectParadigm("c~ivis, c~ivis, m.", {{"abl. sg.", "cîve"}, {"gen. pl.", "cîvium"}, {"acc. pl.", "cîvês, cîvîs"}});
  ExpectParadigm("urbs, urbis, f.", {{"acc. sg.", "urbem"}, {"gen. pl.", "urbium"}, {"acc. pl.", "urbês, urbîs"}});
  ExpectParadigm("mare, maris, n.", {{"abl. sg.", "marî"}, {"nom. pl.", "maria"}, {"gen. pl.", "marium"}});
  ExpectParadigm(
      "animal, anim~alis, n.",
      {{"nom. sg.", "animal"}, {"abl. sg.", "animâlî"}, {"nom. pl.", "animâlia"}, {"gen. pl.", "animâlium"}});
  ExpectParadigm("turris, turris, f.", {{"acc. sg.", "turrim"}, {"abl. sg.", "turrî"}});
  // Alike in syllables, yet -um by usage.
  ExpectParadigm("canis, canis, m.", {{"gen. pl.", "canum"}, {"acc. pl.", "canês"}});
  // Used in the plural only, as i-stems.
  ExpectParadigm("fauc~es, faucium, f.", {{"nom. sg.", ""},
                                          {"nom. pl.", "faucês"},
                                          {"gen. pl.", "faucium"},
                                          {"dat. pl.", "faucibus"},
                                          {"acc. pl.", "faucês, faucîs"},
                                          {"abl. pl.", "faucibus"},
                                          {"voc. pl.", "faucês"}});
  ExpectParadigm("moenia, moenium, n.", {{"nom. pl.", "moenia"}, {"gen. pl.", "moenium"}, {"abl. pl.", "moenibus"}});
}

TEST(NounParadigm, FourthAndFifthDeclensions) {
  ExpectParadigm("manus, man~us, f.", {{"nom. sg.", "manus"},
                                       {"gen. sg.", "manûs"},
                                       {"dat. sg.", "manuî, manû"},
                                       {"acc. sg.", "manum"},
                                       {"abl. sg.", "manû"},
                                       {"voc. sg.", "manus"},
                                       {"nom. pl.", "manûs"},
                                       {"gen. pl.", "manuum"},
                                       {"dat. pl.", "manibus"},
                                       {"acc. pl.", "manûs"},
                                       {"abl. pl.", "manibus"},
                                       {"voc. pl.", "manûs"}});
  ExpectParadigm("corn~u, corn~us, n.",
                 {{"nom. sg.", "cornû"}, {"dat. sg.", "cornû"}, {"nom. pl.", "cornua"}, {"gen. pl.", "cornuum"}});
  ExpectParadigm("di~es, di~e~i, m.", {{"nom. sg.", "diês"},
                                       {"gen. sg.", "diêî"},
                                       {"dat. sg.", "diêî"},
                                       {"acc. sg.", "diem"},
                                       {"abl. sg.", "diê"},
                                       {"voc. sg.", "diês"},
                                       {"nom. pl.", "diês"},
                                       {"gen. pl.", "diêrum"},
                                       {"dat. pl.", "diêbus"},
                                       {"acc. pl.", "diês"},
                                       {"abl. pl.", "diêbus"},
                                       {"voc. pl.", "diês"}});
  ExpectParadigm("r~es, re~i, f.", {{"gen. sg.", "reî"}, {"abl. sg.", "rê"}, {"gen. pl.", "rêrum"}});
}

TEST(NounParadigm, Exceptions) {
  // plûs has no dative singular, and the plural of an adjective.
  ExpectParadigm("pl~us, pl~uris, n.", {{"nom. sg.", "plûs"},
                                        {"gen. sg.", "plûris"},
                                        {"dat. sg.", ""},
                                        {"abl. sg.", "plûre"},
                                        {"nom. pl.", "plûrês, plûra"},
                                        {"gen. pl.", "plûrium"},
                                        {"dat. pl.", "plûribus"},
                                        {"acc. pl.", "plûrês, plûrîs, plûra"}});
  ExpectParadigm("domus, dom~us, f.", {{"gen. sg.", "domûs, domî"},
                                       {"dat. sg.", "domuî, domô"},
                                       {"abl. sg.", "domô, domû"},
                                       {"gen. pl.", "domuum, domôrum"},
                                       {"acc. pl.", "domôs, domûs"},
                                       {"loc. sg.", "domî"}});
  ExpectParadigm("v~is, v~is, f.", {{"nom. sg.", "vîs"},
                                    {"acc. sg.", "vim"},
                                    {"abl. sg.", "vî"},
                                    {"nom. pl.", "vîrês"},
                                    {"gen. pl.", "vîrium"},
                                    {"dat. pl.", "vîribus"},
                                    {"acc. pl.", "vîrês, vîrîs"}});
  ExpectParadigm("Iuppiter, Iovis, m.", {{"nom. sg.", "Iuppiter"},
                                         {"gen. sg.", "Iovis"},
                                         {"dat. sg.", "Iovî"},
                                         {"acc. sg.", "Iovem"},
                                         {"abl. sg.", "Iove"},
                                         {"voc. sg.", "Iuppiter"},
                                         {"nom. pl.", ""}});
}

// A heading the rules do not cover gives no forms at all.
TEST(Headings, UnreadableHeadingsGiveNoForms) {
  for (const char* heading : {"lupus, m.", "lupus, lup~i", "gr~us, gruis, m. or f.", "lupus, lupae, m.",
                              "xyz, abcd, m.", "capi~o, capere, v. v.", "amo, amare?, v.", "", "bonus, adj.",
                              "fero, ferre, tuli, latum, adv", "ama~o, am~ere, v."})
    EXPECT_FALSE(FormsOfHeading(heading).has_value()) << heading;
}

TEST(Headings, NumberedHomographsAndWordsThatDoNotInflect) {
  auto ius = FormsOfHeading("i~us (2), i~uris, n.");
  ASSERT_TRUE(ius.has_value());
  EXPECT_EQ(ius->front().marked, "i~us");
  auto ab = FormsOfHeading("~a, ab, prep.");
  ASSERT_TRUE(ab.has_value());
  ASSERT_EQ(ab->size(), 2u);
  EXPECT_EQ((*ab)[1].marked, "ab");
  EXPECT_TRUE((*ab)[1].analysis.Empty());
}

TEST(Headings, AHeadingLongerThanAnyLexiconsGetsNoForms) {
  // lup...us, lup...~i, m.: a sound second-declension heading of exactly the limit.
  auto heading = [](std::size_t stemLength) {
    std::string stem(stemLength, 'l');
    return stem + "us, " + stem + "~i, m.";
  };
  std::string longest = heading((kLongestHeading - 10) / 2);
  ASSERT_EQ(longest.size(), kLongestHeading);
  EXPECT_TRUE(FormsOfHeading(longest).has_value());
  EXPECT_FALSE(FormsOfHeading(heading((kLongestHeading - 10) / 2 + 1)).has_value());
  // A 16 MiB entry line is shown as it stands, with no analysis built for it.
  std::string line = heading(8 << 20) + " \u2014 wolf";
  std::string word(8 << 20, 'l');
  EXPECT_EQ(AnnotateEntry(line, word + "us"), line);
}

}  // namespace
}  // namespace quorvix
