/*
 * Builds one HTML page for a whole survey: the map, the pseudo-sections, a section for each
 * plotted site with its picture, and the values the page's script draws from. page_of sorts the
 * sites into plotted and failed, places them on the map, turns those places into kilometres for
 * the choice of the section, and then writes the HTML, with the JSON from add_values near its end.
 * A site is known throughout by its index among the plotted sites, which ties together its anchor,
 * map link, JSON entry and place in the section. The page is gathered as pieces, some of them
 * views of text held by the sites, so the sites must outlive it. survey_page joins the pieces into
 * a string and write_survey_page writes them to the folder's page.
 */
#include "plot/survey_page.hpp"

#include <cmath>

#include "plot/axes.hpp"
#include "plot/colour_scale.hpp"
#include "plot/json_text.hpp"
#include "plot/number_text.hpp"
#include "plot/page_pieces.hpp"
#include "plot/page_script.hpp"
#include "plot/section_choice.hpp"
#include "plot/survey_map.hpp"
#include "plot/survey_periods.hpp"
#include "plot/svg_text.hpp"
#include "textio/text/path_names.hpp"

namespace kelva::plot {

namespace {

// Classes on #survey-map switch the layers and colour bars. With none of them set, the real
// arrows, the ellipses and the φmin bar show while the imaginary arrows and the β bar are hidden,
// which matches the boxes append_controls leaves checked.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:16px 24px;color:#222;background:#fff}\n"
    "h1{font-size:22px}\n"
    ".controls{display:flex;flex-wrap:wrap;align-items:center;gap:6px 20px;font-size:14px;"
    "margin:0 0 8px}\n"
    ".controls input[type=range]{width:300px;vertical-align:middle}\n"
    ".controls output{font-weight:bold;min-width:7em;display:inline-block}\n"
    ".map svg,.sections svg{max-width:100%;height:auto;border:1px solid #ccc}\n"
    ".note{font-size:13px;color:#444;margin:4px 0 10px}\n"
    "#survey-map:not(.show-imag) .arrows-im,#survey-map.hide-real .arrows-re,"
    "#survey-map.hide-ellipses #map-ellipses,#survey-map.fill-beta .bar-phimin,"
    "#survey-map:not(.fill-beta) .bar-beta{display:none}\n"
    ".site{margin:28px 0}\n"
    ".site h2{font-size:17px;margin:0 0 2px}\n"
    ".site p{margin:0 0 6px;font-size:13px;color:#444}\n"
    ".site img{max-width:100%;height:auto;border:1px solid #ddd}\n"
    ".failed h2{font-size:17px;margin:20px 0 4px}\n"
    ".failed li{font-size:13px;color:#a01010}\n";

// The input tag is left open here; append_controls adds max and value and closes it. The onsubmit
// handler keeps the form from reloading the page.
constexpr const char* kControls =
    "<form class=\"controls\" id=\"controls\" onsubmit=\"return false\">\n"
    "<label>Period <input type=\"range\" id=\"period\" min=\"0\" step=\"1\"";

// `text` as HTML text or a quoted attribute.
std::string escaped(const std::string& text) {
  std::string out;
  append_xml_text(out, text);
  return out;
}

// A file name as a relative URL, appended to `out`: every byte but letters, digits, "-._~" and
// "/" written as %XX, so that no name can be taken for a scheme, a query or a fragment.
void append_url(std::string& out, const std::string& name) {
  static const char* const kHex = "0123456789ABCDEF";
  for (const char ch : name) {
    // Bytes from 0x80 up must be unsigned before the shift below, or a negative char would index
    // outside kHex. The two UTF-8 bytes of "é" become %C3%A9, and "a b#1.svg" becomes
    // "a%20b%231.svg".
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

// A site's page values; none for a site plotted without them.
const SitePageValues& values_of(const SurveySite& s) {
  // Static, because callers keep pointers to its periods and views of its text after this returns.
  // Its second text is a run of JSON members without braces, so a site without values still gives
  // a complete object in add_values.
  static const SitePageValues kNone{{}, "\"r\":[],\"v\":\"\"", "", 0, 0, false};
  return s.site.page ? *s.site.page : kNone;
}

// Counted from one: index 0 gives "site-1". The index must be the one among the plotted sites, or
// links from the map and from the list of sites without a position lead to the wrong section.
std::string anchor_of(std::size_t index) { return "site-" + std::to_string(index + 1); }

// A NaN or infinite coordinate counts as no position, which keeps it out of the map's spans and
// scales.
bool has_position(const SurveySite& s) {
  return s.site.position && std::isfinite(s.site.position->latitude) &&
         std::isfinite(s.site.position->longitude);
}

void append_site(std::string& out, const SurveySite& s, std::size_t index) {
  out += "<section class=\"site\" id=\"";
  out += anchor_of(index);
  out += "\">\n<h2>";
  append_xml_text(out, s.site.name);
  out += "</h2>\n<p>";
  if (has_position(s)) {
    append_xml_text(out, position_text(*s.site.position));
  } else {
    out += "position not given";
  }
  out += " \xC2\xB7 ";
  append_xml_text(out, s.edi_file);
  out += "</p>\n<a href=\"";
  const std::size_t url_begin = out.size();
  append_url(out, s.picture);
  // The encoded name is copied out for the src below, so that href and src are the same and the
  // name is encoded once.
  const std::string url = out.substr(url_begin);
  out += "\"><img src=\"";
  out += url;
  out += "\" loading=\"lazy\"";
  // The size lets the browser keep room for a picture it loads late. Zero, negative, NaN and very
  // large sizes fail these tests, and the image then goes without the attributes.
  if (s.site.width > 0 && s.site.height > 0 && s.site.width < 1e6 && s.site.height < 1e6) {
    out += " width=\"";
    append_coordinate(out, s.site.width);
    out += "\" height=\"";
    append_coordinate(out, s.site.height);
    out += '"';
  }
  out += " alt=\"The picture of ";
  append_xml_text(out, s.site.name);
  out += "\"></a>\n</section>\n";
}

// The files that could not be plotted, each with its reason.
void append_failed(std::string& out, const std::vector<const SurveySite*>& failed) {
  out += "<section class=\"failed\">\n<h2>Not plotted: " + std::to_string(failed.size()) +
         (failed.size() == 1 ? " file" : " files") + "</h2>\n<ul>\n";
  for (const SurveySite* s : failed) out += "<li>" + escaped(s->failure) + "</li>\n";
  out += "</ul>\n</section>\n";
}

void append_scale_json(std::string& json, const char* name, const ColourScale& scale) {
  // Writes one member without a comma after it; the caller puts the commas between scales.
  json += '"';
  json += name;
  json += "\":{\"low\":";
  append_significant(json, scale.low);
  json += ",\"high\":";
  append_significant(json, scale.high);
  json += ",\"stops\":";
  append_stops_json(json, scale);
  json += '}';
}

// The period chooser and the map's switches.
void append_controls(std::string& out, const std::vector<double>& periods, std::size_t start) {
  out += kControls;
  // The slider runs over indices into the periods, not over seconds. `periods` must not be empty:
  // size() - 1 would wrap round and periods[start] would have nothing to read, so page_of calls
  // this only when the survey has a period.
  out += " max=\"" + std::to_string(periods.size() - 1) + "\" value=\"" + std::to_string(start) +
         "\"></label> <output id=\"period-text\">T = " + significant(periods[start]) +
         " s</output>\n"
         "<label><input type=\"checkbox\" id=\"show-ellipses\" checked> phase-tensor ellipses"
         "</label>\n<span>filled by <label><input type=\"radio\" name=\"fill\" id=\"fill-phimin\" "
         "checked> \xCF\x86min</label> <label><input type=\"radio\" name=\"fill\" "
         "id=\"fill-beta\"> \xCE\xB2</label></span>\n"
         "<label><input type=\"checkbox\" id=\"show-real\" checked> real arrows</label>\n"
         "<label><input type=\"checkbox\" id=\"show-imag\"> imaginary arrows</label>\n</form>\n";
}

// The survey's period the page opens at: the middle one.
std::size_t opening_period(const SurveyPeriods& survey) { return survey.periods.size() / 2; }

// The page's values, as JSON: what its script draws from. Each site's values are a view of
// the text its picture made.
void add_values(PagePieces& page, const std::vector<const SurveySite*>& sites,
                const std::vector<std::size_t>& mapped, const MapPlaces& places,
                const SurveyPeriods& survey, const std::vector<bool>& in_section,
                const std::string& section_json) {
  std::string& json = page.own();
  json += "{\"periods\":[";
  for (std::size_t k = 0; k < survey.periods.size(); ++k) {
    if (k > 0) json += ',';
    // Periods are quoted, so a reader of the JSON gets the digits as written here and not a parsed
    // number.
    json += '"';
    append_significant(json, survey.periods[k]);
    json += '"';
  }
  json += "],\"start\":" + std::to_string(opening_period(survey)) + ",\"lists\":[";
  for (std::size_t l = 0; l < survey.lists.size(); ++l) {
    if (l > 0) json += ',';
    json += '[';
    for (std::size_t r = 0; r < survey.lists[l].size(); ++r) {
      if (r > 0) json += ',';
      json += std::to_string(survey.lists[l][r]);
    }
    json += ']';
  }
  json += "],\"arrowUnit\":";
  append_significant(json, places.arrow_unit);
  json += ",\"ellipseUnit\":";
  append_significant(json, places.ellipse_unit);
  json += ",\"colours\":{";
  append_scale_json(json, "phase", phase_colours());
  json += ',';
  append_scale_json(json, "skew", skew_colours());
  json += ',';
  append_scale_json(json, "rho", resistivity_colours(0, 1));
  json += "},\"codes\":{\"none\":" + std::to_string(kNoValue) +
          ",\"zMissing\":" + std::to_string(kZMissing) +
          ",\"xSingular\":" + std::to_string(kXSingular) +
          ",\"beyond\":" + std::to_string(kBeyondRange) + "},\"sites\":[";
  page.add_owned();
  // The head of each site's values, all in one text, then each with its values.
  std::string& heads = page.own();
  // ends[i] is where the head of site i stops in `heads`; it starts where the one before stops, or
  // at 0.
  std::vector<std::size_t> ends;
  // `k` counts marks while `i` counts sites; one pass is enough because `mapped` rises. With sites
  // 0, 1 and 2 and no position for 1, `mapped` is {0, 2}, and site 2 takes places.x[1].
  std::size_t k = 0;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    // Each head after the first also closes the object of the site before it, and the tail closes
    // the last one.
    heads += i == 0 ? "{\"n\":" : "},{\"n\":";
    append_json_string(heads, sites[i]->site.name);
    if (k < mapped.size() && mapped[k] == i) {
      heads += ",\"x\":";
      append_coordinate(heads, places.x[k]);
      heads += ",\"y\":";
      append_coordinate(heads, places.y[k]);
      ++k;
    } else {
      heads += ",\"x\":null,\"y\":null";
    }
    heads += ",\"t\":";
    heads += std::to_string(survey.list_of[i]);
    heads += ',';
    ends.push_back(heads.size());
  }
  // Views are taken only once all heads are written, since a growing string may move its text and
  // leave earlier views dangling. For the same reason `heads` must not change after this.
  const std::string_view all_heads = heads;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    page.add(all_heads.substr(begin, ends[i] - begin));
    page.add(values_of(*sites[i]).fields);
    if (in_section[i]) {
      // The section text goes in between quotes as it stands, so it must hold nothing that JSON
      // would need escaped.
      page.add(",\"s\":\"");
      page.add(values_of(*sites[i]).section);
      page.add("\"");
    }
  }
  std::string& tail = page.own();
  // Without sites there is no open object to close, only the array. `section_json` is a whole
  // member, such as "section":null, and needs no comma after it.
  tail = sites.empty() ? "]," : "}],";
  tail += section_json;
  tail += '}';
  page.add_owned();
}

}  // namespace

std::string survey_page_path(const std::string& folder) {
  return textio::folder_prefix(folder) + kSurveyPageName;
}

namespace {

// The page of `all_sites` as pieces (survey_page).
PagePieces page_of(const std::vector<SurveySite>& all_sites, const SurveyPageOptions& options) {
  // Pointers into `all_sites`, not copies. An empty failure text is what marks a site as plotted.
  std::vector<const SurveySite*> sites, failed;
  for (const SurveySite& s : all_sites) (s.failure.empty() ? sites : failed).push_back(&s);
  const std::string count = std::to_string(sites.size()) + (sites.size() == 1 ? " site" : " sites");

  // The map, and where it put the sites.
  std::vector<MapSite> marks;
  // mapped[k] is the index in `sites` of mark k; `apart` holds the indices of the sites without a
  // position.
  std::vector<std::size_t> apart, mapped;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    if (has_position(*sites[i])) {
      marks.push_back(MapSite{sites[i]->site.name, *sites[i]->site.position, "#" + anchor_of(i)});
      mapped.push_back(i);
    } else {
      apart.push_back(i);
    }
  }
  std::string map;
  MapPlaces places;
  // The map needs at least one site. Without marks `places` keeps its defaults, with scales of 1
  // and no coordinates.
  if (!marks.empty()) places = append_survey_map(map, marks);
  std::vector<std::optional<PlaceKm>> place_of(sites.size());
  for (std::size_t k = 0; k < mapped.size(); ++k) {
    // The map's y grows downwards, so it is negated to make north positive. At 0.5 km per unit,
    // marks at y 100 and 80 give -50 and -40 km: the second is 10 km further north. The origin is
    // the picture's corner, so only differences between places have meaning.
    place_of[mapped[k]] =
        PlaceKm{places.x[k] * places.km_per_unit, -places.y[k] * places.km_per_unit};
  }

