// The irregular verbs and the pronouns, from the tables of a school grammar.
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectParadigm;

TEST(IrregularParadigm, SumAndItsCompounds) {
  ExpectParadigm("sum, esse, fu~i, fut~urus, v.",
                 {{"pres. ind. act. 1 sg.", "sum"}, {"pres. ind. act. 2 sg.", "es"}, {"pres. ind. act. 3 sg.", "est"},
                  {"pres. ind. act. 1 pl.", "sumus"}, {"pres. ind. act. 2 pl.", "estis"}, {"pres. ind. act. 3 pl.", "sunt"},
                  {"impf. ind. act. 1 sg.", "eram"}, {"impf. ind. act. 2 sg.", "erâs"}, {"fut. ind. act. 1 sg.", "erô"},
                  {"fut. ind. act. 3 pl.", "erunt"}, {"pres. subj. act. 1 sg.", "sim"}, {"pres. subj. act. 2 sg.", "sîs"},
                  {"pres. subj. act. 1 pl.", "sîmus"}, {"impf. subj. act. 1 sg.", "essem, forem"},
                  {"impf. subj. act. 3 pl.", "essent, forent"}, {"perf. ind. act. 1 sg.", "fuî"},
                  {"perf. ind. act. 3 pl.", "fuêrunt, fuêre"}, {"plpf. ind. act. 3 sg.", "fuerat"},
                  {"plpf. subj. act. 3 sg.", "fuisset"}, {"pres. imp. act. 2 sg.", "es"}, {"pres. imp. act. 2 pl.", "este"},
                  {"fut. imp. act. 3 pl.", "suntô"}, {"pres. inf. act.", "esse"}, {"fut. inf. act.", "fore"},
                  {"perf. inf. act.", "fuisse"}, {"fut. ptcp. act. nom. sg. m.", "futûrus"}});
  ExpectParadigm("pr~osum, pr~odesse, pr~ofu~i, pr~ofut~urus, v.",
                 {{"pres. ind. act. 1 sg.", "prôsum"}, {"pres. ind. act. 2 sg.", "prôdes"}, {"pres. ind. act. 3 sg.", "prôdest"},
                  {"pres. ind. act. 1 pl.", "prôsumus"}, {"impf. ind. act. 1 sg.", "prôderam"},
                  {"pres. subj. act. 1 sg.", "prôsim"}, {"pres. inf. act.", "prôdesse"}, {"perf. ind. act. 1 sg.", "prôfuî"}});
  ExpectParadigm("adsum, adesse, adfu~i, v.", {{"pres. ind. act. 3 sg.", "adest"}, {"pres. ind. act. 3 pl.", "adsunt"}});
  ExpectParadigm("possum, posse, potu~i, v.",
                 {{"pres. ind. act. 1 sg.", "possum"}, {"pres. ind. act. 2 sg.", "potes"}, {"pres. ind. act. 3 sg.", "potest"},
                  {"pres. ind. act. 1 pl.", "possumus"}, {"pres. ind. act. 2 pl.", "potestis"},
                  {"pres. ind. act. 3 pl.", "possunt"}, {"impf. ind. act. 1 sg.", "poteram"}, {"fut. ind. act. 1 sg.", "poterô"},
                  {"pres. subj. act. 2 sg.", "possîs"}, {"impf. subj. act. 1 sg.", "possem"}, {"pres. inf. act.", "posse"},
                  {"perf. ind. act. 1 sg.", "potuî"}, {"pres. imp. act. 2 sg.", ""}});
}

TEST(IrregularParadigm, EoAndItsCompounds) {
  ExpectParadigm("e~o, ~ire, i~i, itum, v.",
                 {{"pres. ind. act. 1 sg.", "eô"}, {"pres. ind. act. 2 sg.", "îs"}, {"pres. ind. act. 3 sg.", "it"},
                  {"pres. ind. act. 1 pl.", "îmus"}, {"pres. ind. act. 2 pl.", "îtis"}, {"pres. ind. act. 3 pl.", "eunt"},
                  {"impf. ind. act. 1 sg.", "îbam"}, {"fut. ind. act. 1 sg.", "îbô"}, {"fut. ind. act. 3 pl.", "îbunt"},
                  {"pres. subj. act. 1 sg.", "eam"}, {"impf. subj. act. 1 sg.", "îrem"},
                  {"perf. ind. act. 1 sg.", "iî"}, {"perf. ind. act. 2 sg.", "iistî, îstî"}, {"perf. ind. act. 3 sg.", "iit"},
                  {"perf. ind. act. 3 pl.", "iêrunt, iêre"}, {"plpf. ind. act. 1 sg.", "ieram"},
                  {"plpf. subj. act. 1 sg.", "iissem, îssem"}, {"perf. inf. act.", "iisse, îsse"},
                  {"pres. imp. act. 2 sg.", "î"}, {"pres. imp. act. 2 pl.", "îte"}, {"pres. inf. act.", "îre"},
                  {"pres. ptcp. act. nom. sg. m.", "iêns"}, {"pres. ptcp. act. gen. sg. m.", "euntis"},
                  {"ger. gen.", "eundî"}, {"fut. ptcp. act. nom. sg. m.", "itûrus"}, {"sup. acc.", "itum"}});
  ExpectParadigm("abe~o, ab~ire, abi~i, abitum, v.",
                 {{"pres. ind. act. 1 sg.", "abeô"}, {"pres. ind. act. 2 sg.", "abîs"}, {"pres. ind. act. 3 pl.", "abeunt"},
                  {"impf. ind. act. 3 sg.", "abîbat"}, {"perf. ind. act. 3 sg.", "abiit"}, {"pres. ptcp. act. nom. sg. m.", "abiêns"}});
}

