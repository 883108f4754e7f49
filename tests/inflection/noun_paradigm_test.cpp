// Nouns, from the tables of a school grammar.
#include "book/entry_format.h"
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectExactParadigm;

// Whole paradigms, exactly: a form the table lacks fails as surely as a wrong one.
TEST(NounParadigm, FirstDeclension) {
  ExpectExactParadigm("puella, puellae, f.", {{"nom./voc. sg.", "puella"},
                                              {"gen./dat. sg.", "puellae"},
                                              {"acc. sg.", "puellam"},
                                              {"abl. sg.", "puellâ"},
                                              {"nom./voc. pl.", "puellae"},
                                              {"gen. pl.", "puellârum"},
                                              {"dat./abl. pl.", "puellîs"},
                                              {"acc. pl.", "puellâs"}});
  // Used in the plural only.
  ExpectExactParadigm("insidiae, insidi~arum, f.", {{"nom./voc. pl.", "insidiae"},
                                                    {"gen. pl.", "insidiârum"},
                                                    {"dat./abl. pl.", "insidiîs"},
                                                    {"acc. pl.", "insidiâs"}});
}

TEST(NounParadigm, SecondDeclension) {
  ExpectExactParadigm("dominus, domin~i, m.", {{"nom. sg.", "dominus"},
                                               {"gen. sg.", "dominî"},
                                               {"dat./abl. sg.", "dominô"},
                                               {"acc. sg.", "dominum"},
                                               {"voc. sg.", "domine"},
                                               {"nom./voc. pl.", "dominî"},
                                               {"gen. pl.", "dominôrum"},
                                               {"dat./abl. pl.", "dominîs"},
                                               {"acc. pl.", "dominôs"}});
  ExpectExactParadigm("puer, puer~i, m.", {{"nom./voc. sg.", "puer"},
                                           {"gen. sg.", "puerî"},
                                           {"dat./abl. sg.", "puerô"},
                                           {"acc. sg.", "puerum"},
                                           {"nom./voc. pl.", "puerî"},
                                           {"gen. pl.", "puerôrum"},
                                           {"dat./abl. pl.", "puerîs"},
                                           {"acc. pl.", "puerôs"}});
  ExpectExactParadigm("ager, agr~i, m.", {{"nom./voc. sg.", "ager"},
                                          {"gen. sg.", "agrî"},
                                          {"dat./abl. sg.", "agrô"},
                                          {"acc. sg.", "agrum"},
                                          {"nom./voc. pl.", "agrî"},
                                          {"gen. pl.", "agrôrum"},
                                          {"dat./abl. pl.", "agrîs"},
                                          {"acc. pl.", "agrôs"}});
  ExpectExactParadigm("f~ilius, f~ili~i, m.", {{"nom. sg.", "fîlius"},
                                               {"gen. sg.", "fîliî"},
                                               {"dat./abl. sg.", "fîliô"},
                                               {"acc. sg.", "fîlium"},
                                               {"voc. sg.", "fîlî"},
                                               {"nom./voc. pl.", "fîliî"},
                                               {"gen. pl.", "fîliôrum"},
                                               {"dat./abl. pl.", "fîliîs"},
                                               {"acc. pl.", "fîliôs"}});
  ExpectExactParadigm("bellum, bell~i, n.", {{"nom./acc./voc. sg.", "bellum"},
                                             {"gen. sg.", "bellî"},
                                             {"dat./abl. sg.", "bellô"},
                                             {"nom./acc./voc. pl.", "bella"},
                                             {"gen. pl.", "bellôrum"},
                                             {"dat./abl. pl.", "bellîs"}});
  ExpectExactParadigm("deus, de~i, m.", {{"nom./voc. sg.", "deus"},
                                         {"gen. sg.", "deî"},
                                         {"dat./abl. sg.", "deô"},
                                         {"acc. sg.", "deum"},
                                         {"nom./voc. pl.", "dî, deî, diî"},
                                         {"gen. pl.", "deôrum, deum"},
                                         {"dat./abl. pl.", "dîs, deîs, diîs"},
                                         {"acc. pl.", "deôs"}});
}

