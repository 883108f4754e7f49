// The four conjugations and the -iô verbs in both voices, deponents and
// semi-deponents, from the tables of a school grammar.
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectParadigm;

TEST(VerbParadigm, FirstConjugationActive) {
  ExpectParadigm("am~o, am~are, am~av~i, am~atum, v.", {{"pres. ind. act. 1 sg.", "amô"},
                                                        {"pres. ind. act. 2 sg.", "amâs"},
                                                        {"pres. ind. act. 3 sg.", "amat"},
                                                        {"pres. ind. act. 1 pl.", "amâmus"},
                                                        {"pres. ind. act. 2 pl.", "amâtis"},
                                                        {"pres. ind. act. 3 pl.", "amant"},
                                                        {"impf. ind. act. 1 sg.", "amâbam"},
                                                        {"impf. ind. act. 2 sg.", "amâbâs"},
                                                        {"impf. ind. act. 1 pl.", "amâbâmus"},
                                                        {"impf. ind. act. 3 pl.", "amâbant"},
                                                        {"fut. ind. act. 1 sg.", "amâbô"},
                                                        {"fut. ind. act. 2 sg.", "amâbis"},
                                                        {"fut. ind. act. 3 pl.", "amâbunt"},
                                                        {"perf. ind. act. 1 sg.", "amâvî"},
                                                        {"perf. ind. act. 2 sg.", "amâvistî, amâstî"},
                                                        {"perf. ind. act. 3 sg.", "amâvit"},
                                                        {"perf. ind. act. 1 pl.", "amâvimus"},
                                                        {"perf. ind. act. 2 pl.", "amâvistis, amâstis"},
                                                        {"perf. ind. act. 3 pl.", "amâvêrunt, amâvêre, amârunt"},
                                                        {"plpf. ind. act. 1 sg.", "amâveram, amâram"},
                                                        {"plpf. ind. act. 2 pl.", "amâverâtis, amârâtis"},
                                                        {"futp. ind. act. 1 sg.", "amâverô, amârô"},
                                                        {"futp. ind. act. 3 pl.", "amâverint, amârint"},
                                                        {"pres. subj. act. 1 sg.", "amem"},
                                                        {"pres. subj. act. 2 sg.", "amês"},
                                                        {"pres. subj. act. 3 sg.", "amet"},
                                                        {"pres. subj. act. 1 pl.", "amêmus"},
                                                        {"pres. subj. act. 3 pl.", "ament"},
                                                        {"impf. subj. act. 1 sg.", "amârem"},
                                                        {"impf. subj. act. 2 sg.", "amârês"},
                                                        {"impf. subj. act. 3 pl.", "amârent"},
                                                        {"perf. subj. act. 1 sg.", "amâverim, amârim"},
                                                        {"perf. subj. act. 2 sg.", "amâverîs, amârîs"},
                                                        {"plpf. subj. act. 1 sg.", "amâvissem, amâssem"},
                                                        {"plpf. subj. act. 3 pl.", "amâvissent, amâssent"},
                                                        {"pres. imp. act. 2 sg.", "amâ"},
                                                        {"pres. imp. act. 2 pl.", "amâte"},
                                                        {"fut. imp. act. 2 sg.", "amâtô"},
                                                        {"fut. imp. act. 2 pl.", "amâtôte"},
                                                        {"fut. imp. act. 3 pl.", "amantô"},
                                                        {"pres. inf. act.", "amâre"},
                                                        {"perf. inf. act.", "amâvisse, amâsse"},
                                                        {"pres. ptcp. act. nom. sg. m.", "amâns"},
                                                        {"pres. ptcp. act. gen. sg. f.", "amantis"},
                                                        {"pres. ptcp. act. abl. sg. m.", "amante, amantî"},
                                                        {"pres. ptcp. act. nom. pl. n.", "amantia"},
                                                        {"fut. ptcp. act. nom. sg. m.", "amâtûrus"},
                                                        {"fut. ptcp. act. acc. sg. f.", "amâtûram"},
                                                        {"ger. gen.", "amandî"},
                                                        {"ger. acc.", "amandum"},
                                                        {"ger. abl.", "amandô"},
                                                        {"sup. acc.", "amâtum"},
                                                        {"sup. abl.", "amâtû"}});
}