TEST(IrregularParadigm, FeroVoloNoloMaloFioEdo) {
  ExpectParadigm("fer~o, ferre, tul~i, l~atum, v.",
                 {{"pres. ind. act. 1 sg.", "ferô"}, {"pres. ind. act. 2 sg.", "fers"}, {"pres. ind. act. 3 sg.", "fert"},
                  {"pres. ind. act. 1 pl.", "ferimus"}, {"pres. ind. act. 2 pl.", "fertis"}, {"pres. ind. act. 3 pl.", "ferunt"},
                  {"impf. ind. act. 1 sg.", "ferêbam"}, {"fut. ind. act. 1 sg.", "feram"}, {"fut. ind. act. 2 sg.", "ferês"},
                  {"pres. subj. act. 1 sg.", "feram"}, {"pres. subj. act. 2 sg.", "ferâs"}, {"impf. subj. act. 1 sg.", "ferrem"},
                  {"pres. imp. act. 2 sg.", "fer"}, {"pres. imp. act. 2 pl.", "ferte"}, {"fut. imp. act. 2 sg.", "fertô"},
                  {"pres. inf. act.", "ferre"}, {"pres. ind. pass. 1 sg.", "feror"}, {"pres. ind. pass. 2 sg.", "ferris"},
                  {"pres. ind. pass. 3 sg.", "fertur"}, {"pres. ind. pass. 3 pl.", "feruntur"},
                  {"impf. subj. pass. 1 sg.", "ferrer"}, {"pres. inf. pass.", "ferrî"}, {"perf. ind. act. 1 sg.", "tulî"},
                  {"perf. ptcp. pass. nom. sg. m.", "lâtus"}, {"fut. ptcp. act. nom. sg. m.", "lâtûrus"},
                  {"pres. ptcp. act. nom. sg. m.", "ferêns"}, {"ger. gen.", "ferendî"}});
  ExpectParadigm("refer~o, referre, rettul~i, rel~atum, v.",
                 {{"pres. ind. act. 3 sg.", "refert"}, {"perf. ind. act. 3 sg.", "rettulit"}, {"perf. ptcp. pass. nom. sg. m.", "relâtus"}});
  ExpectParadigm("vol~o, velle, volu~i, v.",
                 {{"pres. ind. act. 1 sg.", "volô"}, {"pres. ind. act. 2 sg.", "vîs"}, {"pres. ind. act. 3 sg.", "vult, volt"},
                  {"pres. ind. act. 1 pl.", "volumus"}, {"pres. ind. act. 2 pl.", "vultis, voltis"},
                  {"pres. ind. act. 3 pl.", "volunt"}, {"impf. ind. act. 1 sg.", "volêbam"}, {"fut. ind. act. 1 sg.", "volam"},
                  {"fut. ind. act. 2 sg.", "volês"}, {"pres. subj. act. 1 sg.", "velim"}, {"pres. subj. act. 2 sg.", "velîs"},
                  {"pres. subj. act. 3 pl.", "velint"}, {"impf. subj. act. 1 sg.", "vellem"}, {"pres. inf. act.", "velle"},
                  {"perf. ind. act. 1 sg.", "voluî"}, {"pres. ptcp. act. nom. sg. m.", "volêns"}});
  ExpectParadigm("n~ol~o, n~olle, n~olu~i, v.",
                 {{"pres. ind. act. 1 sg.", "nôlô"}, {"pres. ind. act. 1 pl.", "nôlumus"}, {"pres. ind. act. 3 pl.", "nôlunt"},
                  {"pres. subj. act. 1 sg.", "nôlim"}, {"impf. subj. act. 1 sg.", "nôllem"}, {"pres. imp. act. 2 sg.", "nôlî"},
                  {"pres. imp. act. 2 pl.", "nôlîte"}, {"pres. inf. act.", "nôlle"}});
  ExpectParadigm("m~al~o, m~alle, m~alu~i, v.",
                 {{"pres. ind. act. 1 sg.", "mâlô"}, {"pres. ind. act. 2 sg.", "mâvîs"}, {"pres. ind. act. 3 sg.", "mâvult, mâvolt"},
                  {"pres. ind. act. 1 pl.", "mâlumus"}, {"pres. ind. act. 2 pl.", "mâvultis"}, {"pres. ind. act. 3 pl.", "mâlunt"},
                  {"pres. subj. act. 1 sg.", "mâlim"}, {"impf. subj. act. 1 sg.", "mâllem"}, {"pres. inf. act.", "mâlle"}});
  ExpectParadigm("f~i~o, fier~i, factus sum, v.",
                 {{"pres. ind. 1 sg.", "fîô"}, {"pres. ind. 2 sg.", "fîs"}, {"pres. ind. 3 sg.", "fit"}, {"pres. ind. 1 pl.", "fîmus"},
                  {"pres. ind. 3 pl.", "fîunt"}, {"impf. ind. 1 sg.", "fîêbam"}, {"fut. ind. 1 sg.", "fîam"},
                  {"pres. subj. 1 sg.", "fîam"}, {"pres. subj. 2 sg.", "fîâs"}, {"impf. subj. 1 sg.", "fierem"},
                  {"impf. subj. 2 sg.", "fierês"}, {"pres. inf.", "fierî"}, {"perf. ptcp. nom. sg. m.", "factus"}});
  ExpectParadigm("ed~o, edere, ~ed~i, ~esum, v.",
                 {{"pres. ind. act. 2 sg.", "edis, ês"}, {"pres. ind. act. 3 sg.", "edit, êst"}, {"pres. ind. act. 2 pl.", "editis, êstis"},
                  {"pres. subj. act. 1 sg.", "edam, edim"}, {"impf. subj. act. 1 sg.", "ederem, êssem"},
                  {"pres. inf. act.", "edere, êsse"}, {"perf. ind. act. 1 sg.", "êdî"}, {"perf. ptcp. pass. nom. sg. m.", "êsus"}});
  ExpectParadigm("d~o, dare, ded~i, datum, v.",
                 {{"pres. ind. act. 2 sg.", "dâs"}, {"pres. ind. act. 1 pl.", "damus"}, {"impf. ind. act. 1 sg.", "dabam"},
                  {"fut. ind. act. 1 sg.", "dabô"}, {"pres. subj. act. 1 sg.", "dem"}, {"impf. subj. act. 1 sg.", "darem"},
                  {"pres. imp. act. 2 sg.", "dâ"}, {"pres. imp. act. 2 pl.", "date"}, {"pres. inf. act.", "dare"},
                  {"pres. inf. pass.", "darî"}, {"perf. ind. act. 1 sg.", "dedî"}, {"perf. ptcp. pass. nom. sg. m.", "datus"}});
  ExpectParadigm("memin~i, meminisse, v.",
                 {{"perf. ind. act. 1 sg.", "meminî"}, {"plpf. ind. act. 3 sg.", "meminerat"},
                  {"fut. imp. act. 2 sg.", "mementô"}, {"pres. ind. act. 1 sg.", ""}});
}