  // The survey's periods, and the pseudo-sections' sites.
  std::vector<const std::vector<double>*> site_periods;
  std::vector<SectionCandidate> candidates;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    // The address stays good because values_of returns a reference to the site's own values or to
    // its static, never to a temporary.
    site_periods.push_back(&values_of(*sites[i]).periods);
    candidates.push_back(
        SectionCandidate{sites[i]->site.name, place_of[i], values_of(*sites[i]).section_values});
  }
  const SurveyPeriods survey = survey_periods(site_periods);
  // The upper middle for an even number: 4 periods open at index 2. It is 0 when there are none,
  // and is then not used as an index for the controls.
  const std::size_t start = opening_period(survey);
  const SectionChoice section = choose_section(candidates, options.profile);

  std::string sections, section_json;
  std::vector<bool> in_section(sites.size(), false);
  if (section.sites && !survey.periods.empty()) {
    for (const std::size_t i : section.sites->index) in_section[i] = true;
    // A low of 0 means none found yet, and sites whose rho_low is not positive are passed over:
    // lows of 0, 30 and 5 give 5. If no site has one, the axis is made from an empty list.
    double low = 0, high = 0;
    for (const std::size_t i : section.sites->index) {
      const SitePageValues& page = values_of(*sites[i]);
      if (page.rho_low > 0 && (low == 0 || page.rho_low < low)) low = page.rho_low;
      if (page.rho_high > high) high = page.rho_high;
    }
    const DecadeAxis decades =
        decade_axis(low > 0 ? std::vector<double>{low, high} : std::vector<double>{});
    append_pseudo_sections(sections, section_json, *section.sites, survey.periods, decades.first,
                           decades.last);
  } else {
    // The JSON keeps its "section" member even when no section is drawn.
    section_json = "\"section\":null";
  }