TEST(VerbParadigm, FirstConjugationPassive) {
  ExpectParadigm("am~o, am~are, am~av~i, am~atum, v.",
                 {{"pres. ind. pass. 1 sg.", "amor"},
                  {"pres. ind. pass. 2 sg.", "amâris, amâre"},
                  {"pres. ind. pass. 3 sg.", "amâtur"},
                  {"pres. ind. pass. 1 pl.", "amâmur"},
                  {"pres. ind. pass. 2 pl.", "amâminî"},
                  {"pres. ind. pass. 3 pl.", "amantur"},
                  {"impf. ind. pass. 1 sg.", "amâbar"},
                  {"impf. ind. pass. 2 sg.", "amâbâris, amâbâre"},
                  {"impf. ind. pass. 3 pl.", "amâbantur"},
                  {"fut. ind. pass. 1 sg.", "amâbor"},
                  {"fut. ind. pass. 2 sg.", "amâberis, amâbere"},
                  {"fut. ind. pass. 3 sg.", "amâbitur"},
                  {"pres. subj. pass. 1 sg.", "amer"},
                  {"pres. subj. pass. 2 sg.", "amêris, amêre"},
                  {"impf. subj. pass. 1 sg.", "amârer"},
                  {"impf. subj. pass. 3 pl.", "amârentur"},
                  {"pres. imp. pass. 2 sg.", "amâre"},
                  {"pres. imp. pass. 2 pl.", "amâminî"},
                  {"fut. imp. pass. 3 sg.", "amâtor"},
                  {"fut. imp. pass. 3 pl.", "amantor"},
                  {"pres. inf. pass.", "amârî"},
                  {"perf. ptcp. pass. nom. sg. m.", "amâtus"},
                  {"perf. ptcp. pass. nom. sg. f.", "amâta"},
                  {"perf. ptcp. pass. gen. pl. m.", "amâtôrum"},
                  {"gerv. nom. sg. m.", "amandus"},
                  {"gerv. acc. sg. f.", "amandam"},
                  // The perfect passive is two words: only its participle is a form.
                  {"perf. ind. pass. 3 sg.", ""}});
}

TEST(VerbParadigm, SecondConjugation) {
  ExpectParadigm("mone~o, mon~ere, monu~i, monitum, v.", {{"pres. ind. act. 1 sg.", "moneô"},
                                                          {"pres. ind. act. 2 sg.", "monês"},
                                                          {"pres. ind. act. 3 pl.", "monent"},
                                                          {"impf. ind. act. 1 sg.", "monêbam"},
                                                          {"fut. ind. act. 1 sg.", "monêbô"},
                                                          {"fut. ind. act. 3 pl.", "monêbunt"},
                                                          {"pres. subj. act. 1 sg.", "moneam"},
                                                          {"pres. subj. act. 2 sg.", "moneâs"},
                                                          {"impf. subj. act. 1 sg.", "monêrem"},
                                                          {"perf. ind. act. 1 sg.", "monuî"},
                                                          {"perf. ind. act. 3 pl.", "monuêrunt, monuêre"},
                                                          {"pres. imp. act. 2 sg.", "monê"},
                                                          {"pres. imp. act. 2 pl.", "monête"},
                                                          {"pres. inf. act.", "monêre"},
                                                          {"pres. ptcp. act. nom. sg. m.", "monêns"},
                                                          {"ger. gen.", "monendî"},
                                                          {"pres. ind. pass. 1 sg.", "moneor"},
                                                          {"pres. ind. pass. 2 sg.", "monêris, monêre"},
                                                          {"pres. subj. pass. 1 sg.", "monear"},
                                                          {"fut. ind. pass. 2 sg.", "monêberis, monêbere"},
                                                          {"pres. inf. pass.", "monêrî"},
                                                          {"perf. ptcp. pass. nom. sg. m.", "monitus"},
                                                          {"fut. ptcp. act. nom. sg. m.", "monitûrus"}});
}

