/*
 * Turns one EDI file, or its text already in memory, into picture files. The site is drawn once,
 * as SVG, into a buffer of the calling thread; each file asked for is then staged from that SVG
 * under a temporary name, as it stands or rendered to another format. plot_edi_file goes on to put
 * the staged files in place, while stage_edi_text hands them to its caller. The path functions
 * name the pictures by the same rule that the drawing uses for the site's fallback name.
 */
#include "edi/read/ediread.hpp"
#include "plot/plot.hpp"
#include "plot/site_picture.hpp"
#include "plot/svg_file.hpp"
#include "plot/svg_render.hpp"
#include "textio/text/path_names.hpp"

namespace kelva::plot {

namespace {

// Each letter is matched in either case by itself, so "a.Edi" counts as well. A name of four
// characters or fewer does not, so a file called just ".edi" keeps its name instead of ending up
// with an empty one.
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
  // This view points into the thread's buffer and holds only until the next drawing on the same
  // thread, which clears it. Callers stage their files from it before they return.
  picture_text = picture.view();
  return PlottedSite{site_name(site, file_name), site_position(site), size.width, size.height,
                     std::move(size.page)};
}

// The picture `svg` written as each of `files` under temporary names, in their order.
std::vector<textio::StagedFile> stage_files(std::string_view svg,
                                            const std::vector<PictureFile>& files, int dpi) {
  std::vector<textio::StagedFile> staged;
  staged.reserve(files.size());
  for (const PictureFile& file : files) {
    if (file.format == PictureFormat::svg) {
      staged.push_back(stage_picture(file.path, svg));
      continue;
    }
    std::string drawn;
    try {
      drawn = render_svg(svg, file.format, dpi);
    } catch (const RenderFailure& e) {
      // Thrown again with the picture's path in front, so that the message tells which of several
      // files failed.
      throw RenderFailure("cannot draw " + file.path + ": " + e.what());
    }
    staged.push_back(stage_picture(file.path, drawn));
  }
  return staged;
}

}  // namespace

PlottedSite plot_edi_file(const std::string& edi_path, const std::vector<PictureFile>& files,
                          const PictureOptions& options) {
  std::string_view picture;
  const PlottedSite plotted =
      draw_site(ediread::read_edi_file(edi_path), edi_path, options, picture);
  std::vector<textio::StagedFile> staged = stage_files(picture, files, options.dpi);
  // Reached only when every file is staged: a PNG that cannot be rendered does not leave a new SVG
  // in place beside an old PNG.
  for (textio::StagedFile& file : staged) place_picture(file);
  return plotted;
}

PlottedSite plot_edi_file(const std::string& edi_path, const std::string& svg_path,
                          const PictureOptions& options) {
  return plot_edi_file(edi_path, {PictureFile{svg_path, PictureFormat::svg}}, options);
}

PlottedSite stage_edi_text(std::string_view edi_text, const std::string& edi_name,
                           const std::vector<PictureFile>& files,
                           std::vector<textio::StagedFile>& staged, const PictureOptions& options) {
  std::string_view picture;
  const PlottedSite plotted =
      draw_site(ediread::read_edi_text(edi_text, edi_name), edi_name, options, picture);
  // Assigned only once all files are staged, so the caller's vector is unchanged when anything
  // before this throws.
  staged = stage_files(picture, files, options.dpi);
  return plotted;
}

std::string picture_path_for(const std::string& edi_path, const std::string& folder,
                             PictureFormat format) {
  const std::string name = site_file_name(edi_path) + format_type(format);
  // An empty folder means beside the EDI file, whose own folder part goes in front of the name.
  if (folder.empty()) return std::string(textio::folder_part(edi_path)) + name;
  return textio::folder_prefix(folder) + name;
}

std::string svg_path_for(const std::string& edi_path, const std::string& folder) {
  return picture_path_for(edi_path, folder, PictureFormat::svg);
}

}  // namespace kelva::plot
