#include "reading/data_file_error.h"

namespace quorvix {

DataFileError::DataFileError(std::string file, std::string folder, std::string fault)
    : std::runtime_error("The file \"" + file + "\" in the folder \"" + folder + "\" " + fault + "."),
      file_(std::move(file)),
      folder_(std::move(folder)),
      fault_(std::move(fault)) {}

}  // namespace quorvix