  PagePieces page;
  std::string& out = page.own();
  // An estimate that spares regrowth while the page is put together; a longer page still fits.
  out.reserve(map.size() + sections.size() + 640 * sites.size() + 16384);
  out +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Survey of " +
      count + "</title>\n<style>\n" + kStyle +
      "</style>\n</head>\n<body>\n"
      "<h1>Survey of " +
      count + "</h1>\n";
  // The controls need both a map and a period. A map without periods is still shown, with a status
  // line saying that there is nothing to draw.
  if (!marks.empty() && !survey.periods.empty()) {
    out +=
        "<noscript><p class=\"note\">The ellipses, arrows and pseudo-sections at a period are "
        "drawn by the page's own script, which this browser does not run.</p></noscript>\n";
    append_controls(out, survey.periods, start);
  }
  if (!marks.empty()) {
    out +=
        "<div class=\"map\" id=\"map\">\n" + map + "</div>\n<p class=\"note\" id=\"map-status\">";
    out += survey.periods.empty()
               ? "No site has a value to draw on the map."
               : "Phase-tensor ellipses and induction arrows at the period chosen.";
    out += "</p>\n";
  }
  // The note is plain text and is escaped; `sections` is markup already and goes in as it is.
  out += "<section class=\"sections\" id=\"sections\">\n<p class=\"note\" id=\"section-note\">" +
         escaped(section.note) + "</p>\n" + sections + "</section>\n";
  if (!apart.empty()) {
    out += "<p class=\"apart\">";
    out += marks.empty() ? "No site has a position:" : "Without a position:";
    for (std::size_t a = 0; a < apart.size(); ++a) {
      const SurveySite& s = *sites[apart[a]];
      out += a == 0 ? " " : ", ";
      out += "<a href=\"#" + anchor_of(apart[a]) + "\">" + escaped(s.site.name) + "</a> (" +
             escaped(s.edi_file) + ")";
    }
    out += "</p>\n";
  }
  if (!failed.empty()) append_failed(out, failed);
  for (std::size_t i = 0; i < sites.size(); ++i) append_site(out, *sites[i], i);
  out += "<script type=\"application/json\" id=\"survey-values\">";
  // Ends the HTML written through `out` before add_values starts texts of its own, so the pieces
  // keep the order of the page. Nothing may be written to `out` after this.
  page.add_owned();
  add_values(page, sites, mapped, places, survey, in_section, section_json);
  // The values stand before the script because an inline script runs as soon as the parser reaches
  // it, and can find only what comes earlier in the page.
  page.add("</script>\n<script>");
  page.add(kPageScript);
  page.add("</script>\n</body>\n</html>\n");
  return page;
}

}  // namespace

std::optional<std::string> profile_fault(const std::vector<SurveySite>& sites,
                                         const std::vector<std::string>& profile) {
  // Only plotted sites count, so a profile is checked against the names the page can show. The
  // call below goes to the overload that takes names.
  std::vector<std::string> names;
  for (const SurveySite& s : sites) {
    if (s.failure.empty()) names.push_back(s.site.name);
  }
  return profile_fault(names, profile);
}

std::string survey_page(const std::vector<SurveySite>& sites, const SurveyPageOptions& options) {
  return page_of(sites, options).joined();
}

void write_survey_page(const std::string& folder, const std::vector<SurveySite>& sites,
                       const SurveyPageOptions& options) {
  // The pieces are built and written within one statement, while `sites` still holds the text they
  // view.
  page_of(sites, options).write_replacing(survey_page_path(folder));
}

}  // namespace kelva::plot
