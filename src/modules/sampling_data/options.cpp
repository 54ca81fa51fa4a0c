/*
 * Builds the device information rows for the exports and fills in their values from the answers.
 * BuildOptionsTable puts row k-1 in step with order tag k, and ApplyOptionAnswer uses that tag to
 * find the row, checks the three-letter answer code and copies one field.
 */
#include "options.h"

#include "link/frame.h"
#include "link/orderstatus.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>

namespace {
class SampleExport
{
    Q_DECLARE_TR_FUNCTIONS(SampleExport)
};

// Every row gets type 0, its description in column 1 and its value in column 2; token names the
// answer field that ApplyOptionAnswer reads.
T_OPTIONS row(const char *order, const char *answer, const QString &descript, int token, int sheetRow,
              const QString &unit)
{
    T_OPTIONS o;
    o.sOrder = QLatin1String(order);
    o.sAnswer = QLatin1String(answer);
    o.sDescript = descript;
    o.sUnit = unit;
    o.iTyp = 0;
    o.iToken = token;
    o.iRow = sheetRow;
    o.iColDescript = 1;
    o.iColVal = 2;
    return o;
}
} // namespace

QList<T_OPTIONS> BuildOptionsTable()
{
    return {
        row("GIP;0", "TIP", SampleExport::tr("Personalisiert"), 3, 5, QString()),
        row("GIP;1", "TIP", QString(), 3, 6, QString()),
        row("GIN", "TIN", SampleExport::tr("Serien-Nr."), 2, 7, QString()),
        row("GIO", "TIO", SampleExport::tr("Laufzeit"), 2, 8, QStringLiteral("hh:mm")),
        row("GIO", "TIO", SampleExport::tr("Gesamtvolumen"), 5, 9, VolumeUnitText(0)),
        row("GCL", "TCL", SampleExport::tr("letzte Kalibrierung am"), 2, 10, SampleExport::tr("Datum")),
        row("GCL", "TCL", SampleExport::tr("letzte Kalibrierung bei"), 3, 11, QStringLiteral("hh")),
    };
}

bool ApplyOptionAnswer(QList<T_OPTIONS> &options, int status, int tag, const QString &data)
{
    if (status != OrderAnswered || tag < 1 || tag > options.size())
        return false;
    T_OPTIONS &o = options[tag - 1];
    // Example: tag 5 is the total volume row, so a TIO answer sets its value from field 5, while
    // an answer with any other code is left alone.
    if (data.left(3) != o.sAnswer)
        return false;
    QString value;
    if (FrameField(data, o.iToken, value))
        o.sVal = value;
    return true;
}
