/*
 * Defines compile-time property sets for the refrigerants. Each Stoffwert_Satz starts with a molar
 * mass and names a Waermeform and a Polynom; most sets take the zero polynomial and the default
 * exponent factor F0, and a few add a Stoffwertregel. Blend molar masses are computed here from
 * their components, and the sets take them as named constants. Nothing in this header evaluates
 * the sets.
 */
#pragma once
// The coefficient sets of the vapour heat capacities, each the set of one registry row or of the rows that share it
// (registry.cpp); properties.h evaluates them.
#include "refrigerant_facts.h"

namespace refrigerant::saetze {

using enum Waermeform;

// Every set whose form is not K3 carries this zero polynomial, and every K3 set carries one of the
// named polynomials below, so the form and the polynomial always go together.
inline constexpr Polynom Ohne{0, 0, 0, 0};
// Shared by three sets: CO2, R723 and Ammoniak.
inline constexpr Polynom K3_Ammoniak{1.9487, 8.23487e-4, 5.44138e-6, -3.62452e-9};
// Shared by Propan and R290_600, which differ in their other values.
inline constexpr Polynom K3_Propan{0.0830829, 5.77693e-3, -1.30581e-6, -6.91e-10};
inline constexpr Polynom K3_Isobutan{-0.0847423, 6.79624e-3, -3.21809e-6, -4.03637e-10};
inline constexpr Polynom K3_R11{-0.55657, 1.0236e-2, -3.43685e-5, 4.33378e-8};
inline constexpr Polynom K3_R508{0.1585254, 2.544197e-3, -2.028597e-6, 5.770334e-10};
inline constexpr Polynom K3_R23{-37.2336, 0.511656, -2.31769e-3, 3.53585e-6};
inline constexpr Polynom K3_R507{0.2180099, 2.362732e-3, -3.041841e-7, -1.141106e-9};

// Nine sets give a factor of their own instead: R409A, R408A, R407C, R454A, R448A, R427A, R438A,
// R227 and R124.
inline constexpr double F0 = 1.043;  // the exponent factor of a set that gives none

// Molar masses of blends, mass-weighted over their components.
inline constexpr double M_R413A = 0.945 * (0.03 * 58.123 + 0.09 * 188.02 + 0.88 * 102);
// 0.58 × 114 + 0.42 × 102 = 66.12 + 42.84 = 108.96 g/mol.
inline constexpr double M_R450A = 0.58 * 114 + 0.42 * 102;
// 63.84 + 44.88 = 108.72 g/mol, just under R450A's, which uses the same two component masses.
inline constexpr double M_R513A = 0.56 * 114 + 0.44 * 102;
inline constexpr double M_R437A = 0.95 * (0.785 * 102 + 0.195 * 120.02 + 0.02 * 58.123);

// The natural refrigerants.
inline constexpr Stoffwert_Satz R50{16.04, RK, Ohne, 3.0888, 4.113, 3.41, F0};
inline constexpr Stoffwert_Satz R170{30, RK, Ohne, 2.212, 2.203, 2.41, F0};
inline constexpr Stoffwert_Satz R1150{28, RK, Ohne, 1.7636, 1.983, 2.04, F0};
inline constexpr Stoffwert_Satz Propan{44.09, K3, K3_Propan, 1.21, 1.09, 1.12, F0};
inline constexpr Stoffwert_Satz R290_600{53.23, K3, K3_Propan, 1.253, 1, 1.14, F0};
inline constexpr Stoffwert_Satz Propylen{42.08, RK1, Ohne, 1.645, 1.58, 1.616, F0};
inline constexpr Stoffwert_Satz R600A{58.123, K3, K3_Isobutan, 1.04, 1.19, 1.19, F0};
// The only set that fills the two values after its rule; the other sets with a rule stop at the
// rule.
inline constexpr Stoffwert_Satz CO2{44, K3, K3_Ammoniak, 0.927, 0.56, 0.531, F0, Stoffwertregel::CO2, 304.14, 73.8};
inline constexpr Stoffwert_Satz R723{23, K3, K3_Ammoniak, 0.73, 0.75, 0.79, F0};
inline constexpr Stoffwert_Satz Ammoniak{17.03, K3, K3_Ammoniak, 1.012, 1, 0.902, F0};

// The other refrigerants.
inline constexpr Stoffwert_Satz R11{137.38, K3, K3_R11, 1, 1, 1, F0};
inline constexpr Stoffwert_Satz R12{120.92, RK1, Ohne, 0.645, 0.648, 0.648, F0};
inline constexpr Stoffwert_Satz R13{104.5, RK, Ohne, 1, 0.81, 0.86, F0};
inline constexpr Stoffwert_Satz R13B1{149, RK, Ohne, 0.64, 0.53, 0.6, F0};
// R14, R123 and R124 are the only LIN sets: each has the zero polynomial, 1, 1, 1 as its three
// middle values, and a rule named after itself.
inline constexpr Stoffwert_Satz R14{88, LIN, Ohne, 1, 1, 1, F0, Stoffwertregel::R14};
inline constexpr Stoffwert_Satz R22{86.48, RK, Ohne, 0.86, 0.812, 0.785, F0};
inline constexpr Stoffwert_Satz R508{95.39, K3, K3_R508, 1.141, 1.067, 1.116, F0};
// Besides CO2, this is the only K3 set that also carries a rule.
inline constexpr Stoffwert_Satz R23{70.01, K3, K3_R23, 0.232, 0.95, 0.803, F0, Stoffwertregel::R23};
// R502, and R403B with it.
inline constexpr Stoffwert_Satz R502{111.6, RK, Ohne, 0.908, 1, 1, F0, Stoffwertregel::Saug_tSaug};
inline constexpr Stoffwert_Satz R152A{66.1, RK, Ohne, 1.36, 1.16, 1.17, F0};
inline constexpr Stoffwert_Satz HFO1234{114, RK, Ohne, 1.122, 1.035, 0.95, F0};
inline constexpr Stoffwert_Satz R134A{102, RK, Ohne, 1.125, 1.028, 1.029, F0};
// The blends R413A, R450A, R513A and R437A take their molar mass from the constants above instead
// of from a literal.
inline constexpr Stoffwert_Satz R413A{M_R413A, RK, Ohne, 1.013, 1.036, 0.92, F0};
inline constexpr Stoffwert_Satz R450A{M_R450A, RK, Ohne, 1.145, 1.058, 0.97, F0};
inline constexpr Stoffwert_Satz R513A{M_R513A, RK, Ohne, 1.155, 1.058, 0.97, F0};
inline constexpr Stoffwert_Satz R515B{117.5, RK, Ohne, 1.124, 1.044, 0.961, F0};
inline constexpr Stoffwert_Satz R437A{M_R437A, RK, Ohne, 1.12, 1.058, 0.97, F0};
inline constexpr Stoffwert_Satz R471A{122.1, RK, Ohne, 1.031, 1.051, 0.921, F0};
inline constexpr Stoffwert_Satz R123{152.9, LIN, Ohne, 1, 1, 1, F0, Stoffwertregel::R123};
inline constexpr Stoffwert_Satz R401A{100.8191, RK, Ohne, 0.885, 0.863, 0.863, F0};
inline constexpr Stoffwert_Satz R409A{97.4, RK, Ohne, 0.855, 0.832, 0.832, 1.033};
inline constexpr Stoffwert_Satz R410A{81, RK, Ohne, 1.2, 0.97, 0.97, F0};
inline constexpr Stoffwert_Satz R454B{62.6, RK, Ohne, 1.326, 1.187, 1.052, F0};
inline constexpr Stoffwert_Satz R454C{90.8, RK, Ohne, 1.234, 0.96, 0.98, F0};
inline constexpr Stoffwert_Satz R32{52.02, RK, Ohne, 1.347, 1.18, 1.18, F0};
inline constexpr Stoffwert_Satz R408A{87, RK, Ohne, 1.05, 0.95, 0.95, 1.039};
inline constexpr Stoffwert_Satz R401B{98.2267, RK, Ohne, 0.858, 0.837, 0.837, F0};
inline constexpr Stoffwert_Satz R402A{105.7524, RK, Ohne, 1.007, 0.929, 0.929, F0};
inline constexpr Stoffwert_Satz R402B{98.3638, RK, Ohne, 0.94, 0.889, 0.889, F0};
inline constexpr Stoffwert_Satz R507{98.9, K3, K3_R507, 1, 1, 1, F0};
inline constexpr Stoffwert_Satz R404A{97.6, RK, Ohne, 1.14, 1.053, 1.053, F0};
inline constexpr Stoffwert_Satz R407C{80.13, RK, Ohne, 0.995, 0.995, 0.995, 1.034};
inline constexpr Stoffwert_Satz R407F{82.1, RK, Ohne, 1.14, 0.978, 0.969, F0};
inline constexpr Stoffwert_Satz R407H{88.71, RK, Ohne, 1.23, 1.08, 0.919, F0};
inline constexpr Stoffwert_Satz R452A{103.5, RK, Ohne, 1.16, 0.928, 0.91, F0};
inline constexpr Stoffwert_Satz R454A{80.5, RK, Ohne, 1.228, 1.015, 0.966, 1.041};
inline constexpr Stoffwert_Satz R449A{97.3418, RK, Ohne, 1.175, 0.855, 0.845, F0};
inline constexpr Stoffwert_Satz R448A{96.9304, RK, Ohne, 1.179, 0.845, 0.831, 1.041};
inline constexpr Stoffwert_Satz R455A{98.5743, RK, Ohne, 1.273, 0.895, 0.88, F0};
inline constexpr Stoffwert_Satz R427A{90.4, RK, Ohne, 0.985, 0.9, 0.965, 1.041};
inline constexpr Stoffwert_Satz R438A{104.645914, RK, Ohne, 0.945, 0.89, 0.87, 1.041};
inline constexpr Stoffwert_Satz R407A{90.1, RK, Ohne, 1.039, 0.98, 0.98, F0};
inline constexpr Stoffwert_Satz HX4{94.5, RK1, Ohne, 0.97, 0.9, 0.9, F0};
inline constexpr Stoffwert_Satz R227{170.03, RK1, Ohne, 0.91, 0.8, 0.8, 1.057};
// Its exponent factor is exactly 1, the only one below F0's 1.043.
inline constexpr Stoffwert_Satz R124{136.48, LIN, Ohne, 1, 1, 1, 1, Stoffwertregel::R124};
inline constexpr Stoffwert_Satz R417A{106.6, RK, Ohne, 1.348, 1.41, 0.909, F0};
// Same molar mass as R417A above, but with different values after the form.
inline constexpr Stoffwert_Satz RS45{106.6, RK, Ohne, 1.2, 1.05, 0.94, F0};
inline constexpr Stoffwert_Satz R422D{109.8, RK, Ohne, 1.233, 1.02, 1.08, F0};
inline constexpr Stoffwert_Satz R422A{113.5, RK, Ohne, 1.348, 1.02, 1.11, F0};
inline constexpr Stoffwert_Satz FX_90{109.3, RK, Ohne, 1.07, 0.98, 1.06, F0};
inline constexpr Stoffwert_Satz ISC_89{113.9, RK, Ohne, 1.12, 0.842, 0.93, F0};

}  // namespace refrigerant::saetze
