// What the survey page shows of a site at each of its periods: the phase-tensor ellipse and the
// induction arrows of its maps, and the apparent resistivities and phases of its pseudo-sections.
// They are made while the site's picture is drawn, on the thread that draws it, in the compact
// form the page holds them in, so that writing the page of many sites only puts them together.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "edi/read/edi_site.hpp"
#include "plot/site_curves.hpp"

namespace kelva::plot {

/// The values of a record, each a whole number of 12 bits (value_digits.hpp): those of the
/// maps and those of the pseudo-sections; kNoValue where there is none.
constexpr int kMapValues = 8;
constexpr int kSectionValues = 4;
constexpr std::int16_t kNoValue = -2048;
/// In place of φmax where there is no ellipse: an element of Z is missing or EMPTY, or X is
/// singular.
constexpr std::int16_t kZMissing = -2047;
constexpr std::int16_t kXSingular = -2046;
/// In place of a tipper part beyond ±2.045, which 12 bits of thousandths cannot hold.
constexpr std::int16_t kBeyondRange = -2047;

/// The values of one site for the survey page.
///
/// `fields` holds JSON members: "r", the site's rotations, each [Nx, Ny, Ex, Ey, ZROT] where
/// the induction arrow of a tipper (Tx, Ty) of the file is (Nx Tx + Ny Ty, Ex Tx + Ey Ty) in
/// north and east (compute/induction_arrow.hpp: by TROT, or ZROT without it), and ZROT
/// (degrees, 0 without it) is the azimuth of the impedances' x axis; null where the file's
/// angle is EMPTY. "ri", only where there is more than one rotation: the rotation of each
/// record. "v": the maps' values, two digits per value (value_digits.hpp), kMapValues per
/// record, one record per period of `periods`:
///   φmax, φmin, α, β in tenths of a degree (compute/phase_tensor.hpp), φmax kZMissing or
///     kXSingular where there is no ellipse;
///   Re Tx, Re Ty, then Im Tx, Im Ty, in thousandths, kNoValue where one of the pair is
///     missing or EMPTY, kBeyondRange where one is beyond ±2.045.
/// `section` holds the pseudo-sections' values in the same digits, kSectionValues per record:
///   log10 of ρa xy and ρa yx (Ω·m) in hundredths, φxy and φyx in tenths of a degree as the
///   picture draws them (φyx + 180° from Z), kNoValue where the picture has no point or the
///   value is beyond what 12 bits hold (ρa beyond 10^±20 Ω·m, φ beyond ±204.5°).
/// A page holds them only for the sites of its pseudo-sections. A period with no value at all
/// has no record.
struct SitePageValues {
  std::vector<double> periods;  // s, of the records, in the file's order
  std::string fields;
  std::string section;
  double rho_low = 0;  // the least and the largest ρa of the records; 0 without any
  double rho_high = 0;
  bool section_values = false;  // a record holds a ρa or a φ
};

/// The page values of `site`, whose picture shows `curves`.
SitePageValues site_page_values(const ediread::EdiSite& site, const SiteCurves& curves);

/// The same, held for many owners at once: a page of many sites takes them from the pictures'
/// outcomes as they are passed on, without a copy.
using SharedPageValues = std::shared_ptr<const SitePageValues>;

}  // namespace kelva::plot
