// What the survey page shows of a site at each of its periods: the phase-tensor ellipse and the
// induction arrows of its maps, and the apparent resistivities and phases of its pseudo-sections.
// They are made as the page's own text while the site's picture is drawn, on the thread that
// draws it, so that writing the page of many sites only puts their texts together.
#pragma once

#include <string>
#include <vector>

#include "ediread/edi_site.hpp"
#include "plot/site_curves.hpp"

namespace kelva::plot {

/// The values of one site for the survey page.
///
/// `fields` holds JSON members: "r", the site's rotations, each [Nx, Ny, Ex, Ey, ZROT] where
/// the induction arrow of a tipper (Tx, Ty) of the file is (Nx Tx + Ny Ty, Ex Tx + Ey Ty) in
/// north and east (compute/induction_arrow.hpp: by TROT, or ZROT without it), and ZROT
/// (degrees, 0 without it) is the azimuth of the impedances' x axis; null where the file's
/// angle is EMPTY. "ri", only where there is more than one rotation: the rotation of each
/// record. "v": twelve values per record, one record per period of `periods`:
///   φmax, φmin, α, β in tenths of a degree (compute/phase_tensor.hpp), or "Z" and three nulls
///     where an element of Z is missing or EMPTY, "X" and three nulls where X is singular;
///   Re Tx, Re Ty, then Im Tx, Im Ty, in thousandths, null where one of the pair is missing,
///     EMPTY or beyond 1e9;
///   ρa xy, ρa yx (Ω·m, 4 significant digits), φxy, φyx in tenths of a degree as the picture
///     draws them (φyx + 180° from Z), null where the picture has no point.
/// A period with no value at all has no record.
struct SitePageValues {
  std::vector<double> periods;  // s, each rounded to 4 significant digits, in the file's order
  std::string fields;
  double rho_low = 0;   // the least and the largest ρa of the records; 0 without any
  double rho_high = 0;
};

/// The page values of `site`, whose picture shows `curves`.
SitePageValues site_page_values(const ediread::EdiSite& site, const SiteCurves& curves);

}  // namespace kelva::plot
