// Records, progress logs and answered device information for the export tests.
#pragma once

#include "options.h"
#include "sampledata.h"

#include <QList>
#include <QStringList>

namespace ExportFixtures {

// Both channels get fixed values that differ per channel, so a test can tell them apart, for
// example sample times of 75 s (1 min 15 s) and 7260 s (2 h 1 min).
inline T_SAMPLEDATA makeRecord(int number, int logStart, int logCount)
{
    T_SAMPLEDATA r;
    r.uiNummer = number;
    r.uiLogStartAddress = logStart;
    r.uiLogCount = logCount;
    for (int ch = 0; ch < 2; ++ch) {
        T_DATA_CHANNEL &c = r.aDC[ch];
        c.iStatus = 5;
        c.iFlowFlag = 1;
        c.sStartDate = QStringLiteral("31.12.2015");
        c.sStartTime = QStringLiteral("13:37:42");
        c.sSetFlow = ch == 0 ? 2.0f : 1.25f;
        c.sSetVolume = ch == 0 ? 120.0f : 75.5f;
        c.sVolume = ch == 0 ? 5.5f : 12.34f;
        c.tSampleTime = ch == 0 ? 75 : 7260;
    }
    return r;
}

// Log entries numbered from the record's start address, flows 1.5 + k/1000 and 0.75.
inline void fillLog(T_SAMPLEDATA &r, int count)
{
    // Clearing first makes a second call replace the log instead of appending to it.
    r.aSL.clear();
    for (int k = 0; k < count; ++k) {
        T_SAMPLELOG e;
        e.iNr = r.uiLogStartAddress + k;
        e.sDate = QStringLiteral("31.12.2015");
        // k % 60 keeps the minutes in 00..59, zero-padded to two digits: k = 7 gives "13:07:00", k
        // = 65 gives "13:05:00".
        e.sTime = QStringLiteral("13:%1:00").arg(k % 60, 2, 10, QLatin1Char('0'));
        e.sFlow[0] = 1.5f + k / 1000.0f;
        e.sFlow[1] = 0.75f;
        e.iFlowFlag[0] = 1;
        // Odd entries get flag 2 on the second channel, even ones get flag 4.
        e.iFlowFlag[1] = k % 2 ? 2 : 4;
        e.sTemperature = 25.0f;
        e.sHumidity = 51.3f;
        e.sAirPressure = 1013.0f;
        r.aSL.append(e);
    }
}

inline QList<T_OPTIONS> answeredOptions()
{
    QList<T_OPTIONS> options = BuildOptionsTable();
    const QStringList answers = {"TIP;0;Labor Nord;",     "TIP;1;Messtechnik;",    "TIN;SV123456;",
                                 "TIO;0123:45;1;2;4567;", "TIO;0123:45;1;2;4567;", "TCL;14.02.2024;1234;",
                                 "TCL;14.02.2024;1234;"};
    // Answers are applied with index i + 1, so indices 1 to 7; the TIO and TCL answers are each
    // given at two consecutive indices.
    for (int i = 0; i < answers.size(); ++i)
        ApplyOptionAnswer(options, 10, i + 1, answers[i]);
    return options;
}

} // namespace ExportFixtures
