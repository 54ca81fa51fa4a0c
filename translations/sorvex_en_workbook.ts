<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
    <context>
        <name>SampleEvaluation</name>
        <message>
            <source>Akku entladen</source>
            <translation>Battery empty</translation>
        </message>
        <message>
            <source>Pumpenstörung</source>
            <translation>Pump fault</translation>
        </message>
        <message>
            <source>unbekannt</source>
            <translation>unknown</translation>
        </message>
        <message>
            <source>Justage-Daten</source>
            <translation>Adjustment data</translation>
        </message>
        <message>
            <source>Flusssensor-Störung</source>
            <translation>Flow sensor fault</translation>
        </message>
        <message>
            <source>gestört</source>
            <translation>faulty</translation>
        </message>
        <message>
            <source>inaktiv</source>
            <translation>inactive</translation>
        </message>
        <message>
            <source>Wartezeit</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>aktiv</source>
            <translation>active</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>erfolgreich</source>
            <translation>successful</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>Bedienerabbruch</source>
            <translation>Operator abort</translation>
        </message>
        <message>
            <source>reset</source>
            <translation>reset</translation>
        </message>
        <message>
            <source>innerhalb Toleranz</source>
            <translation>within tolerance</translation>
        </message>
        <message>
            <source>Kleiner Min</source>
            <translation>Below min</translation>
        </message>
        <message>
            <source>Größer Max</source>
            <translation>Above max</translation>
        </message>
        <message>
            <source>Ein</source>
            <translation>On</translation>
        </message>
        <message>
            <source>Aus</source>
            <translation>Off</translation>
        </message>
    </context>
    <context>
        <name>SampleExport</name>
        <message>
            <source>EXCEL-Vorlagendatei nicht definiert oder nicht im Zugriff</source>
            <translation>EXCEL template file not defined or not accessible</translation>
        </message>
        <message>
            <source>Konnte EXCEL-Arbeitsblatt nicht öffnen - Abbruch</source>
            <translation>Could not open EXCEL worksheet - aborted</translation>
        </message>
        <message>
            <source>Exportierte Daten speichern ...</source>
            <translation>Save exported data ...</translation>
        </message>
        <message>
            <source>ProbeDaten_</source>
            <translation>SampleData_</translation>
        </message>
        <message>
            <source>Das gewählte Dateiformat kann nicht geschrieben werden - die Daten werden als %1 gespeichert.</source>
            <translation>The chosen file format cannot be written - the data are saved as %1.</translation>
        </message>
        <message>
            <source>Daten in EXCEL-Datei %1 gespeichert.</source>
            <translation>Data saved in EXCEL file %1.</translation>
        </message>
        <message>
            <source>Nr.</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Status K1</source>
            <translation>State C1</translation>
        </message>
        <message>
            <source>Datum K1</source>
            <translation>Date C1</translation>
        </message>
        <message>
            <source>Zeit K1</source>
            <translation>Time C1</translation>
        </message>
        <message>
            <source>IstVol K1</source>
            <translation>Act. vol. C1</translation>
        </message>
        <message>
            <source>Einheit</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>IstDauer K1</source>
            <translation>Act. dur. C1</translation>
        </message>
        <message>
            <source>Flusskontr. K1</source>
            <translation>Flow check C1</translation>
        </message>
        <message>
            <source>SollVol. K1</source>
            <translation>Set vol. C1</translation>
        </message>
        <message>
            <source>SollFluss K1</source>
            <translation>Set flow C1</translation>
        </message>
        <message>
            <source>Flussüberw. K1</source>
            <translation>Flow monit. C1</translation>
        </message>
        <message>
            <source>SollZeit K1</source>
            <translation>Set time C1</translation>
        </message>
        <message>
            <source>Status K2</source>
            <translation>State C2</translation>
        </message>
        <message>
            <source>Datum K2</source>
            <translation>Date C2</translation>
        </message>
        <message>
            <source>Zeit K2</source>
            <translation>Time C2</translation>
        </message>
        <message>
            <source>IstVol K2</source>
            <translation>Act. vol. C2</translation>
        </message>
        <message>
            <source>IstDauer K2</source>
            <translation>Act. dur. C2</translation>
        </message>
        <message>
            <source>Flusskontr. K2</source>
            <translation>Flow check C2</translation>
        </message>
        <message>
            <source>SollVol. K2</source>
            <translation>Set vol. C2</translation>
        </message>
        <message>
            <source>SollFluss K2</source>
            <translation>Set flow C2</translation>
        </message>
        <message>
            <source>Flussüberw. K2</source>
            <translation>Flow monit. C2</translation>
        </message>
        <message>
            <source>SollZeit K2</source>
            <translation>Set time C2</translation>
        </message>
        <message>
            <source>Logdaten</source>
            <translation>Log data</translation>
        </message>
        <message>
            <source>Temperatur</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>Feuchte</source>
            <translation>Humidity</translation>
        </message>
        <message>
            <source>Luftdruck</source>
            <translation>Air pressure</translation>
        </message>
        <message>
            <source>Satz-Nr.</source>
            <translation>Entry no.</translation>
        </message>
        <message>
            <source>Datum</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Zeit</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>VolStrom K1</source>
            <translation>Flow C1</translation>
        </message>
        <message>
            <source>VolStrom K2</source>
            <translation>Flow C2</translation>
        </message>
        <message>
            <source>Log-Daten nach EXCEL</source>
            <translation>Log data to EXCEL</translation>
        </message>
        <message>
            <source>Abbruch nach %1 Sätzen</source>
            <translation>Aborted after %1 records</translation>
        </message>
        <message>
            <source>%1 Sätze in EXCEL exportiert</source>
            <translation>%1 records exported to EXCEL</translation>
        </message>
        <message>
            <source>Personalisiert</source>
            <translation>Personalised</translation>
        </message>
        <message>
            <source>Serien-Nr.</source>
            <translation>Serial no.</translation>
        </message>
        <message>
            <source>Laufzeit</source>
            <translation>Run time</translation>
        </message>
        <message>
            <source>Gesamtvolumen</source>
            <translation>Total volume</translation>
        </message>
        <message>
            <source>letzte Kalibrierung am</source>
            <translation>last calibration on</translation>
        </message>
        <message>
            <source>letzte Kalibrierung bei</source>
            <translation>last calibration at</translation>
        </message>
    </context>
    <context>
        <name>TLogReadout</name>
        <message>
            <source>Laden der Daten ist nur online möglich</source>
            <translation>Loading data is only possible online</translation>
        </message>
        <message>
            <source>Keine Log-Daten vorhanden</source>
            <translation>No log data available</translation>
        </message>
        <message>
            <source>Laden während der Probenahme nicht möglich</source>
            <translation>Loading is not possible during sampling</translation>
        </message>
        <message>
            <source>Datenübertragung gestartet ...</source>
            <translation>Data transfer started ...</translation>
        </message>
        <message numerus="yes">
            <source>Es wurden %n Sätze eingelesen</source>
            <translation>
                <numerusform>%n record read</numerusform>
                <numerusform>%n records read</numerusform>
            </translation>
        </message>
        <message>
            <source>Pumpe ist offline nach %1 Sätzen</source>
            <translation>Pump is offline after %1 records</translation>
        </message>
        <message>
            <source>Benutzerabbruch nach %1 Sätzen</source>
            <translation>Aborted by user after %1 records</translation>
        </message>
        <message>
            <source>Es wurden nicht alle Log-Daten geladen<byte value="xd"/>