TEST(VerbParadigm, AVOfTheRootIsNeverDropped) {
  // The v of câvî is the root's (cavêre): no câstî, cârô beside the full forms.
  ExpectParadigm("cave~o, cav~ere, c~av~i, cautum, v.", {{"perf. ind. act. 2 sg.", "câvistî"},
                                                         {"perf. ind. act. 3 pl.", "câvêrunt, câvêre"},
                                                         {"plpf. ind. act. 1 sg.", "câveram"},
                                                         {"futp. ind. act. 1 sg.", "câverô"},
                                                         {"plpf. subj. act. 3 sg.", "câvisset"},
                                                         {"perf. inf. act.", "câvisse"}});
  // Where the v is the perfect's own, the short forms stand beside the full ones.
  ExpectParadigm("d~ele~o, d~el~ere, d~el~ev~i, d~el~etum, v.",
                 {{"perf. ind. act. 2 sg.", "dêlêvistî, dêlêstî"},
                  {"perf. ind. act. 3 pl.", "dêlêvêrunt, dêlêvêre, dêlêrunt"},
                  {"perf. inf. act.", "dêlêvisse, dêlêsse"}});
}

TEST(VerbParadigm, ThirdConjugation) {
  ExpectParadigm("reg~o, regere, r~ex~i, r~ectum, v.", {{"pres. ind. act. 1 sg.", "regô"},
                                                        {"pres. ind. act. 2 sg.", "regis"},
                                                        {"pres. ind. act. 3 sg.", "regit"},
                                                        {"pres. ind. act. 1 pl.", "regimus"},
                                                        {"pres. ind. act. 2 pl.", "regitis"},
                                                        {"pres. ind. act. 3 pl.", "regunt"},
                                                        {"impf. ind. act. 1 sg.", "regêbam"},
                                                        {"fut. ind. act. 1 sg.", "regam"},
                                                        {"fut. ind. act. 2 sg.", "regês"},
                                                        {"fut. ind. act. 3 sg.", "reget"},
                                                        {"fut. ind. act. 1 pl.", "regêmus"},
                                                        {"fut. ind. act. 3 pl.", "regent"},
                                                        {"pres. subj. act. 1 sg.", "regam"},
                                                        {"pres. subj. act. 2 sg.", "regâs"},
                                                        {"pres. subj. act. 1 pl.", "regâmus"},
                                                        {"impf. subj. act. 1 sg.", "regerem"},
                                                        {"perf. ind. act. 1 sg.", "rêxî"},
                                                        {"perf. ind. act. 2 sg.", "rêxistî"},
                                                        {"plpf. ind. act. 3 sg.", "rêxerat"},
                                                        {"pres. imp. act. 2 sg.", "rege"},
                                                        {"pres. imp. act. 2 pl.", "regite"},
                                                        {"fut. imp. act. 3 pl.", "reguntô"},
                                                        {"pres. inf. act.", "regere"},
                                                        {"pres. ptcp. act. nom. sg. m.", "regêns"},
                                                        {"pres. ind. pass. 1 sg.", "regor"},
                                                        {"pres. ind. pass. 2 sg.", "regeris"},
                                                        {"pres. ind. pass. 3 sg.", "regitur"},
                                                        {"pres. ind. pass. 2 pl.", "regiminî"},
                                                        {"pres. ind. pass. 3 pl.", "reguntur"},
                                                        {"fut. ind. pass. 1 sg.", "regar"},
                                                        {"fut. ind. pass. 2 sg.", "regêris, regêre"},
                                                        {"pres. subj. pass. 2 sg.", "regâris, regâre"},
                                                        {"impf. subj. pass. 1 sg.", "regerer"},
                                                        {"pres. inf. pass.", "regî"},
                                                        {"perf. ptcp. pass. nom. sg. m.", "rêctus"},
                                                        {"ger. gen.", "regendî"},
                                                        {"gerv. nom. sg. f.", "regenda"},
                                                        {"sup. acc.", "rêctum"}});
  // dîc, dûc, fac beside the regular imperatives of their compounds.
  ExpectParadigm("d~ic~o, d~icere, d~ix~i, dictum, v.", {{"pres. imp. act. 2 sg.", "dîce, dîc"}});
  ExpectParadigm("add~uc~o, add~ucere, add~ux~i, adductum, v.", {{"pres. imp. act. 2 sg.", "addûce, addûc"}});
}

