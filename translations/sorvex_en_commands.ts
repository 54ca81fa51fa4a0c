<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>DeviceCommand</name>
    <message>
        <source>%1: Wert muss zwischen %2 und %3 liegen</source>
        <translation>%1: value must be between %2 and %3</translation>
    </message>
    <message>
        <source>%1: Zeilenumbrüche sind nicht erlaubt</source>
        <translation>%1: line breaks are not allowed</translation>
    </message>
    <message>
        <source>%1: Steuerzeichen sind nicht erlaubt</source>
        <translation>%1: control characters are not allowed</translation>
    </message>
    <message>
        <source>%1: das Zeichen &quot;%2&quot; kann das Gerät nicht darstellen</source>
        <translation>%1: the device cannot show the character &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Befehl: kein gültiger Befehlscode</source>
        <translation>Command: not a valid command code</translation>
    </message>
    <message>
        <source>%1: das Trennzeichen &quot;;&quot; ist nicht erlaubt</source>
        <translation>%1: the separator &quot;;&quot; is not allowed</translation>
    </message>
    <message>
        <source>%1: höchstens %2 Zeichen</source>
        <translation>%1: at most %2 characters</translation>
    </message>
    <message>
        <source>%1: kein gültiger Zahlenwert</source>
        <translation>%1: not a valid number</translation>
    </message>
</context>
<context>
    <name>TfEinstellung</name>
    <message>
        <source>Anzahl der Programme</source>
        <translation>Number of programs</translation>
    </message>
    <message>
        <source>Abschaltung</source>
        <translation>Switch-off</translation>
    </message>
    <message>
        <source>Programmnummer</source>
        <translation>Program number</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Aufzeichnungsintervall</source>
        <translation>Logging interval</translation>
    </message>
    <message>
        <source>Anzahl der Intervalle</source>
        <translation>Number of intervals</translation>
    </message>
    <message>
        <source>Referenztemperatur</source>
        <translation>Reference temperature</translation>
    </message>
    <message>
        <source>Volumenstrom Kanal %1</source>
        <translation>Flow channel %1</translation>
    </message>
    <message>
        <source>Volumen Kanal %1</source>
        <translation>Volume channel %1</translation>
    </message>
    <message>
        <source>Einschaltverzögerung Kanal %1</source>
        <translation>Switch-on delay channel %1</translation>
    </message>
    <message>
        <source>Vorgabezeit Kanal %1</source>
        <translation>Set duration channel %1</translation>
    </message>
</context>
<context>
    <name>TfZaehler</name>
    <message>
        <source>Leistungsklasse</source>
        <translation>Power class</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Stundenwert</source>
        <translation>Hours value</translation>
    </message>
    <message>
        <source>Zählerwert %1</source>
        <translation>Counter value %1</translation>
    </message>
</context>
<context>
    <name>TfKalib</name>
    <message>
        <source>Koeffizient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Koeffizient %1</source>
        <translation>Coefficient %1</translation>
    </message>
    <message>
        <source>Service-Datum</source>
        <translation>Service date</translation>
    </message>
    <message>
        <source>Service-Stunden</source>
        <translation>Service hours</translation>
    </message>
    <message>
        <source>Akkuspannung (Rohwert)</source>
        <translation>Battery voltage (raw value)</translation>
    </message>
    <message>
        <source>Luftdruck (0,1 mbar)</source>
        <translation>Air pressure (0.1 mbar)</translation>
    </message>
    <message>
        <source>Proportional-Wert</source>
        <translation>Proportional value</translation>
    </message>
    <message>
        <source>Differential-Wert</source>
        <translation>Differential value</translation>
    </message>
    <message>
        <source>Integral-Faktor</source>
        <translation>Integral factor</translation>
    </message>
    <message>
        <source>X-Konstante</source>
        <translation>X constant</translation>
    </message>
    <message>
        <source>Y-Konstante</source>
        <translation>Y constant</translation>
    </message>
</context>
<context>
    <name>TfDauertest</name>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Ventilstellung</source>
        <translation>Valve position</translation>
    </message>
    <message>
        <source>Test nicht gestartet: Endlagen der Ventile unbekannt</source>
        <translation>Test not started: valve end positions unknown</translation>
    </message>
    <message>
        <source>Test nicht gestartet: %1</source>
        <translation>Test not started: %1</translation>
    </message>
</context>
<context>
    <name>Tftc</name>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen: %1</source>
        <translation>Transfer aborted: %1</translation>
    </message>
</context>
<context>
    <name>TfMem</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TfManuell</name>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Ventilstellung</source>
        <translation>Valve position</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Befehl nicht gesendet: %1</source>
        <translation>Command not sent: %1</translation>
    </message>
</context>
</TS>
