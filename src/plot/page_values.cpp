#include "plot/page_values.hpp"

#include <cmath>
#include <optional>

#include "compute/induction_arrow.hpp"
#include "compute/phase_tensor.hpp"
#include "plot/number_text.hpp"
#include "plot/scaled_whole.hpp"
#include "plot/value_digits.hpp"

namespace kelva::plot {

namespace {

using ediread::EdiSite;

// The largest magnitudes 12 bits hold beside the codes, in tenths and in thousandths; and the
// resistivities whose decades they hold in hundredths.
constexpr double kLargestTenths = 204.54;
constexpr double kLargestThousandths = 2.0454;
constexpr double kLeastRho = 1e-20, kLargestRho = 1e20;

// Whether the value of period i of `block` is missing: no block, or EMPTY.
bool missing(const EdiSite& site, const std::vector<double>& block, std::size_t i) {
  return block.empty() || site.is_empty(block[i]);
}

struct Rotation {
  std::optional<double> tipper, impedance;
  bool operator==(const Rotation& other) const {
    return tipper == other.tipper && impedance == other.impedance;
  }
};

Rotation rotation_at(const EdiSite& site, std::size_t i) {
  Rotation r;
  if (site.zrot.empty()) {
    r.impedance = 0;
  } else if (!site.is_empty(site.zrot[i])) {
    r.impedance = site.zrot[i];
  }
  if (site.trot.empty()) {
    r.tipper = r.impedance;
  } else if (!site.is_empty(site.trot[i])) {
    r.tipper = site.trot[i];
  }
  return r;
}

// Whether a block of angles gives the same one, not EMPTY, at every period (or is missing).
bool one_angle(const EdiSite& site, const std::vector<double>& angles) {
  for (const double a : angles) {
    if (a != angles.front() || site.is_empty(a)) return false;
  }
  return true;
}

std::int16_t tenths(double v) { return static_cast<std::int16_t>(scaled_whole(v, 1)); }

void put_ellipse(std::int16_t* r, const EdiSite& site, std::size_t i) {
  compute::ImpedanceTensor z;
  for (int e = 0; e < 4; ++e) {
    const std::vector<double>& re = site.z[e].re;
    const std::vector<double>& im = site.z[e].im;
    if (missing(site, re, i) || missing(site, im, i)) {
      r[0] = kZMissing;
      return;
    }
    z.re[e] = re[i];
    z.im[e] = im[i];
  }
  const auto t = compute::phase_tensor(z);
  if (!t) {
    r[0] = kXSingular;
    return;
  }
  r[0] = tenths(t->phi_max);
  r[1] = tenths(t->phi_min);
  r[2] = tenths(t->alpha);
  r[3] = tenths(t->beta);
}

void put_tipper_pair(std::int16_t* r, const std::vector<double>& tx, const std::vector<double>& ty,
                     const EdiSite& site, std::size_t i) {
  if (missing(site, tx, i) || missing(site, ty, i)) return;
  const double x = tx[i], y = ty[i];
  if (!(std::fabs(x) <= kLargestThousandths) || !(std::fabs(y) <= kLargestThousandths)) {
    r[0] = r[1] = kBeyondRange;
    return;
  }
  r[0] = static_cast<std::int16_t>(scaled_whole(x, 3));
  r[1] = static_cast<std::int16_t>(scaled_whole(y, 3));
}

// log10 of v (> 0, finite) in hundredths, for the colours of a pseudo-section: v = m 2^e with
// m within [1/√2, √2), ln m = 2 (t + t³/3 + t⁵/5) for t = (m - 1) / (m + 1), |t| below 0.172,
// within 1e-6; quicker than the library's, and as exact as a colour needs.
long decades_in_hundredths(double v) {
  int e = 0;
  double m = std::frexp(v, &e);
  if (m < 0.70710678118654752) {
    m *= 2;
    --e;
  }
  const double t = (m - 1) / (m + 1), t2 = t * t;
  const double ln_m = 2 * t * (1 + t2 * (1.0 / 3 + t2 / 5));
  const double hundredths = (e * 0.69314718055994531 + ln_m) * (100 / 2.3025850929940457);
  return static_cast<long>(std::floor(hundredths + 0.5));
}

// The points of a curve, which stand in the order of their periods, met period by period.
class PointCursor {
 public:
  explicit PointCursor(const std::vector<Point>& points) : points_(points) {}
  // The point of period i, if any; i rises from call to call.
  const Point* at(std::size_t i) {
    while (next_ < points_.size() && static_cast<std::size_t>(points_[next_].index) < i) ++next_;
    if (next_ < points_.size() && static_cast<std::size_t>(points_[next_].index) == i) {
      return &points_[next_];
    }
    return nullptr;
  }