TEST(VerbParadigm, ThirdConjugationInIo) {
  ExpectParadigm("capi~o, capere, c~ep~i, captum, v.", {{"pres. ind. act. 1 sg.", "capiô"},
                                                        {"pres. ind. act. 2 sg.", "capis"},
                                                        {"pres. ind. act. 3 pl.", "capiunt"},
                                                        {"impf. ind. act. 1 sg.", "capiêbam"},
                                                        {"fut. ind. act. 1 sg.", "capiam"},
                                                        {"fut. ind. act. 2 sg.", "capiês"},
                                                        {"pres. subj. act. 1 sg.", "capiam"},
                                                        {"pres. subj. act. 2 sg.", "capiâs"},
                                                        {"impf. subj. act. 1 sg.", "caperem"},
                                                        {"perf. ind. act. 1 sg.", "cêpî"},
                                                        {"plpf. ind. act. 3 sg.", "cêperat"},
                                                        {"futp. ind. act. 3 sg.", "cêperit"},
                                                        {"perf. subj. act. 3 sg.", "cêperit"},
                                                        {"pres. imp. act. 2 sg.", "cape"},
                                                        {"pres. imp. act. 2 pl.", "capite"},
                                                        {"fut. imp. act. 3 pl.", "capiuntô"},
                                                        {"pres. inf. act.", "capere"},
                                                        {"pres. ptcp. act. nom. sg. m.", "capiêns"},
                                                        {"pres. ptcp. act. gen. sg. m.", "capientis"},
                                                        {"ger. gen.", "capiendî"},
                                                        {"pres. ind. pass. 1 sg.", "capior"},
                                                        {"pres. ind. pass. 2 sg.", "caperis"},
                                                        {"pres. ind. pass. 3 pl.", "capiuntur"},
                                                        {"fut. ind. pass. 1 sg.", "capiar"},
                                                        {"pres. inf. pass.", "capî"},
                                                        {"perf. ptcp. pass. nom. sg. m.", "captus"}});
  ExpectParadigm("faci~o, facere, f~ec~i, factum, v.", {{"pres. imp. act. 2 sg.", "face, fac"}});
  ExpectParadigm("affici~o, afficere, aff~ec~i, affectum, v.", {{"pres. imp. act. 2 sg.", "affice"}});
}

TEST(VerbParadigm, FourthConjugation) {
  ExpectParadigm("audi~o, aud~ire, aud~iv~i, aud~itum, v.",
                 {{"pres. ind. act. 1 sg.", "audiô"},
                  {"pres. ind. act. 2 sg.", "audîs"},
                  {"pres. ind. act. 1 pl.", "audîmus"},
                  {"pres. ind. act. 3 pl.", "audiunt"},
                  {"impf. ind. act. 1 sg.", "audiêbam"},
                  {"fut. ind. act. 1 sg.", "audiam"},
                  {"fut. ind. act. 2 sg.", "audiês"},
                  {"pres. subj. act. 2 sg.", "audiâs"},
                  {"impf. subj. act. 1 sg.", "audîrem"},
                  {"perf. ind. act. 1 sg.", "audîvî, audiî"},
                  {"perf. ind. act. 2 sg.", "audîvistî, audîstî"},
                  {"perf. ind. act. 3 sg.", "audîvit, audiit"},
                  {"perf. ind. act. 3 pl.", "audîvêrunt, audîvêre, audiêrunt, audiêre"},
                  {"plpf. ind. act. 1 sg.", "audîveram, audieram"},
                  {"plpf. subj. act. 1 sg.", "audîvissem, audîssem"},
                  {"perf. inf. act.", "audîvisse, audîsse"},
                  {"pres. imp. act. 2 sg.", "audî"},
                  {"pres. imp. act. 2 pl.", "audîte"},
                  {"fut. imp. act. 3 pl.", "audiuntô"},
                  {"pres. inf. act.", "audîre"},
                  {"pres. ptcp. act. nom. sg. m.", "audiêns"},
                  {"ger. gen.", "audiendî"},
                  {"pres. ind. pass. 2 sg.", "audîris"},
                  {"pres. ind. pass. 3 pl.", "audiuntur"},
                  {"fut. ind. pass. 2 sg.", "audiêris, audiêre"},
                  {"pres. inf. pass.", "audîrî"},
                  {"perf. ptcp. pass. nom. sg. n.", "audîtum"},
                  {"sup. abl.", "audîtû"}});
}

