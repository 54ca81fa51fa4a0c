// Least-squares fit: recovers generating polynomials, passes through the anchor point and, with
// five points and degree 4, through every point; refuses too few points and a singular system.
#include "lsqfit.h"

#include <QtTest>
#include <cmath>
#include <vector>

using Coefficients = std::vector<double>;
// Registers the coefficient list type so QTest data columns can hold it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(Coefficients)

namespace {

// Sums the powers in order, with a[0] as the constant term: a = {1, 2, 3} at x = 2 gives 1 + 2·2 +
// 3·4 = 17. An empty list gives 0.
double Evaluate(const Coefficients &a, double x)
{
    double y = 0, power = 1;
    for (double c : a) {
        y += c * power;
        power *= x;
    }
    return y;
}

} // namespace

class TestLsqFit : public QObject
{
    Q_OBJECT
private slots:
    void recoversPolynomial_data();
    void recoversPolynomial();
    void anchoredFitPassesThroughEveryPoint_data();
    void anchoredFitPassesThroughEveryPoint();
    void tooFewPointsLeavesArraysUntouched();
    void equalReadingsAreSingular();
    void choleskyFactorsAndSolves();
};

// Each row's y values are produced from poly, so every point lies exactly on the curve and the fit
// must give poly back. The rows use modes 0, 1 and 2. The rows named anchored use mode 1 with
// degree 4 and five points. The straight line pads its higher coefficients with zeros, which the
// fit must also reproduce.
void TestLsqFit::recoversPolynomial_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("degree");
    QTest::addColumn<Coefficients>("poly"); // a0 … ad of the curve the points lie on
    QTest::addColumn<Coefficients>("xs");

    const Coefficients sensorX{0.2, 0.4, 0.6, 0.8, 1.0};
    QTest::newRow("anchored straight line") << 1 << 4 << Coefficients{-0.4, 2.0, 0, 0, 0} << sensorX;
    QTest::newRow("anchored quartic") << 1 << 4 << Coefficients{0.05, -0.3, 1.7, -0.9, 0.25}
                                      << Coefficients{0.18, 0.33, 0.51, 0.74, 0.97};
    // Six points for three unknowns make this a real least-squares problem; it still has an exact
    // answer because the points lie on the quadratic.
    QTest::newRow("ordinary quadratic, six points")
        << 0 << 2 << Coefficients{1.5, -2.0, 0.75} << Coefficients{-1.0, 0.0, 0.5, 1.0, 2.0, 3.0};
    QTest::newRow("ordinary cubic") << 0 << 3 << Coefficients{0.1, 0.2, -0.3, 0.4} << sensorX;
    // The constant term of poly is 0, so the curve passes through the origin.
    QTest::newRow("through the origin") << 2 << 2 << Coefficients{0.0, 3.0, 0.5} << sensorX;
}

void TestLsqFit::recoversPolynomial()
{
    QFETCH(int, mode);
    QFETCH(int, degree);
    QFETCH(Coefficients, poly);
    QFETCH(Coefficients, xs);

    // X holds the x values going in and receives the coefficients coming out, which is why xs is
    // copied rather than passed.
    std::vector<double> X = xs, Y;
    for (double x : xs)
        Y.push_back(Evaluate(poly, x));
    QCOMPARE(LeastSquareFit(mode, int(xs.size()), degree, X.data(), Y.data()), 0);

    // In modes 0 and 1, X[0..d] holds a0..ad in the same order as poly.
    if (mode == 0 || mode == 1) {
        for (int i = 0; i <= degree; ++i)
            QVERIFY2(std::fabs(X[i] - poly[i]) < 1e-7,
                     qPrintable(QStringLiteral("a%1 = %2, expected %3").arg(i).arg(X[i]).arg(poly[i])));
    } else {
        // Through the origin the coefficients of x¹ … x^d move down one place.
        for (int i = 1; i <= degree; ++i)
            QVERIFY2(std::fabs(X[i - 1] - poly[i]) < 1e-7, qPrintable(QStringLiteral("x^%1: %2").arg(i).arg(X[i - 1])));
    }
}

void TestLsqFit::anchoredFitPassesThroughEveryPoint_data()
{
    QTest::addColumn<Coefficients>("xs");
    QTest::addColumn<Coefficients>("ys");
    QTest::newRow("typical sensor") << Coefficients{0.161, 0.352, 0.498, 0.655, 0.871}
                                    << Coefficients{0.0, 0.25, 0.6, 1.0, 1.5};
    QTest::newRow("bent curve") << Coefficients{0.15, 0.2, 0.45, 0.9, 1.024} << Coefficients{0.0, 0.1, 0.2, 1.2, 1.3};
}

