<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Tftc</name>
    <message>
        <source>Konfiguration über Textdateien</source>
        <translation>Configuration via text files</translation>
    </message>
    <message>
        <source>Datei laden</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Übertragen</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Liste löschen</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>KonfDatei laden</source>
        <translation>Load config file</translation>
    </message>
    <message>
        <source>Auslesen</source>
        <translation>Read out</translation>
    </message>
    <message>
        <source>KonfDatSpeichern</source>
        <translation>Save config data</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transfer aborted</translation>
    </message>
    <message>
        <source>Übertragung beendet</source>
        <translation>Transfer finished</translation>
    </message>
    <message>
        <source>Nr.%1 &gt;%2&lt; Antwort:&gt;%3&lt;)!</source>
        <translation>No.%1 &gt;%2&lt; answer:&gt;%3&lt;)!</translation>
    </message>
    <message>
        <source>Satz Nr. %1 (%2) war nicht OK (RX: %3)!</source>
        <translation>Record no. %1 (%2) was not OK (RX: %3)!</translation>
    </message>
    <message>
        <source>Ungültige Parameter bei Zeile %1</source>
        <translation>Invalid parameters at line %1</translation>
    </message>
    <message>
        <source>Konfigurationsdaten aus Datei %1 geladen</source>
        <translation>Configuration data loaded from file %1</translation>
    </message>
    <message>
        <source>Fehler bei Token %1 in Zeile %2 Satz: %3</source>
        <translation>Error at token %1 in line %2 record: %3</translation>
    </message>
    <message>
        <source>Konfigurationsdaten in Datei %1 gespeichert</source>
        <translation>Configuration data saved to file %1</translation>
    </message>
    <message>
        <source>Konfigurationsdaten nicht gespeichert</source>
        <translation>Configuration data not saved</translation>
    </message>
    <message>
        <source>Pumpe-Textdateien</source>
        <translation>Pump text files</translation>
    </message>
    <message>
        <source>Pumpe-Konfigdateien</source>
        <translation>Pump config files</translation>
    </message>
    <message>
        <source>Textdateien</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>TfService</name>
    <message>
        <source>Serviceinformationen</source>
        <translation>Service information</translation>
    </message>
    <message>
        <source>Testergebnisse</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Error memory</translation>
    </message>
    <message>
        <source>Zählerstände</source>
        <translation>Counter values</translation>
    </message>
    <message>
        <source>Ventilabgleich Kanal 1</source>
        <translation>Valve calibration channel 1</translation>
    </message>
    <message>
        <source>Ventilabgleich Kanal 2</source>
        <translation>Valve calibration channel 2</translation>
    </message>
    <message>
        <source>Interner Dichtigkeitstest</source>
        <translation>Internal leak test</translation>
    </message>
    <message>
        <source>Externer Dichtigkeitstest</source>
        <translation>External leak test</translation>
    </message>
    <message>
        <source>Servo Zu</source>
        <translation>Servo closed</translation>
    </message>
    <message>
        <source>Servo Auf</source>
        <translation>Servo open</translation>
    </message>
    <message>
        <source>Vol. K1 (mNL)</source>
        <translation>Vol. C1 (mNL)</translation>
    </message>
    <message>
        <source>Vol. K2 (mNL)</source>
        <translation>Vol. C2 (mNL)</translation>
    </message>
    <message>
        <source>Druckdiff. (mbar)</source>
        <translation>Pressure diff. (mbar)</translation>
    </message>
    <message>
        <source>Startdruck (mbar)</source>
        <translation>Start pressure (mbar)</translation>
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
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Datum &amp; Zeit</source>
        <translation>Date &amp; time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Betr.zeit</source>
        <translation>Op. time</translation>
    </message>
    <message>
        <source>Fehlerspeicher lesen</source>
        <translation>Read error memory</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>In Meldungsliste exportieren</source>
        <translation>Export to message list</translation>
    </message>
    <message>
        <source>Betriebsstunden (hhhh:mm)</source>
        <translation>Operating hours (hhhh:mm)</translation>
    </message>
    <message>
        <source>Volumen (NL)</source>
        <translation>Volume (NL)</translation>
    </message>
    <message>
        <source>Servofahrwege (Inkremente)</source>
        <translation>Servo travel (increments)</translation>
    </message>
    <message>
        <source>0 ... 29 %</source>
        <translation>0 ... 29 %</translation>
    </message>
    <message>
        <source>30 ... 69 %</source>
        <translation>30 ... 69 %</translation>
    </message>
    <message>
        <source>70 ... 100 %</source>
        <translation>70 ... 100 %</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kanal 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Kanal 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>Zähler lesen</source>
        <translation>Read counters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wirklich alle Einträge löschen?</source>
        <translation>Really delete all entries?</translation>
    </message>
    <message>
        <source>Beginn Fehlerspeicher</source>
        <translation>Start of error memory</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Ende Fehlerspeicher</source>
        <translation>End of error memory</translation>
    </message>
    <message>
        <source>Fehlerspeicher exportiert</source>
        <translation>Error memory exported</translation>
    </message>
    <message>
        <source>Beginn Zählerstände</source>
        <translation>Start of counter values</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Volumen Kanal %1</source>
        <translation>Volume channel %1</translation>
    </message>
    <message>
        <source>Volumen Gesamt</source>
        <translation>Volume total</translation>
    </message>
    <message>
        <source>Servo-Fahrweg Kanal %1</source>
        <translation>Servo travel channel %1</translation>
    </message>
    <message>
        <source>Betriebsstunden Klasse %1</source>
        <translation>Operating hours class %1</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesamt</source>
        <translation>Operating hours total</translation>
    </message>
    <message>
        <source>Ende Zählerstände</source>
        <translation>End of counter values</translation>
    </message>
    <message>
        <source>Zählerstände exportiert</source>
        <translation>Counter values exported</translation>
    </message>
    <message>
        <source>Akku entladen</source>
        <translation>Battery discharged</translation>
    </message>
    <message>
        <source>Pumpenstörung</source>
        <translation>Pump failure</translation>
    </message>
    <message>
        <source>Sensorfehler Vorratsbehälter</source>
        <translation>Reservoir sensor error</translation>
    </message>
    <message>
        <source>Prüfsummenfehler</source>
        <translation>Checksum error</translation>
    </message>
    <message>
        <source>Manuelles Löschen</source>
        <translation>Manual deletion</translation>
    </message>
    <message>
        <source>RTC-Prüfsummenfehler</source>
        <translation>RTC checksum error</translation>
    </message>
    <message>
        <source>Justagedaten fehlerhaft</source>
        <translation>Adjustment data faulty</translation>
    </message>
    <message>
        <source>Sensorfehler</source>
        <translation>Sensor error</translation>
    </message>
    <message>
        <source>Prüfsummenfehler %1. Block</source>
        <translation>Checksum error block %1</translation>
    </message>
    <message>
        <source>Ruhe-Volumenstrom größer 0</source>
        <translation>Idle flow greater than 0</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Kanal %1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>TfZaehler</name>
    <message>
        <source>Zählerstände</source>
        <translation>Counter values</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Betriebsstundenzähler</source>
        <translation>Operating hours counters</translation>
    </message>
    <message>
        <source>Volumen (NL)</source>
        <translation>Volume (NL)</translation>
    </message>
    <message>
        <source>Verfahrweg Stelleinheit (Inkremente)</source>
        <translation>Actuator travel (increments)</translation>
    </message>
    <message>
        <source>Justagezähler</source>
        <translation>Adjustment counters</translation>
    </message>
    <message>
        <source>Personalisierung</source>
        <translation>Personalisation</translation>
    </message>
    <message>
        <source>Setzen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>0 ... 29 %</source>
        <translation>0 ... 29 %</translation>
    </message>
    <message>
        <source>30 ... 69 %</source>
        <translation>30 ... 69 %</translation>
    </message>
    <message>
        <source>70 ... 100 %</source>
        <translation>70 ... 100 %</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Eingabeformat: hh:mm:ss</source>
        <translation>Input format: hh:mm:ss</translation>
    </message>
    <message>
        <source>Kanal 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Kanal 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>Nullen</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Akkuoffset</source>
        <translation>Battery offset</translation>
    </message>
    <message>
        <source>Barometeroffset</source>
        <translation>Barometer offset</translation>
    </message>
    <message>
        <source>Regelventil 1 zu</source>
        <translation>Control valve 1 closed</translation>
    </message>
    <message>
        <source>Regelventil 2 zu</source>
        <translation>Control valve 2 closed</translation>
    </message>
    <message>
        <source>Regelventil 1 auf</source>
        <translation>Control valve 1 open</translation>
    </message>
    <message>
        <source>Regelventil 2 auf</source>
        <translation>Control valve 2 open</translation>
    </message>
    <message>
        <source>Kalibrierwert Kanal 1</source>
        <translation>Calibration value channel 1</translation>
    </message>
    <message>
        <source>Kalibrierwert Kanal 2</source>
        <translation>Calibration value channel 2</translation>
    </message>
    <message>
        <source>Nächste Wartung</source>
        <translation>Next service</translation>
    </message>
    <message>
        <source>Letzte Wartung</source>
        <translation>Last service</translation>
    </message>
    <message>
        <source>Log-Mem (RTC)</source>
        <translation>Log mem (RTC)</translation>
    </message>
    <message>
        <source>Reglerpara. K1</source>
        <translation>Controller par. C1</translation>
    </message>
    <message>
        <source>Reglerpara. K2</source>
        <translation>Controller par. C2</translation>
    </message>
    <message>
        <source>Reglerpara. Pumpe</source>
        <translation>Controller par. pump</translation>
    </message>
    <message>
        <source>CRC Kalibdaten</source>
        <translation>CRC calib. data</translation>
    </message>
    <message>
        <source>CRC redun. Kalib.</source>
        <translation>CRC redund. calib.</translation>
    </message>
    <message>
        <source>Zeile 3</source>
        <translation>Line 3</translation>
    </message>
    <message>
        <source>Zeile 4</source>
        <translation>Line 4</translation>
    </message>
    <message>
        <source>Zähler lesen</source>
        <translation>Read counters</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Serien-Nr. zu klein</source>
        <translation>Serial no. too short</translation>
    </message>
    <message>
        <source>Stundenwert ungültig</source>
        <translation>Hour value invalid</translation>
    </message>
</context>
</TS>
