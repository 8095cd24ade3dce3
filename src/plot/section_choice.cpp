/*
 * Decides which sites stand on the pseudo-sections, in what order and how far apart, and words the
 * note that explains the result. choose_section hands over to along_profile when the profile holds
 * a name, and otherwise fits a line to the candidates that have a position. Both ways gather
 * indices into `candidates`, return a note without sites when too little is left to show, and else
 * finish in sites_of. profile_fault stands apart and tests names alone.
 */
#include "plot/section_choice.hpp"

#include <map>
#include <set>

#include "plot/number_text.hpp"
#include "plot/svg_text.hpp"

namespace kelva::plot {

namespace {

constexpr std::size_t kNamesShown = 10;

// "a, b and c", the first ten and then a count.
std::string names_text(const std::vector<std::string>& names) {
  std::string out;
  // Eleven names are still shown in full, since "1 more" would save nothing. Twelve give ten names
  // and "and 2 more", so the count is never below 2.
  const std::size_t shown = names.size() <= kNamesShown + 1 ? names.size() : kNamesShown;
  for (std::size_t i = 0; i < shown; ++i) {
    // In a shortened list i + 1 never reaches names.size(), so only commas are set here and the
    // closing "and" comes with the count.
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  if (shown < names.size()) out += " and " + std::to_string(names.size() - shown) + " more";
  return out;
}

std::string sites_count(std::size_t n) { return std::to_string(n) + (n == 1 ? " site" : " sites"); }

// Where the fraction is shown to two decimals, or as "below 0.01".
std::string fraction_text(double f) {
  // A fraction of 0.004 would read as "0.00" and pass for none at all; only an exact zero keeps
  // that text.
  const std::string text = fixed_decimals(f, 2);
  return text == "0.00" && f > 0 ? "below 0.01" : text;
}

// `index` and `at` run in step, one entry per site in drawing order. Names are escaped here for
// the picture, while the notes keep them plain.
SectionSites sites_of(const std::vector<SectionCandidate>& candidates,
                      const std::vector<std::size_t>& index, const std::vector<double>& at,
                      bool in_km) {
  SectionSites sites;
  sites.index = index;
  sites.at = at;
  sites.in_km = in_km;
  for (const std::size_t i : index) {
    std::string name;
    append_xml_text(name, candidates[i].name);
    sites.names.push_back(name);
  }
  return sites;
}

// One site with values is enough; sites without any still keep their place on the section.
bool any_values(const std::vector<SectionCandidate>& candidates,
                const std::vector<std::size_t>& index) {
  for (const std::size_t i : index) {
    if (candidates[i].values) return true;
  }
  return false;
}

SectionChoice along_profile(const std::vector<SectionCandidate>& candidates,
                            const std::vector<std::string>& profile) {
  std::map<std::string, std::size_t> first_of;
  // Runs backwards so that the lowest index is written last and wins: for sites A, B, A the name A
  // leads to 0.
  for (std::size_t i = candidates.size(); i-- > 0;) first_of[candidates[i].name] = i;
  std::vector<std::size_t> index;
  std::vector<std::string> unknown, again, named;
  std::set<std::string> seen;
  for (const std::string& name : profile) {
    const auto found = first_of.find(name);
    if (found == first_of.end()) {
      unknown.push_back(name);
    } else if (!seen.insert(name).second) {
      again.push_back(name);
    } else {
      index.push_back(found->second);
      named.push_back(name);
    }
  }
  // Starts with a blank because it is appended to a finished sentence. With S9 unknown and S2
  // repeated it reads " The profile names S9, which is no site plotted, and S2 more than once:
  // passed over."
  std::string passed;
  if (!unknown.empty()) {
    passed += " The profile names " + names_text(unknown) +
              (unknown.size() == 1 ? ", which is no site plotted" : ", which are no sites plotted");
  }
  if (!again.empty()) {
    passed += passed.empty() ? " The profile names " : ", and ";
    passed += names_text(again) + " more than once";
  }
  if (!passed.empty()) passed += ": passed over.";
  SectionChoice choice;
  // Counts distinct sites that were found, so a profile of S1, S1 ends here with "one site".
  if (index.size() < 2) {
    choice.note = "No pseudo-sections: the profile given names " +
                  std::string(index.empty() ? "no site" : "one site") + " plotted." + passed;
    return choice;
  }
  if (!any_values(candidates, index)) {
    choice.note =
        "No pseudo-sections: the sites of the profile have no apparent resistivity or "
        "phase." +
        passed;
    return choice;
  }
  // A single site without a position turns this off for good; `places` is then incomplete and is
  // not used.
  bool placed = true;
  std::vector<PlaceKm> places;
  for (const std::size_t i : index) {
    placed = placed && candidates[i].place.has_value();
    if (placed) places.push_back(*candidates[i].place);
  }
  std::vector<double> at;
  if (placed) {
    at = profile_path(places).km;
    choice.note = "Along the profile given, " + names_text(named) + ": " +
                  sites_count(index.size()) + " over " + significant(at.back()) +
                  " km, each measured from the one before.";
  } else {
    // Positions are plain ranks 1, 2, 3 and so on, for all the sites, so that kilometres and ranks
    // never mix on one axis.
    for (std::size_t i = 0; i < index.size(); ++i) at.push_back(static_cast<double>(i + 1));
    choice.note = "Along the profile given, " + names_text(named) + ": " +
                  sites_count(index.size()) +
                  " evenly spaced in its order, as not all of them have a position.";
  }
  choice.note += passed;
  choice.sites = sites_of(candidates, index, at, placed);
  return choice;
}

}  // namespace

// Unknown names come out in profile order, each once however often it is given. An empty profile
// has no fault.
std::optional<std::string> profile_fault(const std::vector<std::string>& sites,
                                         const std::vector<std::string>& profile) {
  const std::set<std::string> known(sites.begin(), sites.end());
  std::vector<std::string> unknown;
  std::set<std::string> told;
  for (const std::string& name : profile) {
    if (known.count(name) == 0 && told.insert(name).second) unknown.push_back(name);
  }
  if (unknown.empty()) return std::nullopt;
  return "--profile names " + names_text(unknown) +
         (unknown.size() == 1 ? ", which is no site plotted" : ", which are no sites plotted");
}

SectionChoice choose_section(const std::vector<SectionCandidate>& candidates,
                             const std::vector<std::string>& profile) {
  if (!profile.empty()) return along_profile(candidates, profile);
  // The two lists grow in step: places[k] belongs to candidates[placed[k]]. When candidate 1 has
  // no position, `placed` begins 0, 2.
  std::vector<std::size_t> placed;
  std::vector<PlaceKm> places;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!candidates[i].place) continue;
    placed.push_back(i);
    places.push_back(*candidates[i].place);
  }
  SectionChoice choice;
  // Still needed when no line is returned: a ratio above 0 selects the note about sites too
  // scattered, and 0 the one about too few places.
  double ratio = 0;
  const std::optional<ProfileOrder> line = profile_line(places, &ratio);
  if (!line) {
    choice.note = ratio > 0 ? "No pseudo-sections: the sites lie on no line (their spread across "
                              "the line that fits them best is " +
                                  fraction_text(ratio) +
                                  " of their spread along it, more than a quarter), and no "
                                  "profile is given."
                            : "No pseudo-sections: they need two sites or more with a position, "
                              "at different places, or a profile given.";
    return choice;
  }
  std::vector<std::size_t> index;
  // The line numbers its sites within `places`, so they are led back to candidates: `placed` 0, 2,
  // 3 and line order 2, 0, 1 give 3, 0, 2.
  for (const std::size_t k : line->sites) index.push_back(placed[k]);
  if (!any_values(candidates, index)) {
    choice.note = "No pseudo-sections: the sites have no apparent resistivity or phase.";
    return choice;
  }
  // The section starts at the end opposite to the azimuth: a line running at 90 degrees is
  // described as coming from 270, the west.
  choice.note = "Along the sites' line at azimuth " + fixed_decimals(line->azimuth, 1) +
                "\xC2\xB0 (east of north), from the " + compass_point(line->azimuth + 180) + ": " +
                sites_count(index.size()) + " over " + significant(line->km.back()) +
                " km; their spread across the line is " + fraction_text(line->spread_ratio) +
                " of their spread along it.";
  choice.sites = sites_of(candidates, index, line->km, true);
  return choice;
}

}  // namespace kelva::plot