Übertragene Daten nach EXCEL?</source>
            <translation>Not all log data were loaded<byte value="xd"/>
Export the transferred data to EXCEL?</translation>
        </message>
        <message>
            <source>Keine Daten vorhanden</source>
            <translation>No data available</translation>
        </message>
    </context>
    <context>
        <name>TWorkbookWriter</name>
        <message>
            <source>Die Vorlage %1 ist beschädigt: %2</source>
            <translation>The template %1 is damaged: %2</translation>
        </message>
        <message>
            <source>Die Vorlage %1 ist keine EXCEL-Arbeitsmappe (.xlsx, .xlsm, .xltx, .xltm).</source>
            <translation>The template %1 is not an EXCEL workbook (.xlsx, .xlsm, .xltx, .xltm).</translation>
        </message>
        <message>
            <source>Die Vorlage %1 ist eine EXCEL-Datei im alten Format (.xls) oder eine verschlüsselte Mappe und kann nicht verwendet werden. Bitte in EXCEL als .xlsx oder .xlsm speichern.</source>
            <translation>The template %1 is an EXCEL file in the old format (.xls) or an encrypted workbook and cannot be used. Please save it in EXCEL as .xlsx or .xlsm.</translation>
        </message>
        <message>
            <source>Teil %1 ist doppelt vorhanden</source>
            <translation>part %1 occurs twice</translation>
        </message>
        <message>
            <source>Die Vorlage %1 ist eine binäre EXCEL-Arbeitsmappe (.xlsb) und kann nicht verwendet werden. Bitte in EXCEL als .xlsx oder .xlsm speichern.</source>
            <translation>The template %1 is a binary EXCEL workbook (.xlsb) and cannot be used. Please save it in EXCEL as .xlsx or .xlsm.</translation>
        </message>
        <message>
            <source>Die Vorlage %1 enthält kein Arbeitsblatt.</source>
            <translation>The template %1 contains no worksheet.</translation>
        </message>
        <message>
            <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
            <translation>The file %1 cannot be written: %2</translation>
        </message>
        <message>
            <source>Die Vorlagendatei %1 kann nicht gelesen werden: %2</source>
            <translation>The template file %1 cannot be read: %2</translation>
        </message>
        <message>
            <source>Die leere Arbeitsmappe kann nicht angelegt werden.</source>
            <translation>The empty workbook cannot be created.</translation>
        </message>
        <message>
            <source>Tabelle1</source>
            <translation>Sheet1</translation>
        </message>
        <message>
            <source>(leere Arbeitsmappe)</source>
            <translation>(empty workbook)</translation>
        </message>
        <message>
            <source>Keine Arbeitsmappe geöffnet.</source>
            <translation>No workbook is open.</translation>
        </message>
        <message>
            <source>Die Arbeitsmappe kann nicht unter dem Namen %1 gespeichert werden, passend wäre %2.</source>
            <translation>The workbook cannot be saved under the name %1; %2 would fit.</translation>
        </message>
    </context>
</TS>
