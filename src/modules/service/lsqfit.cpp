/*
 * Fits a polynomial by building the normal equations from power sums of the points. CholeskySolve
 * factors them and does the forward substitution, and LeastSquareFit finishes with back
 * substitution. The coefficients overwrite the caller's X array. In the anchored mode with degree
 * 4 they are converted from powers of x − X[0] back to powers of x.
 */
#include "lsqfit.h"

#include <cmath>

using namespace LeastSquare;

// Row i of R needs only the rows above it, so the pivot, z[i] and the rest of row i come in one
// pass; e.g. A = [[3,3],[3,5]] and b = (3,5) give R = [[√3,√3],[0,√2]] and z = (√3,√2).
int CholeskySolve(int m, const double A[MaxUnknowns][MaxUnknowns], double R[MaxUnknowns][MaxUnknowns], const double *b,
                  double *z)
{
    for (int i = 0; i < m; ++i) {
        double pivot = A[i][i];
        for (int k = 0; k < i; ++k)
            pivot -= R[k][i] * R[k][i];
        // The negated comparison also refuses a NaN pivot, not only zero or negative ones.
        if (!(pivot > 0.0))
            return FitNotPositiveDefinite;
        R[i][i] = std::sqrt(pivot);

        double zi = b[i];
        for (int k = 0; k < i; ++k)
            zi -= z[k] * R[k][i];
        z[i] = zi / R[i][i];

        for (int j = i + 1; j < m; ++j) {
            double rij = A[i][j];
            for (int k = 0; k < i; ++k)
                rij -= R[k][j] * R[k][i];
            R[i][j] = rij / R[i][i];
        }
    }
    return FitOk;
}

int LeastSquareFit(int mode, int n, int d, double *X, double *Y)
{
    if (d < 0 || d >= MaxUnknowns || n < d + 1)
        return FitTooFewPoints;

    double r[MaxUnknowns] = {};
    double A[MaxUnknowns][MaxUnknowns] = {};
    double R[MaxUnknowns][MaxUnknowns] = {};
    double z[MaxUnknowns] = {};
    double s[2 * MaxUnknowns] = {};

    const double x0 = X[0];
    const double y0 = Y[0];
    const bool anchored = mode == 1;

    for (int i = 0; i < n; ++i) {
        const double u = anchored ? X[i] - x0 : X[i];
        const double v = anchored ? Y[i] - y0 : Y[i];
        double power = 1.0;
        for (int j = 0; j <= d; ++j) {
            // r[j] accumulates v·u^j, the right-hand side of the normal equations.
            r[j] += v * power;
            power *= u;
        }
    }

    s[0] = n;
    for (int i = 0; i < n; ++i) {
        const double u = anchored ? X[i] - x0 : X[i];
        double power = 1.0;
        // s[j] accumulates u^j up to 2d, so the normal matrix entry (i, j) is simply s[i + j].
        for (int j = 1; j <= 2 * d; ++j) {
            power *= u;
            s[j] += power;
        }
    }

    int k;
    if (mode == 0) {
        k = d + 1;
        for (int i = 0; i <= d; ++i)
            for (int j = 0; j <= d; ++j)
                A[i][j] = s[i + j];
    } else {
        // No constant term: the anchored fit gets it from the first point, the other from the origin.
        k = d;
        // Dropping row and column 0 removes the constant unknown; r is shifted down so that r[0]
        // holds the sum for the first power.
        for (int i = 1; i <= d; ++i) {
            for (int j = 1; j <= d; ++j)
                A[i - 1][j - 1] = s[i + j];
            r[i - 1] = r[i];
        }
    }
    if (k == 0)
        return FitTooFewPoints;

    if (CholeskySolve(k, A, R, r, z) != FitOk)
        return FitNotPositiveDefinite;

    double c[MaxUnknowns] = {};
    // Back substitution of R·c = z; the example above gives c = (0, 1), the line y = x through
    // (0,0), (1,1), (2,2).
    c[k - 1] = z[k - 1] / R[k - 1][k - 1];
    for (int i = k - 2; i >= 0; --i) {
        double sum = z[i];
        for (int j = i + 1; j < k; ++j)
            sum -= R[i][j] * c[j];
        c[i] = sum / R[i][i];
    }
    for (int i = 0; i < k; ++i)
        X[i] = c[i];

    if (anchored && d == 4) {
        const double b1 = X[0], b2 = X[1], b3 = X[2], b4 = X[3];
        const double x2 = x0 * x0, x3 = x2 * x0, x4 = x3 * x0;
        // Expanding y0 + b1·(x − x0) + … + b4·(x − x0)^4 binomially gives these coefficients of x⁰
        // … x³; Y is used as scratch before they are copied into X.
        Y[0] = y0 - b1 * x0 + b2 * x2 - b3 * x3 + b4 * x4;
        Y[1] = b1 - 2 * b2 * x0 + 3 * b3 * x2 - 4 * b4 * x3;
        Y[2] = b2 - 3 * b3 * x0 + 6 * b4 * x2;
        Y[3] = b3 - 4 * b4 * x0;
        X[4] = b4;
        for (int i = 0; i < 4; ++i)
            X[i] = Y[i];
    }
    return FitOk;
}
