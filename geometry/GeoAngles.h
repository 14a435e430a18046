#pragma once
// Angle constants of the plane geometry.

namespace VqFun {
namespace geo {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoPi = 2.0 * kPi;

}  // namespace geo
}  // namespace VqFun