void TestLsqFit::anchoredFitPassesThroughEveryPoint()
{
    QFETCH(Coefficients, xs);
    QFETCH(Coefficients, ys);
    std::vector<double> X = xs, Y = ys;
    QCOMPARE(LeastSquareFit(1, 5, 4, X.data(), Y.data()), 0);
    // The first five entries of X are taken as a0..a4, lowest power first.
    const Coefficients a(X.begin(), X.begin() + 5);
    // The first point is held to 1e-9, which is tighter than the 1e-7 used for the others, because
    // it is the anchor the fit must pass through.
    QVERIFY2(std::fabs(Evaluate(a, xs[0]) - ys[0]) < 1e-9, "the first point is not reproduced");
    for (int i = 1; i < 5; ++i)
        QVERIFY2(std::fabs(Evaluate(a, xs[i]) - ys[i]) < 1e-7,
                 qPrintable(QStringLiteral("point %1 missed").arg(i + 1)));
}

// Four points for a degree-4 fit are too few in both mode 1 and mode 0, and each call returns 1.
// The comparisons also cover the fifth, unused elements, so nothing in either array may be
// written.
void TestLsqFit::tooFewPointsLeavesArraysUntouched()
{
    double X[5] = {0.2, 0.4, 0.6, 0.8, 99.0};
    double Y[5] = {0.0, 0.4, 0.8, 1.2, 77.0};
    const std::vector<double> xBefore(X, X + 5), yBefore(Y, Y + 5);
    QCOMPARE(LeastSquareFit(1, 4, 4, X, Y), 1);
    QCOMPARE(LeastSquareFit(0, 4, 4, X, Y), 1);
    QCOMPARE(std::vector<double>(X, X + 5), xBefore);
    QCOMPARE(std::vector<double>(Y, Y + 5), yBefore);
}

void TestLsqFit::equalReadingsAreSingular()
{
    // With every x equal, the powers of x are linearly dependent and the normal system cannot be
    // solved, so the call returns 2.
    double X[5] = {0.5, 0.5, 0.5, 0.5, 0.5};
    double Y[5] = {0.0, 0.4, 0.8, 1.2, 1.6};
    const std::vector<double> xBefore(X, X + 5);
    QCOMPARE(LeastSquareFit(1, 5, 4, X, Y), 2);
    QCOMPARE(std::vector<double>(X, X + 5), xBefore); // no coefficients written
}

// The check reads R as upper triangular and multiplies out RᵀR against the upper triangle of A. It
// then checks Rᵀz = b, so z is the forward-substitution result rather than the final solution.
void TestLsqFit::choleskyFactorsAndSolves()
{
    using LeastSquare::MaxUnknowns;
    // A = MᵀM + I is symmetric positive definite.
    const double M[4][4] = {{2, 1, 0, 3}, {1, 4, 1, 0}, {0, 2, 5, 1}, {1, 0, 2, 3}};
    // Only the top-left 4×4 block is filled. The five-element initialiser of b requires
    // MaxUnknowns to be at least 5.
    double A[MaxUnknowns][MaxUnknowns] = {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k)
                A[i][j] += M[k][i] * M[k][j];
            // Adding the identity keeps A positive definite even if M were singular.
            A[i][j] += i == j ? 1.0 : 0.0;
        }
    const double b[MaxUnknowns] = {1, -2, 3, 0.5, 0};
    double R[MaxUnknowns][MaxUnknowns] = {};
    double z[MaxUnknowns] = {};
    QCOMPARE(CholeskySolve(4, A, R, b, z), 0);
    for (int i = 0; i < 4; ++i) {
        for (int j = i; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k <= i; ++k)
                sum += R[k][i] * R[k][j];
            QVERIFY(std::fabs(sum - A[i][j]) < 1e-9);
        }
        double rz = 0; // row i of Rᵀ·z
        for (int k = 0; k <= i; ++k)
            rz += R[k][i] * z[k];
        QVERIFY(std::fabs(rz - b[i]) < 1e-9);
    }

    // This matrix has eigenvalues 3 and −1, so it cannot be factored and CholeskySolve reports 2.
    // R and z are reused from the first solve.
    double N[MaxUnknowns][MaxUnknowns] = {{1, 2}, {2, 1}}; // indefinite
    QCOMPARE(CholeskySolve(2, N, R, b, z), 2);
}

QTEST_GUILESS_MAIN(TestLsqFit)
#include "test_lsqfit.moc"
