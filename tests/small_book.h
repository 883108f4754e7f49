#pragma once

#include <string>

#include "test_folder.h"

namespace quorvix::testing {

// A clean book of 31 tiny fables, every word of it found in a two-entry lexicon.
struct SmallBook {
  std::string fables, index, lexicon;

  SmallBook() {
    for (int n = 1; n <= 31; ++n)
      fables += "L~upus, the wolf of fable " + std::to_string(n) + ".\r\n#\r\nLupus et agnus.\r\n*\r\n";
    index = "lupus, lup~i, m.\r\n/lupus/\r\net, conj.\r\n/et/\r\nagnus, agn~i, m.\r\n/agnus/\r\n";
    // Code page 1252: the dash is the byte 0x97.
    lexicon = "agnus, agn~i, m. \x97 lamb\r\net, conj. \x97 and\r\nlupus, lup~i, m. \x97 wolf\r\n";
  }

  void WriteTo(const TestFolder& folder) const {
    folder.Write("quorvix.txt", fables);
    folder.Write("quohdwds.dat", index);
    folder.Write("quorvlex.txt", lexicon);
  }
};

// A book with readings: in fable 1 "contentus" is a form of three headwords, the one meant
// (the adjective) last in the index; fables 2 to 31 are filler without words of their own.
struct ReadingsBook {
  std::string fables, index, lexicon, readings;

  ReadingsBook() {
    fables =
        "notes\r\n#\r\nCorvus contentus\r\nCorvus, caseo contentus, sedet.\r\nCorvus contentusque sedet.\r\n*\r\n" +
        FableFile(30);
    index =
        "contine~o, contin~ere, continu~i, contentum, v.\r\n/contentus/contentusque/\r\n"
        "contend~o, contendere, contend~i, contentum, v.\r\n/contentus/contentusque/\r\n"
        "contentus, contenta, contentum, adj.\r\n/contentus/contentusque/\r\n"
        "corvus, corv~i, m.\r\n/corvus/\r\nc~aseus, c~ase~i, m.\r\n/caseo/\r\n"
        "sede~o, sed~ere, s~ed~i, sessum, v.\r\n/sedet/\r\n";
    lexicon =
        "c~aseus, c~ase~i, m. - cheese\r\ncontend~o, contendere, contend~i, contentum, v. - to strive\r\n"
        "contentus, contenta, contentum, adj. - content\r\ncontine~o, contin~ere, continu~i, contentum, v. - to "
        "hold\r\n"
        "corvus, corv~i, m. - raven\r\nsede~o, sed~ere, s~ed~i, sessum, v. - to sit\r\n";
    readings =
        "1:0:1\tCorvus\tcorvus\tcorvus, corv~i, m.\tnom. sg.\r\n"
        "1:0:2\tcontentus\tcontentus\tcontentus, contenta, contentum, adj.\tnom. sg. m.\r\n"
        "1:1:1\tCorvus,\tcorvus\tcorvus, corv~i, m.\tnom. sg.\r\n"
        "1:1:2\tcaseo\tc~ase~o\tc~aseus, c~ase~i, m.\tabl. sg.\r\n"
        "1:1:3\tcontentus,\tcontentus\tcontentus, contenta, contentum, adj.\tnom. sg. m.\r\n"
        "1:1:4\tsedet.\tsedet\tsede~o, sed~ere, s~ed~i, sessum, v.\tpres. ind. act. 3 sg.\r\n"
        "1:2:1\tCorvus\tcorvus\tcorvus, corv~i, m.\tnom. sg.\r\n"
        "1:2:2\tcontentusque\tcontentusque\tcontentus, contenta, contentum, adj.\tnom. sg. m. + -que\r\n"
        "1:2:3\tsedet.\tsedet\tsede~o, sed~ere, s~ed~i, sessum, v.\tpres. ind. act. 3 sg.\r\n";
  }

  void WriteTo(const TestFolder& folder, bool withReadings = true) const {
    folder.Write("quorvix.txt", fables);
    folder.Write("quohdwds.dat", index);
    folder.Write("quorvlex.txt", lexicon);
    if (withReadings) folder.Write("quorread.txt", readings);
  }
};

}  // namespace quorvix::testing
