#include "plot/page_values.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "compute/induction_arrow.hpp"
#include "compute/phase_tensor.hpp"
#include "plot/number_text.hpp"
#include "plot/scaled_whole.hpp"

namespace kelva::plot {

namespace {

using ediread::EdiSite;

// Tipper parts from this size on are no measurement, and too long for thousandths.
constexpr double kLargestTipper = 1e9;

// The value of a block at a period, where it has one that is not EMPTY.
std::optional<double> value_at(const EdiSite& site, const std::vector<double>& block,
                               std::size_t i) {
  if (block.empty() || site.is_empty(block[i])) return std::nullopt;
  return block[i];
}

struct Rotation {
  std::optional<double> tipper, impedance;
  bool operator==(const Rotation& other) const {
    return tipper == other.tipper && impedance == other.impedance;
  }
};

Rotation rotation_at(const EdiSite& site, std::size_t i) {
  Rotation r;
  r.impedance = site.zrot.empty() ? std::optional<double>(0) : value_at(site, site.zrot, i);
  r.tipper = site.trot.empty() ? r.impedance : value_at(site, site.trot, i);
  return r;
}

class Record {
 public:
  explicit Record(std::string& out) : out_(out) {}
  void whole(double v, int decimals) {
    separate();
    char buf[32];
    out_.append(buf, put_scaled_whole(buf, v, decimals));
    any_ = true;
  }
  void significant(double v) {
    separate();
    char buf[kNumberRoom];
    out_.append(buf, put_significant(buf, v));
    any_ = true;
  }
  void text(const char* t) {
    separate();
    out_ += t;
  }
  void none() { text("null"); }
  bool any() const { return any_; }

 private:
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string& out_;
  bool first_ = true;
  bool any_ = false;
};

void put_ellipse(Record& r, const EdiSite& site, std::size_t i) {
  compute::ImpedanceTensor z;
  for (int e = 0; e < 4; ++e) {
    const auto re = value_at(site, site.z[e].re, i), im = value_at(site, site.z[e].im, i);
    if (!re || !im) {
      r.text("\"Z\",null,null,null");
      return;
    }
    z.re[e] = *re;
    z.im[e] = *im;
  }
  const auto t = compute::phase_tensor(z);
  if (!t) {
    r.text("\"X\",null,null,null");
    return;
  }
  for (const double angle : {t->phi_max, t->phi_min, t->alpha, t->beta}) r.whole(angle, 1);
}

void put_tipper_pair(Record& r, const EdiSite& site, std::size_t i, bool real) {
  const auto tx = value_at(site, real ? site.tipper[0].re : site.tipper[0].im, i);
  const auto ty = value_at(site, real ? site.tipper[1].re : site.tipper[1].im, i);
  if (!tx || !ty || !(std::fabs(*tx) < kLargestTipper) || !(std::fabs(*ty) < kLargestTipper)) {
    r.none();
    r.none();
    return;
  }
  r.whole(*tx, 3);
  r.whole(*ty, 3);
}

// The points of a curve by the index of their period.
std::vector<const Point*> by_period(const std::vector<Point>& points, std::size_t count) {
  std::vector<const Point*> at(count, nullptr);
  for (const Point& p : points) at[static_cast<std::size_t>(p.index)] = &p;
  return at;
}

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

double rounded_period(double t) {
  char buf[kNumberRoom];
  const char* end = put_significant(buf, t);
  double rounded = t;
  std::from_chars(buf, end, rounded);
  return rounded;
}

}  // namespace

SitePageValues site_page_values(const EdiSite& site, const SiteCurves& curves) {
  SitePageValues values;
  const std::size_t count = curves.periods.size();
  const int xy = ediread::xy, yx = ediread::yx;
  const std::vector<const Point*> rho_xy = by_period(curves.rho[xy], count);
  const std::vector<const Point*> rho_yx = by_period(curves.rho[yx], count);
  const std::vector<const Point*> phase_xy = by_period(curves.phase[xy], count);
  const std::vector<const Point*> phase_yx = by_period(curves.phase[yx], count);
  std::vector<Rotation> rotations;
  std::vector<std::size_t> rotation_of;
  std::string v = "\"v\":[";
  v.reserve(count * 64);
  bool first = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (!drawable_period(curves.periods[i])) continue;
    const std::size_t mark = v.size();
    if (!first) v += ',';
    Record r(v);
    put_ellipse(r, site, i);
    put_tipper_pair(r, site, i, true);
    put_tipper_pair(r, site, i, false);
    for (const Point* p : {rho_xy[i], rho_yx[i]}) {
      if (p == nullptr) {
        r.none();
        continue;
      }
      r.significant(p->value);
      if (values.rho_low == 0 || p->value < values.rho_low) values.rho_low = p->value;
      if (p->value > values.rho_high) values.rho_high = p->value;
    }
    for (const Point* p : {phase_xy[i], phase_yx[i]}) {
      if (p == nullptr || !(std::fabs(p->value) < kLargestScaled)) {
        r.none();
      } else {
        r.whole(p->value, 1);
      }
    }
    if (!r.any()) {
      v.resize(mark);
      continue;
    }
    first = false;
    values.periods.push_back(rounded_period(curves.periods[i]));
    const Rotation rotation = rotation_at(site, i);
    std::size_t k = 0;
    while (k < rotations.size() && !(rotations[k] == rotation)) ++k;
    if (k == rotations.size()) rotations.push_back(rotation);
    rotation_of.push_back(k);
  }
  v += ']';
  std::string& out = values.fields;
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
  out += ',';
  out += v;
  return values;
}

}  // namespace kelva::plot