TEST(NounParadigm, ThirdDeclension) {
  ExpectExactParadigm("r~ex, r~egis, m.", {{"nom./voc. sg.", "rêx"},
                                           {"gen. sg.", "rêgis"},
                                           {"dat. sg.", "rêgî"},
                                           {"acc. sg.", "rêgem"},
                                           {"abl. sg.", "rêge"},
                                           {"nom./acc./voc. pl.", "rêgês"},
                                           {"gen. pl.", "rêgum"},
                                           {"dat./abl. pl.", "rêgibus"}});
  ExpectExactParadigm("n~omen, n~ominis, n.", {{"nom./acc./voc. sg.", "nômen"},
                                               {"gen. sg.", "nôminis"},
                                               {"dat. sg.", "nôminî"},
                                               {"abl. sg.", "nômine"},
                                               {"nom./acc./voc. pl.", "nômina"},
                                               {"gen. pl.", "nôminum"},
                                               {"dat./abl. pl.", "nôminibus"}});
  // i-stems: alike in syllables, two consonants before the ending, and the neuters in -e, -al, -ar.
  ExpectExactParadigm("c~ivis, c~ivis, m.", {{"nom./gen./voc. sg.", "cîvis"},
                                             {"dat. sg.", "cîvî"},
                                             {"acc. sg.", "cîvem"},
                                             {"abl. sg.", "cîve"},
                                             {"nom./voc. pl.", "cîvês"},
                                             {"gen. pl.", "cîvium"},
                                             {"dat./abl. pl.", "cîvibus"},
                                             {"acc. pl.", "cîvês, cîvîs"}});
  ExpectExactParadigm("urbs, urbis, f.", {{"nom./voc. sg.", "urbs"},
                                          {"gen. sg.", "urbis"},
                                          {"dat. sg.", "urbî"},
                                          {"acc. sg.", "urbem"},
                                          {"abl. sg.", "urbe"},
                                          {"nom./voc. pl.", "urbês"},
                                          {"gen. pl.", "urbium"},
                                          {"dat./abl. pl.", "urbibus"},
                                          {"acc. pl.", "urbês, urbîs"}});
  ExpectExactParadigm("mare, maris, n.", {{"nom./acc./voc. sg.", "mare"},
                                          {"gen. sg.", "maris"},
                                          {"dat./abl. sg.", "marî"},
                                          {"nom./acc./voc. pl.", "maria"},
                                          {"gen. pl.", "marium"},
                                          {"dat./abl. pl.", "maribus"}});
  ExpectExactParadigm("animal, anim~alis, n.", {{"nom./acc./voc. sg.", "animal"},
                                                {"gen. sg.", "animâlis"},
                                                {"dat./abl. sg.", "animâlî"},
                                                {"nom./acc./voc. pl.", "animâlia"},
                                                {"gen. pl.", "animâlium"},
                                                {"dat./abl. pl.", "animâlibus"}});
  ExpectExactParadigm("turris, turris, f.", {{"nom./gen./voc. sg.", "turris"},
                                             {"dat./abl. sg.", "turrî"},
                                             {"acc. sg.", "turrim"},
                                             {"nom./voc. pl.", "turrês"},
                                             {"gen. pl.", "turrium"},
                                             {"dat./abl. pl.", "turribus"},
                                             {"acc. pl.", "turrês, turrîs"}});
  // Alike in syllables, yet -um by usage.
  ExpectExactParadigm("canis, canis, m.", {{"nom./gen./voc. sg.", "canis"},
                                           {"dat. sg.", "canî"},
                                           {"acc. sg.", "canem"},
                                           {"abl. sg.", "cane"},
                                           {"nom./acc./voc. pl.", "canês"},
                                           {"gen. pl.", "canum"},
                                           {"dat./abl. pl.", "canibus"}});
  // Used in the plural only, as i-stems.
  ExpectExactParadigm("fauc~es, faucium, f.", {{"nom./voc. pl.", "faucês"},
                                               {"gen. pl.", "faucium"},
                                               {"dat./abl. pl.", "faucibus"},
                                               {"acc. pl.", "faucês, faucîs"}});
  ExpectExactParadigm("moenia, moenium, n.",
                      {{"nom./acc./voc. pl.", "moenia"}, {"gen. pl.", "moenium"}, {"dat./abl. pl.", "moenibus"}});
}

