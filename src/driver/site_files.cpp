#include "driver/site_files.hpp"

#include "driver/edi_file_write.hpp"

namespace kelva::driver {

StagedSite stage_site_files(const std::string& text, const std::string& edi_name,
                            const plot::RunPictures* pictures, std::size_t index) {
  StagedSite staged;
  staged.edi_failure = stage_edi_file(edi_name, text, staged.edi);
  if (!staged.edi_failure && pictures != nullptr) staged.picture = pictures->stage(index, text);
  return staged;
}

}  // namespace kelva::driver
