#include "compute/phase_tensor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace kelva::compute {
namespace {

using C = std::complex<double>;
constexpr double kDeg = 3.14159265358979323846 / 180;

ImpedanceTensor tensor(C xx, C xy, C yx, C yy) {
  return ImpedanceTensor{{xx.real(), xy.real(), yx.real(), yy.real()},
                         {xx.imag(), xy.imag(), yx.imag(), yy.imag()}};
}

// The impedance of the earth of `z` with its own axes turned `degrees` from x towards y:
// R^T Z R, where R takes the components of a vector into the earth's axes.
ImpedanceTensor seen_from(const ImpedanceTensor& z, double degrees) {
  const double c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
  auto at = [&](int i) { return C(z.re[i], z.im[i]); };
  const C a = at(0), b = at(1), d = at(2), e = at(3);
  // R = [[c, s], [-s, c]]; R^T Z R written out.
  const C xx = c * c * a - c * s * d - s * c * b + s * s * e;
  const C xy = c * s * a + c * c * b - s * s * d - s * c * e;
  const C yx = s * c * a - s * s * b + c * c * d - c * s * e;
  const C yy = s * s * a + s * c * b + c * s * d + c * c * e;
  return tensor(xx, xy, yx, yy);
}

// Distortion of the electric field by a real matrix D: D Z.
ImpedanceTensor distorted(const ImpedanceTensor& z, double d11, double d12, double d21,
                          double d22) {
  auto at = [&](int i) { return C(z.re[i], z.im[i]); };
  return tensor(d11 * at(0) + d12 * at(2), d11 * at(1) + d12 * at(3), d21 * at(0) + d22 * at(2),
                d21 * at(1) + d22 * at(3));
}

C polar(double size, double degrees) { return std::polar(size, degrees * kDeg); }

// Two modes of a 2-D earth in its own axes: xy of phase 30°, yx of phase 60° (-120°), so that
// Phi = diag(tan 60°, tan 30°) (Phi11 = Im Zyx / Re Zyx) has its major axis along x.
const ImpedanceTensor kTwoD = tensor(0, polar(20, 30), -polar(5, 60), 0);
// The same earth with the modes' phases swapped: the major axis along y.
const ImpedanceTensor kTwoDAlongY = tensor(0, polar(20, 60), -polar(5, 30), 0);

TEST(PhaseTensor, ValuesWorkedByHand) {
  struct Case {
    std::string what;
    ImpedanceTensor z;
    double phi_max, phi_min, alpha, beta;
  };
  // X = [[2, 1], [-1, 3]], Phi = [[1, 0.2], [0, 0.5]], Y = X Phi = [[2, 0.9], [-1, 1.3]]: Pi1 =
  // 0.75, Pi3 = 0.1, sqrt(Pi1² + Pi3²) = 0.756637, sqrt(0.25² + 0.1²) = 0.269258; Phi_max =
  // 1.025896 and Phi_min = 0.487379, whose atan are 45.7323° and 25.9836°; alpha = atan2(0.2,
  // 0.5) / 2 = 10.9007°, beta = atan(0.1 / 0.75) / 2 = 3.7973°.
  const ImpedanceTensor skewed = tensor(C(2, 2), C(1, 0.9), C(-1, -1), C(3, 1.3));
  const Case cases[] = {
      // A layered earth, Zxy = -Zyx = 3 + 4i: a circle of the impedance phase, atan(4/3).
      {"1-D", tensor(0, C(3, 4), C(-3, -4), 0), 53.130102, 53.130102, 0, 0},
      {"2-D", kTwoD, 60, 30, 0, 0},
      // Strike 30° east of the x axis: the major axis at alpha - beta = 30°.
      {"2-D turned by 30°", seen_from(kTwoD, 30), 60, 30, 30, 0},
      // Along y of the turned earth, at 120°: alpha is -60°, the same axis.
      {"2-D along y turned by 30°", seen_from(kTwoDAlongY, 30), 60, 30, -60, 0},
      {"skewed", skewed, 45.732330, 25.983634, 10.900705, 3.797322},
      // Galvanic distortion of the electric field leaves Phi as it was.
      {"2-D turned and distorted", distorted(seen_from(kTwoD, 30), 1.4, 0.3, -0.5, 0.7), 60, 30, 30,
       0},
      {"skewed and distorted", distorted(skewed, 0.6, -0.2, 0.1, 2.5), 45.732330, 25.983634,
       10.900705, 3.797322},
  };
  for (const Case& c : cases) {
    const auto t = phase_tensor(c.z);
    ASSERT_TRUE(t) << c.what;
    EXPECT_NEAR(t->phi_max, c.phi_max, 1e-6) << c.what;
    EXPECT_NEAR(t->phi_min, c.phi_min, 1e-6) << c.what;
    EXPECT_NEAR(t->alpha, c.alpha, 1e-6) << c.what;
    EXPECT_NEAR(t->beta, c.beta, 1e-6) << c.what;
  }
}

TEST(PhaseTensor, NoneWhereXCannotBeInverted) {
  struct Case {
    std::string what;
    ImpedanceTensor z;
  };
  const Case cases[] = {
      {"X of rank 1", tensor(C(1, 1), C(2, 0), C(2, 3), C(4, 1))},
      {"X zero: Z purely imaginary", tensor(0, C(0, 4), C(0, -4), 0)},
      {"X singular but for rounding", tensor(C(1, 1), C(1, 0), C(1, 3), C(1 + 1e-15, 1))},
      {"no impedance at all", tensor(0, 0, 0, 0)},
      {"beyond the range of a double", tensor(0, C(1e200, 1), C(-1e200, 1), 0)},
      {"not a number", tensor(0, C(NAN, 1), C(-1, 1), 0)},
  };
  for (const Case& c : cases) EXPECT_FALSE(phase_tensor(c.z)) << c.what;
  // Small impedances are no reason: the test is relative to X's own size.
  EXPECT_TRUE(phase_tensor(tensor(0, C(3e-30, 4e-30), C(-3e-30, -4e-30), 0)));
}

}  // namespace
}  // namespace kelva::compute
