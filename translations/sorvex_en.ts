<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>TfManuell</name>
    <message>
        <source>% Auf</source>
        <translation>% open</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Flow Kanal 1 (%1)</source>
        <translation>Flow channel 1 (%1)</translation>
    </message>
    <message>
        <source>Flow Kanal 2 (%1)</source>
        <translation>Flow channel 2 (%1)</translation>
    </message>
    <message>
        <source>Inkremente</source>
        <translation>Increments</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Kanal1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Kanal2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>Leistung (%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>Manuelle Steuerung</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Regeleinheit 1</source>
        <translation>Control unit 1</translation>
    </message>
    <message>
        <source>Regeleinheit 2</source>
        <translation>Control unit 2</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Nominal value</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Reservoir</translation>
    </message>
    <message>
        <source>Speicher (bar)</source>
        <translation>Reservoir (bar)</translation>
    </message>
    <message>
        <source>TCS: Ungültiger Max-Wert Kanal %1</source>
        <translation>TCS: Invalid maximum value channel %1</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
</context>
<context>
    <name>TfKalib</name>
    <message>
        <source> Errechnete Justagedaten Sensor Kanal 1 </source>
        <translation> Calculated adjustment data sensor channel 1 </translation>
    </message>
    <message>
        <source> Errechnete Justagedaten Sensor Kanal 2 </source>
        <translation> Calculated adjustment data sensor channel 2 </translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>An Sorvex übertragene Justagedaten</source>
        <translation>Adjustment data transferred to Sorvex</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Berechnungsfehler RC=%1</source>
        <translation>Calculation error RC=%1</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Serien-Nr. ein:</source>
        <translation>Please enter the serial no.:</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum %1</source>
        <translation>Datum %1</translation>
    </message>
    <message>
        <source>Datum Nr.</source>
        <translation>Datum no.</translation>
    </message>
    <message>
        <source>Diff. (Td/Tn)</source>
        <translation>Diff. (Td/Tn)</translation>
    </message>
    <message>
        <source>Differential-Wert ist ungültig</source>
        <translation>Differential value is invalid</translation>
    </message>
    <message>
        <source>Ein Datum ist ungültig (rot gekennzeichnet)</source>
        <translation>A datum is invalid (marked red)</translation>
    </message>
    <message>
        <source>Eingabe der Serien-Nr. nicht korrekt?</source>
        <translation>Serial no. entered incorrectly?</translation>
    </message>
    <message>
        <source>Erfassung der Volumentromwerte aufsteigend von 0 NL/min bis 1,5 NL/min</source>
        <translation>Record the flow values in ascending order from 0 NL/min to 1.5 NL/min</translation>
    </message>
    <message>
        <source>Errechnete Justagedaten</source>
        <translation>Calculated adjustment data</translation>
    </message>
    <message>
        <source>Falsche Änderungen der Justagedaten können zu fehlerhaften Ergebnissen führen!</source>
        <translation>Wrong changes of the adjustment data can lead to wrong results!</translation>
    </message>
    <message>
        <source>Funktion nur online möglich</source>
        <translation>Function only possible online</translation>
    </message>
    <message>
        <source>Inkr.</source>
        <translation>Incr.</translation>
    </message>
    <message>
        <source>Inkremente</source>
        <translation>Increments</translation>
    </message>
    <message>
        <source>Integr. (Ti/Tv)</source>
        <translation>Integr. (Ti/Tv)</translation>
    </message>
    <message>
        <source>Integral-Faktor ist ungültig</source>
        <translation>Integral factor is invalid</translation>
    </message>
    <message>
        <source>Just. %1</source>
        <translation>Adj. %1</translation>
    </message>
    <message>
        <source>Justagedaten</source>
        <translation>Adjustment data</translation>
    </message>
    <message>
        <source>Justagepunkt</source>
        <translation>Adjustment point</translation>
    </message>
    <message>
        <source>Justieren ist nur online möglich!</source>
        <translation>Adjusting is only possible online!</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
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
        <source>Keine Werte vom Sensor vorhanden</source>
        <translation>No values from the sensor</translation>
    </message>
    <message>
        <source>Konstanten zur Laufzeitberechnung</source>
        <translation>Constants of the run-time calculation</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung</source>
        <translation>Last calibration</translation>
    </message>
    <message>
        <source>Luftdruckwert ist ungültig</source>
        <translation>Air pressure value is invalid</translation>
    </message>
    <message>
        <source>NL/min</source>
        <translation>NL/min</translation>
    </message>
    <message>
        <source>Nur Zeichen &quot;0123456789.,&quot; möglich</source>
        <translation>Only the characters &quot;0123456789.,&quot; are possible</translation>
    </message>
    <message>
        <source>Nächste Kalbrierung</source>
        <translation>Next calibration</translation>
    </message>
    <message>
        <source>Ohne Eingabe der Serien-Nr. wird die Justage nicht durchgeführt!</source>
        <translation>Without the serial no. the adjustment is not carried out!</translation>
    </message>
    <message>
        <source>Prop. (Kp)</source>
        <translation>Prop. (Kp)</translation>
    </message>
    <message>
        <source>Proportional-Wert ist ungültig</source>
        <translation>Proportional value is invalid</translation>
    </message>
    <message>
        <source>Pumpenantrieb</source>
        <translation>Pump drive</translation>
    </message>
    <message>
        <source>Regelventil Kanal 1</source>
        <translation>Control valve channel 1</translation>
    </message>
    <message>
        <source>Regelventil Kanal 2</source>
        <translation>Control valve channel 2</translation>
    </message>
    <message>
        <source>Regler</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Reglerparameter</source>
        <translation>Controller parameters</translation>
    </message>
    <message>
        <source>Sensor Inkr.</source>
        <translation>Sensor incr.</translation>
    </message>
    <message>
        <source>Sensorsignal</source>
        <translation>Sensor signal</translation>
    </message>
    <message>
        <source>Sensorsignal (Inkr.)</source>
        <translation>Sensor signal (incr.)</translation>
    </message>
    <message>
        <source>Sensorwert bei Justagepunkt %1 ist nicht aufsteigend</source>
        <translation>Sensor value at adjustment point %1 is not ascending</translation>
    </message>
    <message>
        <source>Sensorwert bei Justagepunkt %1 ist ungültig</source>
        <translation>Sensor value at adjustment point %1 is invalid</translation>
    </message>
    <message>
        <source>Sensorwert bei Justagepunkt %1 ist zu groß (Max.: 1024)</source>
        <translation>Sensor value at adjustment point %1 is too big (max.: 1024)</translation>
    </message>
    <message>
        <source>Sensorwert bei Justagepunkt %1 ist zu klein (Min.: 150)</source>
        <translation>Sensor value at adjustment point %1 is too small (min.: 150)</translation>
    </message>
    <message>
        <source>Service-Datum ist ungültig</source>
        <translation>Service date is invalid</translation>
    </message>
    <message>
        <source>Service-Stundenangabe ist ungültig</source>
        <translation>Service hours are invalid</translation>
    </message>
    <message>
        <source>Setzen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Sicherheitsabfrage</source>
        <translation>Security check</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Sorvex-spezifische Justagedaten berechnen</source>
        <translation>Calculate Sorvex-specific adjustment data</translation>
    </message>
    <message>
        <source>Spannungskorrektur</source>
        <translation>Voltage correction</translation>
    </message>
    <message>
        <source>Spannungswert ist ungültig</source>
        <translation>Voltage value is invalid</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Stellweg Regelventile</source>
        <translation>Control valve travel</translation>
    </message>
    <message>
        <source>Stellweg Regelventile (Inkremente)</source>
        <translation>Travel of the control valves (increments)</translation>
    </message>
    <message>
        <source>Vol.Strom (NL/min)</source>
        <translation>Flow (NL/min)</translation>
    </message>
    <message>
        <source>Vol.strom</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Volumenstom bei Justagepunkt %1 ist nicht aufsteigend</source>
        <translation>Flow at adjustment point %1 is not ascending</translation>
    </message>
    <message>
        <source>Volumenstom bei Justagepunkt %1 ist ungültig</source>
        <translation>Flow at adjustment point %1 is invalid</translation>
    </message>
    <message>
        <source>Volumenstrom Kanal1</source>
        <translation>Flow channel 1</translation>
    </message>
    <message>
        <source>Volumenstrom Kanal2</source>
        <translation>Flow channel 2</translation>
    </message>
    <message>
        <source>Von Sorvex erhaltene Justagedaten</source>
        <translation>Adjustment data received from Sorvex</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert für &quot;Auf&quot; ist ungültig</source>
        <translation>Value for &quot;Open&quot; is invalid</translation>
    </message>
    <message>
        <source>Wert für &quot;Zu&quot; ist ungültig</source>
        <translation>Value for &quot;Closed&quot; is invalid</translation>
    </message>
    <message>
        <source>X-Konstante ist leer</source>
        <translation>X constant is empty</translation>
    </message>
    <message>
        <source>X-Konstante ist nicht numerisch</source>
        <translation>X constant is not numeric</translation>
    </message>
    <message>
        <source>X-Wert</source>
        <translation>X value</translation>
    </message>
    <message>
        <source>Y-Konstante ist leer</source>
        <translation>Y constant is empty</translation>
    </message>
    <message>
        <source>Y-Konstante ist nicht numerisch</source>
        <translation>Y constant is not numeric</translation>
    </message>
    <message>
        <source>Y-Wert</source>
        <translation>Y value</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>am (M/J)</source>
        <translation>on (M/Y)</translation>
    </message>
    <message>
        <source>bei Betriebsstunden</source>
        <translation>at operating hours</translation>
    </message>
    <message>
        <source>errechneter Offset</source>
        <translation>calculated offset</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>nach Sorvex übertragen und speichern</source>
        <translation>Transfer to Sorvex and save</translation>
    </message>
    <message>
        <source>oder im (M/J)</source>
        <translation>or in (M/Y)</translation>
    </message>
</context>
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
<context>
    <name>TfEinstellung</name>
    <message>
        <source>  Bezeichnung darf kein &quot;;&quot; enthalten (%1)</source>
        <translation>  Designation must not contain &quot;;&quot; (%1)</translation>
    </message>
    <message>
        <source>  Kanal %1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (%2)</source>
        <translation>  Channel %1: switch-on delay is out of the valid range (%2)</translation>
    </message>
    <message>
        <source>  Kanal %1: Volumen liegt außerhalb des gültigen Bereichs (%2)</source>
        <translation>  Channel %1: volume is out of the valid range (%2)</translation>
    </message>
    <message>
        <source>  Kanal %1: Volumenstrom liegt außerhalb des gültigen Bereichs (%2)</source>
        <translation>  Channel %1: flow is out of the valid range (%2)</translation>
    </message>
    <message>
        <source>  Kanal %1: Vorgabezeit ist ungültig: %2 (%3)</source>
        <translation>  Channel %1: set duration is invalid: %2 (%3)</translation>
    </message>
    <message>
        <source>  Kanal %1: Vorgabezeit liegt außerhalb des gültigen Bereichs (%2)</source>
        <translation>  Channel %1: set duration is out of the valid range (%2)</translation>
    </message>
    <message>
        <source>  Wert für Volumentyp ungütig (%1)</source>
        <translation>  Invalid value for volume type (%1)</translation>
    </message>
    <message>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Akustisches Signal</source>
        <translation>Acoustic signal</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Anzahl der Intervalle darf nicht leer sein.</source>
        <translation>Number of intervals must not be empty.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Auf Systemzeit stellen</source>
        <translation>Set to system time</translation>
    </message>
    <message>
        <source>Aufzeichnungsintervall darf nicht leer sein.</source>
        <translation>Logging interval must not be empty.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Automatische Abschaltung</source>
        <translation>Automatic switch-off</translation>
    </message>
    <message>
        <source>Bez.</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Bezugstemperatur</source>
        <translation>Reference temperature</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; existiert nicht</source>
        <translation>File &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Datenaufzeichnung aktiv</source>
        <translation>Data logging active</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Dauer K1</source>
        <translation>Time C1</translation>
    </message>
    <message>
        <source>Dauer K2</source>
        <translation>Time C2</translation>
    </message>
    <message>
        <source>Die aktuellen Voreinstellungen werden beim Import überschrieben.

Fortfahren?</source>
        <translation>The current presets will be overwritten by the import.

Continue?</translation>
    </message>
    <message>
        <source>Diese Einstellung ist erst ab Firmware-Version 2.4.0 möglich.</source>
        <translation>This setting requires firmware version 2.4.0 or later.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Export nach Datei</source>
        <translation>Export to file</translation>
    </message>
    <message>
        <source>Fluss K1</source>
        <translation>Flow C1</translation>
    </message>
    <message>
        <source>Fluss K2</source>
        <translation>Flow C2</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Flussüberwachung</source>
        <translation>Flow monitoring</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Import aus Datei</source>
        <translation>Import from file</translation>
    </message>
    <message>
        <source>Interv. K1</source>
        <translation>Interv. C1</translation>
    </message>
    <message>
        <source>Interv. K2</source>
        <translation>Interv. C2</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Intervallbetrieb ist erst ab Firmware-Version 2.1.0 möglich.</source>
        <translation>Interval mode requires firmware version 2.1.0 or later.</translation>
    </message>
    <message>
        <source>Intervallbetrieb</source>
        <translation>Interval mode</translation>
    </message>
    <message>
        <source>Kanal %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>Kein gültiger Zeitwert</source>
        <translation>No valid time value</translation>
    </message>
    <message>
        <source>Keine Bezeichnung angegeben</source>
        <translation>No designation given</translation>
    </message>
    <message>
        <source>Keine automatische Abschaltung</source>
        <translation>No automatic switch-off</translation>
    </message>
    <message>
        <source>Keine gültige Zahl</source>
        <translation>No valid number</translation>
    </message>
    <message>
        <source>Klimapaket</source>
        <translation>Climate package</translation>
    </message>
    <message>
        <source>L Volumen-Liter</source>
        <translation>L volume litres</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Max. Intervallanzahl</source>
        <translation>Max. number of intervals</translation>
    </message>
    <message>
        <source>NL Norm-Liter</source>
        <translation>NL normal litres</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nur Zeichen &quot;0123456789-&quot; möglich</source>
        <translation>Only characters &quot;0123456789-&quot; allowed</translation>
    </message>
    <message>
        <source>Nur Zeichen &quot;0123456789.,-&quot; möglich</source>
        <translation>Only characters &quot;0123456789.,-&quot; allowed</translation>
    </message>
    <message>
        <source>Nur Zeichen &quot;0123456789.,&quot; möglich</source>
        <translation>Only characters &quot;0123456789.,&quot; allowed</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Probenahme-Voreinstellungen</source>
        <translation>Sampling presets</translation>
    </message>
    <message>
        <source>Probenahmedauer bei Kanal %1 zu kurz für Intervallbetrieb</source>
        <translation>Sampling duration of channel %1 too short for interval mode</translation>
    </message>
    <message>
        <source>Probenahmezeit bei Kanal %1 zu kurz für Intervallbetrieb</source>
        <translation>Sampling time of channel %1 too short for interval mode</translation>
    </message>
    <message>
        <source>Ruhe: 10 Min., Fertig/Alarm: 30 Min.</source>
        <translation>Idle: 10 min., done/alarm: 30 min.</translation>
    </message>
    <message>
        <source>Ruhe: 30 Min., Fertig/Alarm: 60 Min.</source>
        <translation>Idle: 30 min., done/alarm: 60 min.</translation>
    </message>
    <message>
        <source>Ruhe: 60 Min., Fertig/Alarm: 60 Min.</source>
        <translation>Idle: 60 min., done/alarm: 60 min.</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>SL Standard-Liter</source>
        <translation>SL standard litres</translation>
    </message>
    <message>
        <source>Sorvex-Voreinstellungen</source>
        <translation>Sorvex presets</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Standardliter</source>
        <translation>Standard litres</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System2</source>
        <translation>System2</translation>
    </message>
    <message>
        <source>Verlauf aufzeichnen (Loggen)</source>
        <translation>Record progress (logging)</translation>
    </message>
    <message>
        <source>Verz. K1</source>
        <translation>Delay C1</translation>
    </message>
    <message>
        <source>Verz. K2</source>
        <translation>Delay C2</translation>
    </message>
    <message>
        <source>Verz.</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Vol. K1</source>
        <translation>Vol. C1</translation>
    </message>
    <message>
        <source>Vol. K2</source>
        <translation>Vol. C2</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volumentyp</source>
        <translation>Volume type</translation>
    </message>
    <message>
        <source>Voreinstellprogramm Nummer %1 konnte nicht importiert werden:</source>
        <translation>Preset program number %1 could not be imported:</translation>
    </message>
    <message>
        <source>Voreinstellungen exportieren</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert nach %1</source>
        <translation>Presets exported to %1</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Voreinstellungen konnten nicht exportiert werden: %1</source>
        <translation>Presets could not be exported: %1</translation>
    </message>
    <message>
        <source>Voreinstellungen konnten nicht importiert werden: %1</source>
        <translation>Presets could not be imported: %1</translation>
    </message>
    <message>
        <source>Warnung bei geringer Akkuladung</source>
        <translation>Warning at low battery</translation>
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
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>bei Alarm</source>
        <translation>on alarm</translation>
    </message>
    <message>
        <source>bei Ende der Probenahme</source>
        <translation>at the end of sampling</translation>
    </message>
    <message>
        <source>bei Tastendruck</source>
        <translation>on key press</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>TFSettingsForm</name>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>TCommFrame</name>
    <message>
        <source>Keine ComPorts verfügbar</source>
        <translation>No COM ports available</translation>
    </message>
</context>
<context>
    <name>TfUpdate</name>
    <message>
        <source>Firmwareaktualisierung</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Aktualisierung starten</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Es ist keine Aktualisierungsdatei in den Programmeinstellungen angegeben</source>
        <translation>No update file is given in the program settings</translation>
    </message>
    <message>
        <source>Firmwaredatei nicht vorhanden</source>
        <translation>Firmware file does not exist</translation>
    </message>
    <message>
        <source>Firmwaredatei kann nicht gelesen werden</source>
        <translation>Firmware file cannot be read</translation>
    </message>
    <message>
        <source>Prüfe Firmwaredatei</source>
        <translation>Checking firmware file</translation>
    </message>
    <message>
        <source>HEX-INTEL Datei enthält ungültige Zeichen</source>
        <translation>Intel HEX file contains invalid characters</translation>
    </message>
    <message>
        <source>HEX-INTEL Datei enthält nicht unterstütztes Feld: RECTYPE</source>
        <translation>Intel HEX file contains an unsupported field: RECTYPE</translation>
    </message>
    <message>
        <source>HEX-INTEL Datei enthält Daten außerhalb des Firmwarespeichers (Adresse %1)</source>
        <translation>Intel HEX file contains data outside the firmware memory (address %1)</translation>
    </message>
    <message>
        <source>Firmwaredatei enthält zu wenige Daten</source>
        <translation>Firmware file contains too little data</translation>
    </message>
    <message>
        <source>Firmwaredatei fehlerhaft</source>
        <translation>Firmware file is faulty</translation>
    </message>
    <message>
        <source>Firmwareaktualisierung gestartet</source>
        <translation>Firmware update started</translation>
    </message>
    <message>
        <source>Kommunikation zu Pumpe beendet</source>
        <translation>Communication with the pump ended</translation>
    </message>
    <message>
        <source>Keine gültige Kommunikation zu Pumpe</source>
        <translation>No valid communication with the pump</translation>
    </message>
    <message>
        <source>Initialisiere Pumpe für Aktualisierung</source>
        <translation>Preparing the pump for the update</translation>
    </message>
    <message>
        <source>COM-Port ist nicht geöffnet</source>
        <translation>COM port is not open</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Empfang - Abbruch</source>
        <translation>Receive timeout - aborted</translation>
    </message>
    <message>
        <source>Aktualisierung gestartet, Dateigröße: %1</source>
        <translation>Update started, file size: %1</translation>
    </message>
    <message>
        <source>Schließe COM-Port</source>
        <translation>Closing COM port</translation>
    </message>
    <message>
        <source>Unbekannter Fehler aufgetreten</source>
        <translation>An unknown error occurred</translation>
    </message>
    <message>
        <source>Aktualisierung abgebrochen</source>
        <translation>Update cancelled</translation>
    </message>
    <message>
        <source>Firmwareaktualisierung nach %1 Sekunden beendet</source>
        <translation>Firmware update finished after %1 seconds</translation>
    </message>
    <message>
        <source>Prüfsummenfehler: %1 != %2</source>
        <translation>Checksum error: %1 != %2</translation>
    </message>
</context>
<context>
    <name>TTrafficLog</name>
    <message>
        <source>Der Datenverkehr wird nicht protokolliert: Im Ordner &quot;%1&quot; kann keine Protokolldatei angelegt werden (%2).</source>
        <translation>The data traffic is not logged: no log file can be created in the folder &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Der Datenverkehr wird nicht mehr protokolliert: Die Protokolldatei &quot;%1&quot; kann nicht geschrieben werden (%2).</source>
        <translation>The data traffic is no longer logged: the log file &quot;%1&quot; cannot be written (%2).</translation>
    </message>
    <message>
        <source>%1  um  %2 Uhr</source>
        <translation>%1  at  %2</translation>
    </message>
    <message>
        <source>%1, Protokolldatei Datenverkehr Sorvex (Version %2)</source>
        <translation>%1, Sorvex data traffic log file (version %2)</translation>
    </message>
    <message>
        <source>Protokollstart am %1</source>
        <translation>Log started on %1</translation>
    </message>
    <message>
        <source>Sender </source>
        <translation>Sender </translation>
    </message>
    <message>
        <source>Zeit   </source>
        <translation>Time   </translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Protokolldatei &quot;%1&quot; geöffnet</source>
        <translation>Log file &quot;%1&quot; opened</translation>
    </message>
    <message>
        <source>Protokollende am %1</source>
        <translation>Log ended on %1</translation>
    </message>
</context>
<context>
    <name>TfRS232</name>
    <message>
        <source>COM-Port: Baudrate %1 wird nicht unterstützt</source>
        <translation>COM port: baud rate %1 is not supported</translation>
    </message>
    <message>
        <source>COM-Port: Parität %1 wird nicht unterstützt</source>
        <translation>COM port: parity %1 is not supported</translation>
    </message>
    <message>
        <source>COM-Port: Anzahl Datenbits %1 wird nicht unterstützt</source>
        <translation>COM port: %1 data bits are not supported</translation>
    </message>
    <message>
        <source>COM-Port: Anzahl Stopbits %1 wird nicht unterstützt</source>
        <translation>COM port: %1 stop bits are not supported</translation>
    </message>
    <message>
        <source>COM-Port %1: Zugriff verweigert (%2). Der Benutzer muss Mitglied der Gruppe &quot;dialout&quot; sein (sudo usermod -aG dialout $USER, danach neu anmelden).</source>
        <translation>COM port %1: access denied (%2). The user must be a member of the group &quot;dialout&quot; (sudo usermod -aG dialout $USER, then log in again).</translation>
    </message>
    <message>
        <source>COM-Port %1: Zugriff verweigert (%2)</source>
        <translation>COM port %1: access denied (%2)</translation>
    </message>
    <message>
        <source>COM-Port %1 kann nicht geöffnet werden: %2</source>
        <translation>COM port %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>COM-Port: Schreibfehler</source>
        <translation>COM port: write error</translation>
    </message>
    <message>
        <source>COM-Port %1: Verbindung zum Gerät verloren (%2)</source>
        <translation>COM port %1: connection to the device lost (%2)</translation>
    </message>
</context>
<context>
    <name>TfProbedaten</name>
    <message>
        <source>%relF</source>
        <translation>%RH</translation>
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
        <source>Logdaten</source>
        <translation>Log data</translation>
    </message>
    <message>
        <source>Laden nicht möglich weil Serien-Nr. nicht bekannt ist.</source>
        <translation>Loading is not possible because the serial number is not known.</translation>
    </message>
    <message>
        <source>Laden während der Probenahme nicht möglich</source>
        <translation>Loading is not possible during sampling</translation>
    </message>
    <message>
        <source>Datenübertragung gestartet ...</source>
        <translation>Data transfer started ...</translation>
    </message>
    <message>
        <source>Datensatztyp nicht ermittelbar: &gt;%1&lt;</source>
        <translation>Record type cannot be determined: &gt;%1&lt;</translation>
    </message>
    <message>
        <source>Prüfsummenfehler bei Satz Nr. %1</source>
        <translation>Checksum error in record no. %1</translation>
    </message>
    <message>
        <source>Keine Daten vorhanden</source>
        <translation>No data available</translation>
    </message>
    <message>
        <source>Ungültige Länge 0 im Speicher</source>
        <translation>Invalid length 0 in memory</translation>
    </message>
    <message numerus="yes">
        <source>Es wurden %n Sätze eingelesen</source>
        <translation>
            <numerusform>%n record read</numerusform>
            <numerusform>%n records read</numerusform>
        </translation>
    </message>
    <message>
        <source>Übertagungsfehler &gt;%1&lt; nach %2 Sätzen</source>
        <translation>Transfer error &gt;%1&lt; after %2 records</translation>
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
        <source>Daten in der Pumpe sind gelöscht</source>
        <translation>Data in the pump have been deleted</translation>
    </message>
    <message>
        <source>Daten konnten nicht gelöscht werden</source>
        <translation>Data could not be deleted</translation>
    </message>
    <message>
        <source>Löschen der Daten in der Pumpe wurde initialisiert</source>
        <translation>Deletion of the data in the pump has been started</translation>
    </message>
    <message>
        <source>Probenahmedaten</source>
        <translation>Sampling data</translation>
    </message>
    <message>
        <source>L&amp;aden</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>nach EXCEL</source>
        <translation>To EXCEL</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Log laden</source>
        <translation>Load log</translation>
    </message>
    <message>
        <source>Log nach EXCEL</source>
        <translation>Log to EXCEL</translation>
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
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Ist-Volumen</source>
        <translation>Actual volume</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Mittlerer Fluss</source>
        <translation>Mean flow</translation>
    </message>
    <message>
        <source>Soll-Volumen</source>
        <translation>Set volume</translation>
    </message>
    <message>
        <source>Soll-Fluss</source>
        <translation>Set flow</translation>
    </message>
    <message>
        <source>Flusskontrolle</source>
        <translation>Flow check</translation>
    </message>
    <message>
        <source>Vorgabezeit</source>
        <translation>Set duration</translation>
    </message>
    <message>
        <source>Alle Probenahmen selektieren</source>
        <translation>Select all samplings</translation>
    </message>
    <message>
        <source>Alle Selektionen löschen</source>
        <translation>Clear all selections</translation>
    </message>
    <message>
        <source>Probenahmeverlauf laden und exportieren</source>
        <translation>Load and export sampling log</translation>
    </message>
    <message>
        <source>Es werden ALLE Probenahmedaten in Sorvex gelöscht.

Fortfahren?</source>
        <translation>ALL sampling data in the Sorvex will be deleted.

Continue?</translation>
    </message>
    <message>
        <source>Daten werden nicht gelöscht</source>
        <translation>Data are not deleted</translation>
    </message>
    <message>
        <source>Speichern abgebrochen - es wurde nichts gespeichert.</source>
        <translation>Save cancelled - nothing was saved.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht gelöscht werden!
Benutzen Sie die Löschfunktion in den Einstellungen
an der Pumpe</source>
        <translation>The data could not be deleted!
Use the delete function in the settings
on the pump</translation>
    </message>
    <message>
        <source>Probe-Nr. %1</source>
        <translation>Sample no. %1</translation>
    </message>
    <message>
        <source>kein Intervallbetrieb</source>
        <translation>no interval mode</translation>
    </message>
    <message>
        <source>Probenahmedetails</source>
        <translation>Sampling details</translation>
    </message>
    <message>
        <source>Die Datei %1 jetzt im Tabellenprogramm öffnen?</source>
        <translation>Open the file %1 in the spreadsheet program now?</translation>
    </message>
    <message>
        <source>Kein Programm zum Öffnen von %1 gefunden.</source>
        <translation>No program found to open %1.</translation>
    </message>
    <message>
        <source>Keine Daten selektiert</source>
        <translation>No data selected</translation>
    </message>
    <message>
        <source>Export nach EXCEL gestartet</source>
        <translation>Export to EXCEL started</translation>
    </message>
    <message>
        <source>Abbruch nach %1 Sätzen</source>
        <translation>Aborted after %1 records</translation>
    </message>
    <message>
        <source>%1 Sätze nach EXCEL exportiert</source>
        <translation>%1 records exported to EXCEL</translation>
    </message>
    <message>
        <source>Verlauf anzeigen</source>
        <translation>Show log chart</translation>
    </message>
    <message>
        <source>Bericht als PDF</source>
        <translation>Report as PDF</translation>
    </message>
    <message>
        <source>Verlauf_Probe_%1.png</source>
        <translation>Log_sample_%1.png</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Verlauf als Bild speichern</source>
        <translation>Save log chart as image</translation>
    </message>
    <message>
        <source>Verlauf gespeichert in %1</source>
        <translation>Log chart saved in %1</translation>
    </message>
    <message>
        <source>Keine Probenahme für den Bericht ausgewählt</source>
        <translation>No sampling selected for the report</translation>
    </message>
    <message>
        <source>Bericht abgebrochen - es wurde nichts gespeichert.</source>
        <translation>Report cancelled - nothing was saved.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Bericht gespeichert in %1</source>
        <translation>Report saved in %1</translation>
    </message>
</context>
<context>
    <name>TSettingsNode</name>
    <message>
        <source>Mindestens eine Beschreibung muss angegeben werden</source>
        <translation>At least one caption must be given</translation>
    </message>
    <message>
        <source>Sprachindex muss &gt;= 0 sein</source>
        <translation>Language index must be &gt;= 0</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>Einstellungsdatei %1, Abschnitt [%2]: %3=%4 ist nicht lesbar, es gilt der Vorgabewert %5.</source>
        <translation>Settings file %1, section [%2]: %3=%4 cannot be read, the default value %5 applies.</translation>
    </message>
    <message>
        <source>Einstellungsdatei %1 kann nicht gelesen werden: %2. Es gelten die Vorgabewerte; die Datei wird nicht überschrieben.</source>
        <translation>Settings file %1 cannot be read: %2. The default values apply; the file is not overwritten.</translation>
    </message>
    <message>
        <source>Vor dem nächsten Speichern wird die Einstellungsdatei %1 unverändert als %2 gesichert.</source>
        <translation>Before the settings file %1 is next saved, it is kept unchanged as %2.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 enthält nicht lesbare Werte, und ihre Sicherungskopie %2 kann nicht angelegt werden: %3</source>
        <translation>The settings file %1 holds values that cannot be read, and its backup copy %2 cannot be made: %3</translation>
    </message>
    <message>
        <source>Die ältere Einstellungsdatei %1 kann nicht gelesen werden: %2</source>
        <translation>The older settings file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die ältere Einstellungsdatei %1 wird nicht übernommen, weil sie nicht entfernt werden kann: %2</source>
        <translation>The older settings file %1 is not taken over because it cannot be removed: %2</translation>
    </message>
    <message>
        <source>Ungültige Anzahl an Elementen</source>
        <translation>Invalid number of elements</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Datei &quot;%1&quot; kann nicht geschrieben werden. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>&amp;Systemmeldungen</source>
        <translation>&amp;System messages</translation>
    </message>
    <message>
        <source>&amp;Programmeinstellungen</source>
        <translation>&amp;Program settings</translation>
    </message>
    <message>
        <source>&amp;Verbindungsport suchen...</source>
        <translation>&amp;Search connection port...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Geräteeinstellungen</source>
        <translation>&amp;Device settings</translation>
    </message>
    <message>
        <source>&amp;Probenahmedaten</source>
        <translation>&amp;Sampling data</translation>
    </message>
    <message>
        <source>G&amp;eräteansicht</source>
        <translation>Device &amp;view</translation>
    </message>
    <message>
        <source>&amp;Justagedaten</source>
        <translation>&amp;Adjustment data</translation>
    </message>
    <message>
        <source>&amp;Firmwareaktualisierung</source>
        <translation>&amp;Firmware update</translation>
    </message>
    <message>
        <source>&amp;Konfiguration über Textdateien</source>
        <translation>&amp;Configuration by text files</translation>
    </message>
    <message>
        <source>&amp;Manuelle Steuerung</source>
        <translation>&amp;Manual control</translation>
    </message>
    <message>
        <source>&amp;Serviceinformationen</source>
        <translation>Service &amp;information</translation>
    </message>
    <message>
        <source>&amp;Zählerstände</source>
        <translation>&amp;Counter values</translation>
    </message>
    <message>
        <source>&amp;Speichermonitor</source>
        <translation>&amp;Memory monitor</translation>
    </message>
    <message>
        <source>&amp;Dauertest</source>
        <translation>&amp;Long-time test</translation>
    </message>
    <message>
        <source>Ü&amp;ber Sorvex.exe</source>
        <translation>&amp;About Sorvex.exe</translation>
    </message>
    <message>
        <source>&amp;Offene Fenster</source>
        <translation>&amp;Open windows</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Module</source>
        <translation>&amp;Modules</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <source>S&amp;ervice2</source>
        <translation>S&amp;ervice2</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Gesamtlaufzeit</source>
        <translation>Total run time</translation>
    </message>
    <message>
        <source>Gesamtvolumen</source>
        <translation>Total volume</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Akku</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Anwendung läuft bereits!
Ein zweiter Start ist nicht möglich.</source>
        <translation>The application is already running!
It cannot be started a second time.</translation>
    </message>
    <message>
        <source>Programm wirklich beenden?</source>
        <translation>Do you really want to exit the program?</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 aus der Befehlszeile gibt es nicht; es gilt %2.</source>
        <translation>The settings file %1 named on the command line does not exist; %2 is used.</translation>
    </message>
    <message>
        <source>Konfiguration konnte nicht gespeichert werden.
Fehlermeldung:</source>
        <translation>The configuration could not be saved.
Error message:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Port %1 kann nicht geöffnet werden</source>
        <translation>Port %1 cannot be opened</translation>
    </message>
    <message>
        <source>Starte Suche nach Verbindungsport...</source>
        <translation>Searching for the connection port...</translation>
    </message>
    <message>
        <source>Port für Sorvex gefunden: %1</source>
        <translation>Port for Sorvex found: %1</translation>
    </message>
    <message>
        <source>Keine Antwort der Sorvex an Port %1</source>
        <translation>No answer from the Sorvex on port %1</translation>
    </message>
    <message>
        <source>Sorvex antwortet an Port %1</source>
        <translation>The Sorvex answers on port %1</translation>
    </message>
    <message>
        <source>Pumpe: %1 (Meldung gestört, Prüfsumme falsch)</source>
        <translation>Pump: %1 (message damaged, wrong checksum)</translation>
    </message>
    <message>
        <source>Service-Modus</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Probenahme</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>Bereitschaft</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Initialisierung</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Switching off</translation>
    </message>
    <message>
        <source>Firmwareaktualisierung</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Alarm quittiert</source>
        <translation>Alarm acknowledged</translation>
    </message>
    <message>
        <source>Akku ist entladen</source>
        <translation>Battery is discharged</translation>
    </message>
    <message>
        <source>Störung Pumpenmotor</source>
        <translation>Pump motor failure</translation>
    </message>
    <message>
        <source>Problem variable Daten</source>
        <translation>Problem with variable data</translation>
    </message>
    <message>
        <source>Problem mit Probenahmespeicherverwaltung</source>
        <translation>Problem with the sample memory management</translation>
    </message>
    <message>
        <source>Problem mit den Konfigurationsdaten</source>
        <translation>Problem with the configuration data</translation>
    </message>
    <message>
        <source>Problem mit Justagedaten (nicht Sensorjustagen)</source>
        <translation>Problem with adjustment data (not sensor adjustments)</translation>
    </message>
    <message>
        <source>Drucksensor Vorratsbehälter gestört</source>
        <translation>Reservoir pressure sensor faulty</translation>
    </message>
    <message>
        <source>Kanal %1: Justagedaten sind ungültig</source>
        <translation>Channel %1: adjustment data are invalid</translation>
    </message>
    <message>
        <source>Kanal %1: Strömungssensor ist gestört</source>
        <translation>Channel %1: flow sensor is faulty</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>NL</source>
        <translation>NL</translation>
    </message>
    <message>
        <source>SL/min</source>
        <translation>SL/min</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>NL/min</source>
        <translation>NL/min</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung</source>
        <translation>Next calibration</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>Über Sorvex.exe</source>
        <translation>About Sorvex.exe</translation>
    </message>
    <message>
        <source>zum Bedienen, Einstellen und Kalibrieren</source>
        <translation>for operating, setting up and calibrating</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Telefon: %1</source>
        <translation>Phone: %1</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfSysMeld</name>
    <message>
        <source>Systemmeldungen</source>
        <translation>System messages</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Systemmeldungen speichern</source>
        <translation>Save system messages</translation>
    </message>
    <message>
        <source>RTF-Dateien (*.rtf)</source>
        <translation>RTF files (*.rtf)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gespeichert werden:
%2</source>
        <translation>The file &quot;%1&quot; could not be saved:
%2</translation>
    </message>
</context>
<context>
    <name>TfWarn</name>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>*** Achtung ***</source>
        <translation>*** Attention ***</translation>
    </message>
    <message>
        <source>Änderungen an Justagedaten können zu Fehlfunktionen führen! Änderungen bitte nur nach Rücksprache mit dem Hersteller vornehmen.</source>
        <translation>Changes to adjustment data can cause malfunctions! Please change them only after consulting the manufacturer.</translation>
    </message>
    <message>
        <source>Ich kenne das Risiko - Formular öffnen</source>
        <translation>I know the risk - open the form</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Das simulierte Gerät kann nicht gestartet werden:
%1</source>
        <translation>The simulated device cannot be started:
%1</translation>
    </message>
</context>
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
        <source>Daten in EXCEL-Datei %1 gespeichert. Die Makros der Vorlage wurden nicht ausgeführt; sie laufen, wenn die Datei in einem Tabellenprogramm geöffnet wird, das Makros ausführt.</source>
        <translation>Data saved in EXCEL file %1. The template&apos;s macros were not run; they run when the file is opened in a spreadsheet program that runs macros.</translation>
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
<context>
    <name>CalibrationDue</name>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Kalibrierung der Pumpe ist fällig: %1</source>
        <translation>The pump is due for calibration: %1</translation>
    </message>
    <message>
        <source>Kalibrierung der Pumpe ist bald fällig: %1</source>
        <translation>The pump is due for calibration soon: %1</translation>
    </message>
</context>
<context>
    <name>FlowChart</name>
    <message>
        <source>Durchfluss [%1]</source>
        <translation>Flow [%1]</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climate</translation>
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
        <source>Sollwert</source>
        <translation>Set flow</translation>
    </message>
    <message>
        <source>Flusskontrolle: Fehler</source>
        <translation>Flow check: fault</translation>
    </message>
    <message>
        <source>Temperatur [°C]</source>
        <translation>Temperature [°C]</translation>
    </message>
    <message>
        <source>Feuchte [%]</source>
        <translation>Humidity [%]</translation>
    </message>
    <message>
        <source>Luftdruck [mbar]</source>
        <translation>Air pressure [mbar]</translation>
    </message>
    <message>
        <source>Kein Verlauf gelesen</source>
        <translation>No log read</translation>
    </message>
</context>
<context>
    <name>SamplingReport</name>
    <message>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Ist-Volumen</source>
        <translation>Actual volume</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Mittlerer Fluss</source>
        <translation>Mean flow</translation>
    </message>
    <message>
        <source>Soll-Volumen</source>
        <translation>Set volume</translation>
    </message>
    <message>
        <source>Soll-Fluss</source>
        <translation>Set flow</translation>
    </message>
    <message>
        <source>Flusskontrolle</source>
        <translation>Flow check</translation>
    </message>
    <message>
        <source>Vorgabezeit</source>
        <translation>Set duration</translation>
    </message>
    <message>
        <source>kein Intervallbetrieb</source>
        <translation>no interval mode</translation>
    </message>
    <message>
        <source>Probenahmebericht – Probe-Nr. %1</source>
        <translation>Sampling report – sample no. %1</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Letzte Kalibrierung</source>
        <translation>Last calibration</translation>
    </message>
    <message>
        <source>Nächste Kalibrierung</source>
        <translation>Next calibration</translation>
    </message>
    <message>
        <source>Probenahmedetails</source>
        <translation>Sampling details</translation>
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
        <source>Logdaten</source>
        <translation>Log data</translation>
    </message>
    <message>
        <source>Probenahmeverlauf</source>
        <translation>Sampling log</translation>
    </message>
    <message>
        <source>Probenahme durch</source>
        <translation>Sampled by</translation>
    </message>
    <message>
        <source>Geprüft durch</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 – Probenahmebericht</source>
        <translation>%1 – sampling report</translation>
    </message>
    <message>
        <source>Probe-Nr. %1 (Fortsetzung)</source>
        <translation>Sample no. %1 (continued)</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Serien-Nr. %1, Probe-Nr. %2</source>
        <translation>Serial no. %1, sample no. %2</translation>
    </message>
    <message>
        <source>Keine Probenahme für den Bericht ausgewählt</source>
        <translation>No sampling selected for the report</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden</source>
        <translation>The file %1 cannot be written</translation>
    </message>
    <message>
        <source>Probenahmebericht</source>
        <translation>Sampling report</translation>
    </message>
</context>
<context>
    <name>TFlowChartPanel</name>
    <message>
        <source>Probenahmeverlauf der Probe-Nr. %1</source>
        <translation>Sampling log of sample no. %1</translation>
    </message>
    <message>
        <source>Probenahmeverlauf</source>
        <translation>Sampling log</translation>
    </message>
    <message>
        <source>Als Bild speichern</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Bild %1 kann nicht gespeichert werden: der Ordner fehlt</source>
        <translation>The image %1 cannot be saved: the folder does not exist</translation>
    </message>
    <message>
        <source>Das Bild %1 kann nicht gespeichert werden: %2</source>
        <translation>The image %1 cannot be saved: %2</translation>
    </message>
</context>
</TS>
