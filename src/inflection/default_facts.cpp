// The facts a grammar states of single words, written as a lexicon heading states them.
// A lexicon's heading of the same first word and class that states nothing of the kind
// takes them; one that states its own keeps it. To add a fact the rules cannot know of a
// word, add its heading here with the note, or write the note in the lexicon itself.
#include "inflection/paradigm_parts.h"

namespace quorvix::inflection {
namespace {

constexpr std::string_view kDefaultFactRows[] = {
    // Pure i-stems of the third declension: -im and -~i in the singular (and -ium, -~is
    // in the plural, by the rule of equal syllables).
    "sitis, sitis, f. (acc. sg. sitim, abl. sg. sit~i)",
    "turris, turris, f. (acc. sg. turrim, abl. sg. turr~i)",
    "puppis, puppis, f. (acc. sg. puppim, abl. sg. pupp~i)",
    "sec~uris, sec~uris, f. (acc. sg. sec~urim, abl. sg. sec~ur~i)",
    "febris, febris, f. (acc. sg. febrim, abl. sg. febr~i)",
    "tussis, tussis, f. (acc. sg. tussim, abl. sg. tuss~i)",
    // Words of equal syllables that are consonant stems nonetheless.
    "canis, canis, m. (gen. pl. canum)",
    "iuvenis, iuvenis, m. (gen. pl. iuvenum)",
    "v~at~es, v~atis, m. (gen. pl. v~atum)",
    "p~anis, p~anis, m. (gen. pl. p~anum)",
    // The two common nouns in -ius that call in -~i, as the names in -ius do.
    "f~ilius, f~ili~i, m. (voc. sg. f~il~i)",
    "genius, geni~i, m. (voc. sg. gen~i)",
    // Adjectives without degrees besides those the rules know (in -eus, -ius, -uus,
    // -imus, -umus): possessives, ordinals, superlatives by nature, and words whose
    // sense admits no degree.
    "noster, nostra, nostrum, adj. (no comp.)",
    "vester, vestra, vestrum, adj. (no comp.)",
    "c~eterus, c~etera, c~eterum, adj. (no comp.)",
    "summus, summa, summum, adj. (no comp.)",
    "supr~emus, supr~ema, supr~emum, adj. (no comp.)",
    "extr~emus, extr~ema, extr~emum, adj. (no comp.)",
    "postr~emus, postr~ema, postr~emum, adj. (no comp.)",
    "secundus, secunda, secundum, adj. (no comp.)",
    "qu~artus, qu~arta, qu~artum, adj. (no comp.)",
    "qu~intus, qu~inta, qu~intum, adj. (no comp.)",
    "sextus, sexta, sextum, adj. (no comp.)",
    "oct~avus, oct~ava, oct~avum, adj. (no comp.)",
    "n~onus, n~ona, n~onum, adj. (no comp.)",
    "quantus, quanta, quantum, adj. (no comp.)",
    "tantus, tanta, tantum, adj. (no comp.)",
    "contentus, contenta, contentum, adj. (no comp.)",
    "satur, satura, saturum, adj. (no comp.)",
    "incolumis, incolume, adj. (no comp.)",
    "p~ar, paris, adj. (no comp.)",
    "disp~ar, disparis, adj. (no comp.)",
    // Adjectives of one ending that are consonant stems: -e in the ablative, -a in the
    // neuter plural, -um in the genitive plural.
    "vetus, veteris, adj. (no comp., gen. pl. veterum)",
    "pauper, pauperis, adj. (no comp., gen. pl. pauperum)",
    "superstes, superstitis, adj. (no comp., gen. pl. superstitum)",
    "d~ives, d~ivitis, adj. (gen. pl. d~ivitum)",
    "pr~inceps, pr~incipis, adj. (gen. pl. pr~incipum)",
    "particeps, participis, adj. (gen. pl. participum)",
    "compos, compotis, adj. (gen. pl. compotum)",
    "sospes, sospitis, adj. (gen. pl. sospitum)",
    // Adverbs of the third declension not in -iter or -er.
    "facilis, facile, adj. (adv. facile)",
    "difficilis, difficile, adj. (adv. difficulter)",
    "aud~ax, aud~acis, adj. (adv. aud~acter)",
    // Adverbs in -~e and -iter that are not formed from an adjective, so have no degrees.
    "fer~e, adv. (no comp.)",
    "ferm~e, adv. (no comp.)",
    "hodi~e, adv. (no comp.)",
    "cot~idi~e, adv. (no comp.)",
    "pr~idi~e, adv. (no comp.)",
    "postr~idi~e, adv. (no comp.)",
    "aliter, adv. (no comp.)",
    "pariter, adv. (no comp.)",
    "circiter, adv. (no comp.)",
    "obiter, adv. (no comp.)",
    "similiter, adv. (no comp.)",
};

}  // namespace

std::span<const std::string_view> DefaultFactRows() { return kDefaultFactRows; }

}  // namespace quorvix::inflection
