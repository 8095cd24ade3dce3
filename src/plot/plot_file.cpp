#include "edi/read/ediread.hpp"
#include "plot/plot.hpp"
#include "plot/site_picture.hpp"
#include "plot/svg_file.hpp"
#include "textio/text/path_names.hpp"

namespace kelva::plot {

namespace {

bool has_edi_type(const std::string& name) {
  if (name.size() <= 4 || name[name.size() - 4] != '.') return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = name[name.size() - 3 + i];
    if (c != "edi"[i] && c != "EDI"[i]) return false;
  }
  return true;
}

// The file name of `path` without its ".edi" (in any case): the site's name when its head gives
// none, and the picture's name before ".svg".
std::string site_file_name(const std::string& path) {
  std::string name(textio::base_name(path));
  if (has_edi_type(name)) name.resize(name.size() - 4);
  return name;
}

// Draws `site` into this thread's buffer; what every way of plotting shares. The buffer, one
// for the pictures of every file, grows to the largest.
PlottedSite draw_site(const ediread::EdiSite& site, const std::string& edi_name,
                      const PictureOptions& options, std::string_view& picture_text) {
  thread_local PictureText picture;
  picture.clear();
  const std::string file_name = site_file_name(edi_name);
  PictureSize size = append_site_picture(picture, site, file_name, options);
  picture_text = picture.view();
  return PlottedSite{site_name(site, file_name), site_position(site), size.width, size.height,
                     std::move(size.page)};
}

PlottedSite plot_site(const ediread::EdiSite& site, const std::string& edi_name,
                      const std::string& svg_path, const PictureOptions& options) {
  std::string_view picture;
  const PlottedSite plotted = draw_site(site, edi_name, options, picture);
  write_file_replacing(svg_path, picture);
  return plotted;
}

}  // namespace

PlottedSite plot_edi_file(const std::string& edi_path, const std::string& svg_path,
                          const PictureOptions& options) {
  return plot_site(ediread::read_edi_file(edi_path), edi_path, svg_path, options);
}

PlottedSite stage_edi_text(std::string_view edi_text, const std::string& edi_name,
                           const std::string& svg_path, textio::StagedFile& staged,
                           const PictureOptions& options) {
  std::string_view picture;
  const PlottedSite plotted =
      draw_site(ediread::read_edi_text(edi_text, edi_name), edi_name, options, picture);
  staged = stage_picture(svg_path, picture);
  return plotted;
}

std::string svg_path_for(const std::string& edi_path, const std::string& folder) {
  const std::string name = site_file_name(edi_path) + ".svg";
  if (folder.empty()) return std::string(textio::folder_part(edi_path)) + name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace kelva::plot
