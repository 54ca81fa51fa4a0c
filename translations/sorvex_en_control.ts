<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>TfRemote</name>
    <message>
        <source>Geräteansicht</source>
        <translation>Device view</translation>
    </message>
</context>
<context>
    <name>TfMem</name>
    <message>
        <source>Speichermonitor für Pumpe</source>
        <translation>Memory monitor for pump</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Hex-Format: $ voranstellen</source>
        <translation>Hex format: prefix with $</translation>
    </message>
    <message>
        <source>Beispiel 0xEF: $EF</source>
        <translation>Example 0xEF: $EF</translation>
    </message>
    <message>
        <source>Ziel    R/W     Adresse     Inhalt</source>
        <translation>Target  R/W     Address     Content</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Adresse ungültig</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>Wert ungültig</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Fehler: %1 Empfang %2</source>
        <translation>Error: %1 received %2</translation>
    </message>
    <message>
        <source>Quelle nicht erkannt: %1</source>
        <translation>Source not recognised: %1</translation>
    </message>
    <message>
        <source>Adresse (%1) Empf %2</source>
        <translation>Address (%1) recv %2</translation>
    </message>
    <message>
        <source>Speicherwert (%1) Empf %2</source>
        <translation>Memory value (%1) recv %2</translation>
    </message>
</context>
<context>
    <name>TfDauertest</name>
    <message>
        <source>Dauertest Regeleinheit</source>
        <translation>Long-time test control unit</translation>
    </message>
    <message>
        <source>Logdateiname</source>
        <translation>Log file name</translation>
    </message>
    <message>
        <source>Vorwahl Testläufe</source>
        <translation>Preset test runs</translation>
    </message>
    <message>
        <source>Wartezeit nach Ventilfahrt </source>
        <translation>Wait time after valve move </translation>
    </message>
    <message>
        <source>Flow Zu &lt;</source>
        <translation>Flow closed &lt;</translation>
    </message>
    <message>
        <source>Flow Auf &gt;</source>
        <translation>Flow open &gt;</translation>
    </message>
    <message>
        <source>Pumpenstellwert</source>
        <translation>Pump set value</translation>
    </message>
    <message>
        <source>Druck im Puffer</source>
        <translation>Buffer pressure</translation>
    </message>
    <message>
        <source>asynchron (Kanal 1 &lt;&gt; Kanal 2)</source>
        <translation>asynchronous (channel 1 &lt;&gt; channel 2)</translation>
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
        <source>Servo Zu</source>
        <translation>Servo closed</translation>
    </message>
    <message>
        <source>Servo Auf</source>
        <translation>Servo open</translation>
    </message>
    <message>
        <source>Fahrten</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Akt. Flow</source>
        <translation>Act. flow</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Keine gültige Zahl</source>
        <translation>Not a valid number</translation>
    </message>
    <message>
        <source>Wert muss größer oder gleich %1 sein</source>
        <translation>Value must be greater than or equal to %1</translation>
    </message>
    <message>
        <source>Wert muss kleiner oder gleich %1 sein</source>
        <translation>Value must be less than or equal to %1</translation>
    </message>
    <message>
        <source>Nur Zeichen &quot;0123456789.,&quot; möglich</source>
        <translation>Only the characters &quot;0123456789.,&quot; are allowed</translation>
    </message>
    <message>
        <source>Logdatei %1 kann nicht geschrieben werden</source>
        <translation>Log file %1 cannot be written</translation>
    </message>
    <message>
        <source>TCS: Ungültiger Max-Wert Kanal %1</source>
        <translation>TCS: invalid max value channel %1</translation>
    </message>
    <message>
        <source>Abbruch: %1</source>
        <translation>Abort: %1</translation>
    </message>
    <message>
        <source>Bediener-Abbruch</source>
        <translation>Operator abort</translation>
    </message>
    <message>
        <source>Pause erkannt</source>
        <translation>Pause detected</translation>
    </message>
    <message>
        <source>Pause deaktiviert</source>
        <translation>Pause deactivated</translation>
    </message>
    <message>
        <source>Pufferdruck ist zu gering</source>
        <translation>Buffer pressure is too low</translation>
    </message>
    <message>
        <source>Pumpe gestartet - Warte auf Druck</source>
        <translation>Pump started - waiting for pressure</translation>
    </message>
    <message>
        <source>Unterdruck nicht erreicht</source>
        <translation>Vacuum not reached</translation>
    </message>
    <message>
        <source>Test gestartet</source>
        <translation>Test started</translation>
    </message>
    <message>
        <source>Test nach Fehler beendet</source>
        <translation>Test ended after failure</translation>
    </message>
    <message>
        <source>Testende erreicht</source>
        <translation>End of test reached</translation>
    </message>
</context>
</TS>
