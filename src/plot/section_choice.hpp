// Which sites the pseudo-sections show, in which order, and the line the page says about them:
// a profile given by its sites' names, else the sites' own line when they lie near one; or why
// the page shows none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/profile_line.hpp"
#include "plot/pseudo_section.hpp"

namespace kelva::plot {

/// A site of the page, as the choice needs it.
struct SectionCandidate {
  std::string name;              // as the page shows it, unescaped
  std::optional<PlaceKm> place;  // where it has a position
  bool values = false;           // it has a resistivity or a phase to show
};

struct SectionChoice {
  std::optional<SectionSites> sites;  // none: no pseudo-sections
  std::string note;                   // plain text: what they show, or why there are none
};

/// The pseudo-sections of `candidates` (the page's sites, in its order) along `profile` (names
/// of sites in order; a name of no site, or one given again, is passed over and said), or,
/// without a profile, along the sites' line (profile_line) of those with a position. A profile
/// whose sites all have a position is measured along its path in km; else its sites stand
/// evenly in its order.
SectionChoice choose_section(const std::vector<SectionCandidate>& candidates,
                             const std::vector<std::string>& profile);

/// What a profile given on a command line names that is no site of `sites` (the names of the
/// sites plotted): "--profile names S9 and S10, which are no sites plotted" (the first ten,
/// then a count); nothing when every name is a site's.
std::optional<std::string> profile_fault(const std::vector<std::string>& sites,
                                         const std::vector<std::string>& profile);

}  // namespace kelva::plot
