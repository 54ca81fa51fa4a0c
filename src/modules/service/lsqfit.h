// Polynomial least-squares fit of a few points, solving the normal equations by a Cholesky
// decomposition. Fixed working storage: at most five unknowns (degree 4).
#pragma once

namespace LeastSquare {

constexpr int MaxUnknowns = 5;

// Return codes of LeastSquareFit and CholeskySolve.
constexpr int FitOk = 0;
constexpr int FitTooFewPoints = 1;
constexpr int FitNotPositiveDefinite = 2;

} // namespace LeastSquare

// Fits y = a0 + a1·x + … + ad·x^d to the n points (X[i], Y[i]).
//   mode 0: ordinary fit, unknowns a0 … ad.
//   mode 1: the curve passes through (X[0], Y[0]); the fit runs in u = x − X[0] and the result is
//           converted back to powers of x (the conversion is written for d = 4).
//   other:  through the origin; the coefficients of x¹ … x^d land in X[0] … X[d−1].
// On 0 the coefficients a0 … ad are in X[0] … X[d] (mode 1 also overwrites Y[0] … Y[3]).
// 1: too few points, nothing touched. 2: the normal matrix is not positive definite.
// d must not exceed 4 (larger degrees are refused with 1).
int LeastSquareFit(int mode, int n, int d, double *X, double *Y);

// Factors the symmetric m × m matrix A as Rᵀ·R (R upper triangular) and solves Rᵀ·z = b in the
// same sweep. 0 on success, 2 when a pivot is not greater than zero.
int CholeskySolve(int m, const double A[LeastSquare::MaxUnknowns][LeastSquare::MaxUnknowns],
                  double R[LeastSquare::MaxUnknowns][LeastSquare::MaxUnknowns], const double *b, double *z);
