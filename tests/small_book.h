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

}  // namespace quorvix::testing