TEST(NounParadigm, FourthAndFifthDeclensions) {
  ExpectExactParadigm("manus, man~us, f.", {{"nom./voc. sg.", "manus"},
                                            {"gen. sg.", "manûs"},
                                            {"dat. sg.", "manuî, manû"},
                                            {"acc. sg.", "manum"},
                                            {"abl. sg.", "manû"},
                                            {"nom./acc./voc. pl.", "manûs"},
                                            {"gen. pl.", "manuum"},
                                            {"dat./abl. pl.", "manibus"}});
  ExpectExactParadigm("corn~u, corn~us, n.", {{"nom./acc./voc. sg.", "cornû"},
                                              {"gen. sg.", "cornûs"},
                                              {"dat./abl. sg.", "cornû"},
                                              {"nom./acc./voc. pl.", "cornua"},
                                              {"gen. pl.", "cornuum"},
                                              {"dat./abl. pl.", "cornibus"}});
  ExpectExactParadigm("di~es, di~e~i, m.", {{"nom./voc. sg.", "diês"},
                                            {"gen./dat. sg.", "diêî"},
                                            {"acc. sg.", "diem"},
                                            {"abl. sg.", "diê"},
                                            {"nom./acc./voc. pl.", "diês"},
                                            {"gen. pl.", "diêrum"},
                                            {"dat./abl. pl.", "diêbus"}});
  ExpectExactParadigm("r~es, re~i, f.", {{"nom./voc. sg.", "rês"},
                                         {"gen./dat. sg.", "reî"},
                                         {"acc. sg.", "rem"},
                                         {"abl. sg.", "rê"},
                                         {"nom./acc./voc. pl.", "rês"},
                                         {"gen. pl.", "rêrum"},
                                         {"dat./abl. pl.", "rêbus"}});
}

TEST(NounParadigm, Exceptions) {
  // plûs has no dative singular, and the plural of an adjective.
  ExpectExactParadigm("pl~us, pl~uris, n.", {{"nom./acc./voc. sg.", "plûs"},
                                             {"gen. sg.", "plûris"},
                                             {"abl. sg.", "plûre"},
                                             {"nom./voc. pl.", "plûrês, plûra"},
                                             {"gen. pl.", "plûrium"},
                                             {"dat./abl. pl.", "plûribus"},
                                             {"acc. pl.", "plûrês, plûrîs, plûra"}});
  ExpectExactParadigm("domus, dom~us, f.", {{"nom./voc. sg.", "domus"},
                                            {"gen. sg.", "domûs, domî"},
                                            {"dat. sg.", "domuî, domô"},
                                            {"acc. sg.", "domum"},
                                            {"abl. sg.", "domô, domû"},
                                            {"loc. sg.", "domî"},
                                            {"nom./voc. pl.", "domûs"},
                                            {"gen. pl.", "domuum, domôrum"},
                                            {"dat./abl. pl.", "domibus"},
                                            {"acc. pl.", "domôs, domûs"}});
  ExpectExactParadigm("v~is, v~is, f.", {{"nom./gen./voc. sg.", "vîs"},
                                         {"dat./abl. sg.", "vî"},
                                         {"acc. sg.", "vim"},
                                         {"nom./voc. pl.", "vîrês"},
                                         {"gen. pl.", "vîrium"},
                                         {"dat./abl. pl.", "vîribus"},
                                         {"acc. pl.", "vîrês, vîrîs"}});
  // Iuppiter has no plural.
  ExpectExactParadigm("Iuppiter, Iovis, m.", {{"nom./voc. sg.", "Iuppiter"},
                                              {"gen. sg.", "Iovis"},
                                              {"dat. sg.", "Iovî"},
                                              {"acc. sg.", "Iovem"},
                                              {"abl. sg.", "Iove"}});
}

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
  LookupResult result;
  result.word = word + "us";
  result.entries.push_back(FoundEntry{"", 0, LexiconEntry{line, 1}, {}});
  ReadForms(result);
  EXPECT_TRUE(EntryLine(result.entries.front()) == Shown(line));
}

}  // namespace
}  // namespace quorvix