TEST(IrregularParadigm, PersonalAndReflexivePronouns) {
  ExpectParadigm("ego, me~i, pron.",
                 {{"nom. sg.", "ego"}, {"gen. sg.", "meî"}, {"dat. sg.", "mihi, mihî, mî"}, {"acc. sg.", "mê"},
                  {"abl. sg.", "mê"}, {"nom. pl.", "nôs"}, {"gen. pl.", "nostrum, nostrî"}, {"dat. pl.", "nôbîs"},
                  {"abl. sg. + cum", "mêcum"}});
  ExpectParadigm("t~u, tu~i, pron.",
                 {{"nom. sg.", "tû"}, {"gen. sg.", "tuî"}, {"dat. sg.", "tibi, tibî"}, {"acc. sg.", "tê"}, {"voc. sg.", "tû"},
                  {"nom. pl.", "vôs"}, {"gen. pl.", "vestrum, vestrî"}});
  ExpectParadigm("su~i, sibi, s~e, pron.",
                 {{"gen.", "suî"}, {"dat.", "sibi, sibî"}, {"acc.", "sê, sêsê"}, {"abl.", "sê, sêsê"}, {"abl. + cum", "sêcum"}});
}

TEST(IrregularParadigm, Demonstratives) {
  ExpectParadigm("is, ea, id, pron.",
                 {{"nom. sg. m.", "is"}, {"nom. sg. f.", "ea"}, {"nom. sg. n.", "id"}, {"gen. sg. m.", "eius"},
                  {"dat. sg. f.", "eî"}, {"acc. sg. m.", "eum"}, {"acc. sg. f.", "eam"}, {"abl. sg. f.", "eâ"},
                  {"nom. pl. m.", "eî, iî, î"}, {"nom. pl. f.", "eae"}, {"gen. pl. f.", "eârum"},
                  {"dat. pl. n.", "eîs, iîs, îs"}, {"acc. pl. m.", "eôs"}});
  ExpectParadigm("hic, haec, hoc, pron.",
                 {{"nom. sg. m.", "hic"}, {"nom. sg. f.", "haec"}, {"nom. sg. n.", "hoc"}, {"gen. sg. f.", "huius"},
                  {"dat. sg. m.", "huic"}, {"acc. sg. m.", "hunc"}, {"acc. sg. f.", "hanc"}, {"abl. sg. m.", "hôc"},
                  {"abl. sg. f.", "hâc"}, {"nom. pl. m.", "hî"}, {"nom. pl. n.", "haec"}, {"gen. pl. m.", "hôrum"},
                  {"dat. pl. f.", "hîs"}, {"acc. pl. f.", "hâs"}});
  ExpectParadigm("ille, illa, illud, pron.",
                 {{"nom. sg. m.", "ille"}, {"nom. sg. n.", "illud"}, {"gen. sg. m.", "illîus"}, {"dat. sg. f.", "illî"},
                  {"acc. sg. n.", "illud"}, {"abl. sg. f.", "illâ"}, {"nom. pl. m.", "illî"}, {"nom. pl. n.", "illa"}});
  ExpectParadigm("iste, ista, istud, pron.", {{"nom. sg. n.", "istud"}, {"gen. sg. f.", "istîus"}});
  ExpectParadigm("ipse, ipsa, ipsum, pron.", {{"nom. sg. n.", "ipsum"}, {"gen. sg. m.", "ipsîus"}, {"dat. sg. n.", "ipsî"}});
  ExpectParadigm("~idem, eadem, idem, pron.",
                 {{"nom. sg. m.", "îdem"}, {"nom. sg. n.", "idem"}, {"gen. sg. m.", "eiusdem"}, {"acc. sg. m.", "eundem"},
                  {"acc. sg. f.", "eandem"}, {"nom. pl. m.", "eîdem, îdem, iîdem"}, {"gen. pl. m.", "eôrundem"},
                  {"gen. pl. f.", "eârundem"}});
}