 private:
  const std::vector<Point>& points_;
  std::size_t next_ = 0;
};

void put_rotation(std::string& out, const Rotation& rotation) {
  out += '[';
  if (rotation.tipper) {
    const compute::NorthEast x = compute::parkinson_arrow(1, 0, *rotation.tipper);
    const compute::NorthEast y = compute::parkinson_arrow(0, 1, *rotation.tipper);
    for (const double v : {x.north, y.north, x.east, y.east}) {
      append_significant(out, v);
      out += ',';
    }
  } else {
    out += "null,null,null,null,";
  }
  if (rotation.impedance) {
    append_significant(out, *rotation.impedance);
  } else {
    out += "null";
  }
  out += ']';
}

}  // namespace

SitePageValues site_page_values(const EdiSite& site, const SiteCurves& curves) {
  SitePageValues values;
  const std::size_t count = curves.periods.size();
  const int xy = ediread::xy, yx = ediread::yx;
  PointCursor section[4] = {PointCursor(curves.rho[xy]), PointCursor(curves.rho[yx]),
                            PointCursor(curves.phase[xy]), PointCursor(curves.phase[yx])};
  const std::vector<double>& tx = site.tipper[ediread::tx].re;
  const std::vector<double>& ty = site.tipper[ediread::ty].re;
  const std::vector<double>& itx = site.tipper[ediread::tx].im;
  const std::vector<double>& ity = site.tipper[ediread::ty].im;
  std::vector<Rotation> rotations;
  std::vector<std::size_t> rotation_of;
  // Mostly one rotation for all periods: then it is looked at once.
  const bool fixed_rotation = one_angle(site, site.zrot) && one_angle(site, site.trot);
  std::vector<std::int16_t> records, sections;
  records.reserve(count * kMapValues);
  sections.reserve(count * kSectionValues);
  values.periods.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!drawable_period(curves.periods[i])) continue;
    std::int16_t r[kMapValues + kSectionValues];
    for (std::int16_t& v : r) v = kNoValue;
    put_ellipse(r, site, i);
    put_tipper_pair(r + 4, tx, ty, site, i);
    put_tipper_pair(r + 6, itx, ity, site, i);
    bool any = r[0] != kZMissing || r[4] != kNoValue || r[6] != kNoValue;
    for (int q = 0; q < 4; ++q) {
      const Point* p = section[q].at(i);
      if (p == nullptr) continue;
      if (q < 2) {
        if (!(p->value >= kLeastRho && p->value <= kLargestRho)) continue;
        r[8 + q] = static_cast<std::int16_t>(decades_in_hundredths(p->value));
        if (values.rho_low == 0 || p->value < values.rho_low) values.rho_low = p->value;
        if (p->value > values.rho_high) values.rho_high = p->value;
      } else if (std::fabs(p->value) <= kLargestTenths) {
        r[8 + q] = tenths(p->value);
      } else {
        continue;
      }
      any = values.section_values = true;
    }
    if (!any) continue;
    records.insert(records.end(), r, r + kMapValues);
    sections.insert(sections.end(), r + kMapValues, r + kMapValues + kSectionValues);
    values.periods.push_back(curves.periods[i]);
    std::size_t k = 0;
    if (!fixed_rotation || rotations.empty()) {
      const Rotation rotation = rotation_at(site, i);
      while (k < rotations.size() && !(rotations[k] == rotation)) ++k;
      if (k == rotations.size()) rotations.push_back(rotation);
    }
    rotation_of.push_back(k);
  }
  std::string& out = values.fields;
  out.reserve(2 * records.size() + 64);
  out = "\"r\":[";
  for (std::size_t k = 0; k < rotations.size(); ++k) {
    if (k > 0) out += ',';
    put_rotation(out, rotations[k]);
  }
  out += ']';
  if (rotations.size() > 1) {
    out += ",\"ri\":[";
    for (std::size_t k = 0; k < rotation_of.size(); ++k) {
      if (k > 0) out += ',';
      out += std::to_string(rotation_of[k]);
    }
    out += ']';
  }
  out += ",\"v\":\"";
  append_value_digits(out, records.data(), records.size());
  out += '"';
  values.section.reserve(2 * sections.size());
  append_value_digits(values.section, sections.data(), sections.size());
  return values;
}

}  // namespace kelva::plot