TEST(VerbParadigm, DeponentsAndSemiDeponents) {
  ExpectParadigm("hortor, hort~ar~i, hort~atus sum, v.", {{"pres. ind. 1 sg.", "hortor"},
                                                          {"pres. ind. 2 sg.", "hortâris, hortâre"},
                                                          {"pres. ind. 3 sg.", "hortâtur"},
                                                          {"impf. ind. 1 sg.", "hortâbar"},
                                                          {"fut. ind. 1 sg.", "hortâbor"},
                                                          {"pres. subj. 1 sg.", "horter"},
                                                          {"impf. subj. 3 sg.", "hortârêtur"},
                                                          {"pres. imp. 2 sg.", "hortâre"},
                                                          {"pres. imp. 2 pl.", "hortâminî"},
                                                          {"pres. inf.", "hortârî"},
                                                          {"pres. ptcp. nom. sg. m.", "hortâns"},
                                                          {"perf. ptcp. nom. sg. m.", "hortâtus"},
                                                          {"fut. ptcp. nom. sg. m.", "hortâtûrus"},
                                                          {"ger. gen.", "hortandî"},
                                                          {"gerv. nom. sg. m.", "hortandus"},
                                                          {"sup. acc.", "hortâtum"},
                                                          // No voice is named, and no active forms are made.
                                                          {"pres. ind. act. 1 sg.", ""},
                                                          {"pres. ind. pass. 1 sg.", ""},
                                                          {"perf. ind. 1 sg.", ""}});
  ExpectParadigm("sequor, sequ~i, sec~utus sum, v.", {{"pres. ind. 2 sg.", "sequeris"},
                                                      {"pres. ind. 3 pl.", "sequuntur"},
                                                      {"fut. ind. 1 sg.", "sequar"},
                                                      {"pres. inf.", "sequî"},
                                                      {"perf. ptcp. nom. sg. m.", "secûtus"},
                                                      {"pres. ptcp. nom. sg. m.", "sequêns"}});
  ExpectParadigm("patior, pat~i, passus sum, v.",
                 {{"pres. ind. 3 pl.", "patiuntur"}, {"fut. ind. 2 sg.", "patiêris, patiêre"}, {"pres. inf.", "patî"}});
  ExpectParadigm("partior, part~ir~i, part~itus sum, v.",
                 {{"pres. ind. 2 sg.", "partîris"}, {"fut. ind. 2 sg.", "partiêris, partiêre"}});
  ExpectParadigm("aude~o, aud~ere, ausus sum, v.", {{"pres. ind. 1 sg.", "audeô"},
                                                    {"fut. ind. 1 sg.", "audêbô"},
                                                    {"pres. inf.", "audêre"},
                                                    {"perf. ptcp. nom. sg. m.", "ausus"},
                                                    {"perf. ind. act. 1 sg.", ""},
                                                    {"pres. ind. pass. 1 sg.", ""}});
  // One person only: decet.
  ExpectParadigm("decet, dec~ere, decuit, v.", {{"pres. ind. act. 3 sg.", "decet"},
                                                {"perf. ind. act. 3 sg.", "decuit"},
                                                {"pres. inf. act.", "decêre"},
                                                {"pres. ind. act. 1 sg.", ""},
                                                {"pres. ind. pass. 3 sg.", ""}});
}

}  // namespace
}  // namespace quorvix