TEST(IrregularParadigm, RelativeInterrogativeAndIndefinitePronouns) {
  ExpectParadigm("qu~i, quae, quod, pron.",
                 {{"nom. sg. m.", "quî"}, {"nom. sg. f.", "quae"}, {"nom. sg. n.", "quod"}, {"gen. sg. m.", "cuius"},
                  {"dat. sg. m.", "cui"}, {"acc. sg. m.", "quem"}, {"acc. sg. f.", "quam"}, {"abl. sg. f.", "quâ"},
                  {"nom. pl. n.", "quae"}, {"gen. pl. f.", "quârum"}, {"dat. pl. m.", "quibus"}, {"acc. pl. m.", "quôs"}});
  ExpectParadigm("quis, quid, pron.", {{"nom. sg. m.", "quis"}, {"nom. sg. n.", "quid"}, {"acc. sg. f.", "quem"}});
  ExpectParadigm("aliquis, aliquid, pron.",
                 {{"nom. sg. m.", "aliquis"}, {"nom. sg. n.", "aliquid"}, {"gen. sg. m.", "alicuius"}, {"dat. sg. f.", "alicui"},
                  {"nom. pl. n.", "aliqua"}});
  ExpectParadigm("aliqu~i, aliqua, aliquod, adj.", {{"nom. sg. f.", "aliqua"}, {"nom. sg. n.", "aliquod"}});
  ExpectParadigm("quisque, quidque, pron.",
                 {{"nom. sg. m.", "quisque"}, {"nom. sg. n.", "quidque"}, {"gen. sg. m.", "cuiusque"}, {"acc. sg. f.", "quamque"},
                  {"abl. sg. m.", "quôque"}});
  ExpectParadigm("qu~idam, quaedam, quiddam, pron.",
                 {{"nom. sg. m.", "quîdam"}, {"nom. sg. n.", "quiddam, quoddam"}, {"acc. sg. m.", "quendam"},
                  {"acc. sg. f.", "quandam"}, {"gen. pl. m.", "quôrundam"}, {"gen. pl. f.", "quârundam"},
                  {"dat. pl. n.", "quibusdam"}});
  ExpectParadigm("nihil, pron.", {{"nom. sg. n.", "nihil, nîl"}, {"gen. sg. n.", "nihilî"}});
}

}  // namespace
}  // namespace quorvix
