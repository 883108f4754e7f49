#pragma once

// The commands that make a book of the teacher's own text and choose its readings.
#include <ostream>
#include <string>
#include <vector>

#include "study_aids.h"

namespace quorvix {

int MakeBookCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);
int ChooseCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);

}  // namespace quorvix
