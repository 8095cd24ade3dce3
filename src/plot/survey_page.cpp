/*
 * Builds the whole HTML page as one string and passes it to the replacing file writer. survey_page
 * first splits its input by whether `failure` is empty, then writes the head, the map, the list of
 * sites without a position, the failures and one section per plotted site. A site's index in the
 * plotted list ties these parts together: anchor_of makes from it both the section's id and the
 * link that leads there.
 */
#include "plot/survey_page.hpp"

#include <cmath>

#include "plot/number_text.hpp"
#include "plot/survey_map.hpp"
#include "plot/svg_file.hpp"
#include "plot/svg_text.hpp"

namespace kelva::plot {

namespace {

// max-width with height:auto shrinks a wide picture in proportion; the height attribute written in
// append_site then serves for the aspect ratio only.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:16px 24px;color:#222;background:#fff}\n"
    "h1{font-size:22px}\n"
    ".map svg{max-width:100%;height:auto;border:1px solid #ccc}\n"
    ".site{margin:28px 0}\n"
    ".site h2{font-size:17px;margin:0 0 2px}\n"
    ".site p{margin:0 0 6px;font-size:13px;color:#444}\n"
    ".site img{max-width:100%;height:auto;border:1px solid #ddd}\n"
    ".failed h2{font-size:17px;margin:20px 0 4px}\n"
    ".failed li{font-size:13px;color:#a01010}\n";

// `text` as HTML text or a quoted attribute.
std::string escaped(const std::string& text) {
  std::string out;
  append_xml_text(out, text);
  return out;
}

// A file name as a relative URL: every byte but letters, digits, "-._~" and "/" written as %XX,
// so that no name can be taken for a scheme, a query or a fragment.
std::string url_of(const std::string& name) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (const char ch : name) {
    // Plain char may be signed; without the cast a byte from 0x80 up could be negative, and its
    // shift would index before kHex.
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first, then low half: a blank (0x20) becomes %20, and the bytes C3 A9 become
      // %C3%A9.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Counts from 1, so index 0 gives "site-1". The index must be the place among the plotted sites,
// not in the caller's vector, or links and sections part ways.
std::string anchor_of(std::size_t index) { return "site-" + std::to_string(index + 1); }

// A NaN or infinite coordinate counts as no position, which keeps it off the map, where it would
// spoil the axis ranges, and puts the site in the list apart.
bool has_position(const SurveySite& s) {
  return s.site.position && std::isfinite(s.site.position->latitude) &&
         std::isfinite(s.site.position->longitude);
}

void append_site(std::string& out, const SurveySite& s, std::size_t index) {
  const std::string name = escaped(s.site.name);
  out += "<section class=\"site\" id=\"" + anchor_of(index) + "\">\n<h2>" + name + "</h2>\n<p>";
  out += has_position(s) ? escaped(position_text(*s.site.position)) : "position not given";
  out += " \xC2\xB7 " + escaped(s.edi_file) + "</p>\n";
  // url_of leaves no quote, ampersand or angle bracket in its result, so the URL goes into the
  // attributes without escaping.
  const std::string url = url_of(s.picture);
  out += "<a href=\"" + url + "\"><img src=\"" + url + "\" loading=\"lazy\"";
  // A NaN size fails these comparisons too, and both attributes are then left out. When present
  // they let the browser reserve the room of a picture not yet loaded, so that a jump to a later
  // site is not shifted as pictures arrive.
  if (s.site.width > 0 && s.site.height > 0 && s.site.width < 1e6 && s.site.height < 1e6) {
    out += " width=\"";
    append_coordinate(out, s.site.width);
    out += "\" height=\"";
    append_coordinate(out, s.site.height);
    out += '"';
  }
  out += " alt=\"The picture of " + name + "\"></a>\n</section>\n";
}

// The files that could not be plotted, each with its reason.
void append_failed(std::string& out, const std::vector<const SurveySite*>& failed) {
  out += "<section class=\"failed\">\n<h2>Not plotted: " + std::to_string(failed.size()) +
         (failed.size() == 1 ? " file" : " files") + "</h2>\n<ul>\n";
  for (const SurveySite* s : failed) out += "<li>" + escaped(s->failure) + "</li>\n";
  out += "</ul>\n</section>\n";
}

}  // namespace

std::string survey_page_path(const std::string& folder) {
  // An empty folder must not reach the line below: back() on an empty string is undefined, and an
  // added slash would name the root folder.
  if (folder.empty()) return kSurveyPageName;
  return (folder.back() == '/' ? folder : folder + "/") + kSurveyPageName;
}

std::string survey_page(const std::vector<SurveySite>& all_sites) {
  std::vector<const SurveySite*> sites, failed;
  // Both lists keep the input order and point into the caller's vector, so nothing is copied and
  // the vector must stay unchanged until the page is built.
  for (const SurveySite& s : all_sites) (s.failure.empty() ? sites : failed).push_back(&s);
  const std::string count =
      std::to_string(sites.size()) + (sites.size() == 1 ? " site" : " sites");
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Survey of " + count + "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n"
      "<h1>Survey of " + count + "</h1>\n";
  std::vector<MapSite> marks;
  std::vector<std::size_t> apart;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    if (has_position(*sites[i])) {
      // The link is built from `i`, the index append_site gets below: the third plotted site has
      // "#site-3" here and id "site-3" there, even if failed files stood before it.
      marks.push_back(MapSite{sites[i]->site.name, *sites[i]->site.position, "#" + anchor_of(i)});
    } else {
      apart.push_back(i);
    }
  }
  // append_survey_map needs at least one site, so a survey without positions gets no map.
  if (!marks.empty()) {
    out += "<div class=\"map\">\n";
    append_survey_map(out, marks);
    out += "</div>\n";
  }
  if (!apart.empty()) {
    out += "<p class=\"apart\">";
    out += marks.empty() ? "No site has a position:" : "Without a position:";
    for (std::size_t k = 0; k < apart.size(); ++k) {
      const SurveySite& s = *sites[apart[k]];
      out += k == 0 ? " " : ", ";
      out += "<a href=\"#" + anchor_of(apart[k]) + "\">" + escaped(s.site.name) + "</a> (" +
             escaped(s.edi_file) + ")";
    }
    out += "</p>\n";
  }
  if (!failed.empty()) append_failed(out, failed);
  for (std::size_t i = 0; i < sites.size(); ++i) append_site(out, *sites[i], i);
  out += "</body>\n</html>\n";
  return out;
}

void write_survey_page(const std::string& folder, const std::vector<SurveySite>& sites) {
  // The page is complete in memory before the writer is called, so a failure while building it
  // leaves an existing page alone.
  write_file_replacing(survey_page_path(folder), survey_page(sites));
}

}  // namespace kelva::plot
