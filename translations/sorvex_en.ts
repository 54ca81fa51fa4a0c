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
        <source>Daten in Datei %1 gespeichert.</source>
        <translation>Data saved in file %1.</translation>
    </message>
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
        <source>Keine Antwort auf die Frage nach den Datensätzen</source>
        <translation>No answer to the question for the records</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze nicht lesbar: &gt;%1&lt;</source>
        <translation>Number of records not readable: &gt;%1&lt;</translation>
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
    <message>
        <source>in dieser Ausgabe nicht enthalten</source>
        <translation>not part of this build</translation>
    </message>
    <message>
        <source>Aufruf: sorvex [Service] [-C DATEI] [--demo[=SZENARIO]]

Service- und Ausleseprogramm der Probenahmepumpe Sorvex %1.

  Service             zeigt zusätzlich die Service-Fenster
  -C DATEI, -CDATEI   liest und speichert die Einstellungen in DATEI statt in
                      %2
  --demo[=SZENARIO]   verbindet mit einer simulierten Pumpe statt mit dem Port
                      der Einstellungen (Szenarien: %3; ohne Angabe: demo)
  -h, --help          zeigt diese Hilfe
  -v, --version       zeigt die Version
</source>
        <translation>Usage: sorvex [Service] [-C FILE] [--demo[=SCENARIO]]

Service and read-out program of the Sorvex sampling pump %1.

  Service             also shows the service windows
  -C FILE, -CFILE     reads and saves the settings in FILE instead of
                      %2
  --demo[=SCENARIO]   connects to a simulated pump instead of the port of the
                      settings (scenarios: %3; without one: demo)
  -h, --help          shows this help
  -v, --version       shows the version
</translation>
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
    <message>
        <source>Die Log-Daten werden noch exportiert</source>
        <translation>The log data are still being exported</translation>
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
    <name>TPortDiagnostics</name>
    <message>
        <source>Das Programm brltty (für Braillezeilen) beansprucht USB-Seriell-Adapter vom Typ CP210x, wie die Sorvex einen hat (udev-Regel %1), und nimmt ihn diesem Programm weg. Ohne Braillezeile entfernen Sie es: sudo apt remove brltty. Sonst schalten Sie die Regel ab: sudo ln -s /dev/null /etc/udev/rules.d/%2. Stecken Sie danach die Pumpe neu ein.</source>
        <translation>The program brltty (for braille displays) claims CP210x USB-serial adapters like the Sorvex&apos;s (udev rule %1) and takes it away from this program. Without a braille display, remove it: sudo apt remove brltty. Otherwise switch the rule off: sudo ln -s /dev/null /etc/udev/rules.d/%2. Then plug the pump in again.</translation>
    </message>
    <message>
        <source>Der USB-Seriell-Adapter der Sorvex (CP210x) ist angeschlossen, aber sein Port ist gleich wieder verschwunden. Meist nimmt ihn das Programm brltty (für Braillezeilen) weg: ohne Braillezeile entfernen Sie es (sudo apt remove brltty) und stecken die Pumpe neu ein.</source>
        <translation>The Sorvex&apos;s USB-serial adapter (CP210x) is attached, but its port vanished at once. Usually the program brltty (for braille displays) takes it away: without a braille display, remove it (sudo apt remove brltty) and plug the pump in again.</translation>
    </message>
    <message>
        <source>Keine Sorvex angeschlossen: kein USB-Seriell-Adapter vom Typ CP210x zu sehen. Stecken Sie das USB-Kabel der Pumpe ein und schalten Sie sie ein; die Suche läuft weiter.</source>
        <translation>No Sorvex attached: no CP210x USB-serial adapter to be seen. Plug in the pump&apos;s USB cable and switch the pump on; the search goes on.</translation>
    </message>
    <message>
        <source>Der Port %1 ist da, aber Sie dürfen ihn noch nicht öffnen: Ihr Benutzer steht in der Gruppe %2, diese Anmeldung weiß davon aber noch nichts. Melden Sie sich ab und wieder an (oder starten Sie den Rechner neu).</source>
        <translation>The port %1 is there, but you may not open it yet: your user is in the group %2, but this login does not know it yet. Log out and in again (or restart the computer).</translation>
    </message>
    <message>
        <source>Der Port %1 ist da, aber Sie dürfen ihn nicht öffnen: Zugriff hat nur die Gruppe %2. Nehmen Sie Ihren Benutzer in die Gruppe auf (sudo usermod -aG %2 %3) und melden Sie sich danach ab und wieder an.</source>
        <translation>The port %1 is there, but you may not open it: only the group %2 has access. Add your user to the group (sudo usermod -aG %2 %3), then log out and in again.</translation>
    </message>
    <message>
        <source>%1 (Prozess %2)</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>Der Port %1 ist belegt: %2 hält ihn offen. Beenden Sie dieses Programm; danach verbindet sich die Pumpe von selbst.</source>
        <translation>The port %1 is busy: %2 holds it open. Quit that program; the pump then connects by itself.</translation>
    </message>
    <message>
        <source>ModemManager läuft und kann den Port %1 nach einem Modem abfragen, während das Programm mit der Pumpe spricht. Halten Sie ihn fern: echo &apos;ATTRS{idVendor}==&quot;10c4&quot;, ATTRS{idProduct}==&quot;%2&quot;, ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot;&apos; | sudo tee /etc/udev/rules.d/99-sorvex.rules, dann sudo udevadm control --reload-rules und die Pumpe neu einstecken. Wer kein Modem braucht, kann ihn auch abschalten: sudo systemctl disable --now ModemManager.</source>
        <translation>ModemManager is running and may probe the port %1 for a modem while this program talks to the pump. Keep it away: echo &apos;ATTRS{idVendor}==&quot;10c4&quot;, ATTRS{idProduct}==&quot;%2&quot;, ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot;&apos; | sudo tee /etc/udev/rules.d/99-sorvex.rules, then sudo udevadm control --reload-rules and plug the pump in again. Without a modem you may also switch it off: sudo systemctl disable --now ModemManager.</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>File %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>sorvexctl</name>
    <message>
        <source>Zeile %1 (%2) nicht OK: %3</source>
        <translation>line %1 (%2) not OK: %3</translation>
    </message>
    <message>
        <source>Zeile %1 (%2) nicht gesendet: %3</source>
        <translation>line %1 (%2) not sent: %3</translation>
    </message>
    <message>
        <source>Zeile %1: die Antwort ist zu kurz</source>
        <translation>line %1: the answer is too short</translation>
    </message>
    <message>
        <source>die Datei enthält nichts zu senden</source>
        <translation>the file holds nothing to send</translation>
    </message>
    <message>
        <source>abgebrochen nach Zeile %1</source>
        <translation>cancelled after line %1</translation>
    </message>
    <message>
        <source>Befehlsdatei %1 nicht lesbar: %2</source>
        <translation>command file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 Zeilen an die Sorvex %2 gesendet</source>
        <translation>%1 lines sent to the Sorvex %2</translation>
    </message>
    <message>
        <source>Auslesedefinition %1 nicht lesbar: %2</source>
        <translation>read-out definition %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Auslesedefinition %1, Zeile %2, Teil %3 fehlerhaft: %4</source>
        <translation>read-out definition %1, line %2, part %3 is faulty: %4</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Konfiguration der Sorvex %1 nach %2 geschrieben</source>
        <translation>configuration of the Sorvex %1 written to %2</translation>
    </message>
    <message>
        <source>--clear braucht die Bestätigung --yes</source>
        <translation>--clear needs the confirmation --yes</translation>
    </message>
    <message>
        <source>die Sorvex meldet ihren Fehlerspeicher nicht</source>
        <translation>the Sorvex does not report its error memory</translation>
    </message>
    <message>
        <source>die Sorvex hat das Löschen des Fehlerspeichers abgelehnt</source>
        <translation>the Sorvex refused to clear its error memory</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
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
        <source>Betriebszeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Fehlerspeicher gelöscht</source>
        <translation>error memory cleared</translation>
    </message>
    <message>
        <source>die Werte der Auslesedefinition DEF von der Pumpe lesen und als Befehlsdatei schreiben</source>
        <translation>read the values of the read-out definition DEF from the pump and write them as a command file</translation>
    </message>
    <message>
        <source>die Zeilen einer Befehlsdatei an die Pumpe senden</source>
        <translation>send the lines of a command file to the pump</translation>
    </message>
    <message>
        <source>den Fehlerspeicher lesen, mit --clear danach löschen</source>
        <translation>read the error memory, with --clear erase it afterwards</translation>
    </message>
    <message>
        <source>noch %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>unbekanntes Demo-Szenario &quot;%1&quot; (bekannt: %2)</source>
        <translation>unknown demo scenario &quot;%1&quot; (known: %2)</translation>
    </message>
    <message>
        <source>Das simulierte Gerät kann nicht gestartet werden: %1</source>
        <translation>The simulated device cannot be started: %1</translation>
    </message>
    <message>
        <source>Diese Ausgabe hat kein simuliertes Gerät.</source>
        <translation>This build has no simulated device.</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>keine Sorvex gefunden: kein Adapter der Pumpe antwortet (sorvexctl ports zeigt die Anschlüsse)</source>
        <translation>no Sorvex found: no adapter of the pump answers (sorvexctl ports lists the ports)</translation>
    </message>
    <message>
        <source>keine Sorvex an %1: %2</source>
        <translation>no Sorvex at %1: %2</translation>
    </message>
    <message>
        <source>der Anschluss lässt sich nicht öffnen</source>
        <translation>the port cannot be opened</translation>
    </message>
    <message>
        <source>keine Sorvex an %1: keine Antwort auf die Geräteabfrage</source>
        <translation>no Sorvex at %1: no answer to the identity query</translation>
    </message>
    <message>
        <source>Verbindung zur Sorvex verloren (bei %1)</source>
        <translation>connection to the Sorvex lost (at %1)</translation>
    </message>
    <message>
        <source>die Sorvex beantwortet %1 nicht</source>
        <translation>the Sorvex does not answer %1</translation>
    </message>
    <message>
        <source>Verbindung zur Sorvex verloren</source>
        <translation>connection to the Sorvex lost</translation>
    </message>
    <message>
        <source>die Sorvex beantwortet die Statusabfragen nicht</source>
        <translation>the Sorvex does not answer the status queries</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Großer Speicher</source>
        <translation>Large memory</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Klimapaket</source>
        <translation>Climate package</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Akku</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>%1 V, Ladestufe %2</source>
        <translation>%1 V, charge level %2</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Gesamtvolumen</source>
        <translation>Total volume</translation>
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
        <source>Zustand %1</source>
        <translation>state %1</translation>
    </message>
    <message>
        <source>Meldung (gestört): %1</source>
        <translation>message (damaged): %1</translation>
    </message>
    <message>
        <source>Meldung: %1</source>
        <translation>message: %1</translation>
    </message>
    <message>
        <source>keine Alarme</source>
        <translation>no alarms</translation>
    </message>
    <message>
        <source>Alarme: %1</source>
        <translation>alarms: %1</translation>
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
        <source>Uhr der Sorvex %1 gestellt auf %2</source>
        <translation>clock of the Sorvex %1 set to %2</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kennung</source>
        <translation>USB id</translation>
    </message>
    <message>
        <source>Pumpenadapter</source>
        <translation>Pump adapter</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>keine seriellen Anschlüsse gefunden</source>
        <translation>no serial ports found</translation>
    </message>
    <message>
        <source>Hilfe: sorvexctl %1 --help</source>
        <translation>Help: sorvexctl %1 --help</translation>
    </message>
    <message>
        <source>%1 braucht eine ganze Zahl, nicht &quot;%2&quot;</source>
        <translation>%1 needs a whole number, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>die seriellen Anschlüsse, welcher der Pumpenadapter ist und warum einer nicht nutzbar ist</source>
        <translation>the serial ports, which one is the pump adapter and why one cannot be used</translation>
    </message>
    <message>
        <source>Kennung, Zustand, Akku, Klimawerte, Betriebsstunden und Volumen der Pumpe</source>
        <translation>identity, state, battery, climate values, operating hours and volume of the pump</translation>
    </message>
    <message>
        <source>eine Zeile je Zustandswechsel und Gerätemeldung, bis Strg+C oder N Sekunden</source>
        <translation>one line per state change and device message, until Ctrl+C or N seconds</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Pumpe auf die des PCs stellen</source>
        <translation>set the pump&apos;s date and time to the PC&apos;s</translation>
    </message>
    <message>
        <source>Aufruf: sorvexctl [OPTIONEN] BEFEHL …</source>
        <translation>Usage: sorvexctl [OPTIONS] COMMAND …</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>serieller Anschluss der Pumpe; auto sucht ihn (Voreinstellung, auch SORVEX_PORT)</source>
        <translation>the pump&apos;s serial port; auto searches it (default, also SORVEX_PORT)</translation>
    </message>
    <message>
        <source>mit der eingebauten simulierten Pumpe arbeiten</source>
        <translation>work with the built-in simulated pump</translation>
    </message>
    <message>
        <source>das Ergebnis als ein JSON-Dokument ausgeben</source>
        <translation>print the result as one JSON document</translation>
    </message>
    <message>
        <source>keine Fortschrittsanzeige und keine Hinweise</source>
        <translation>no progress bar and no notes</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe</source>
        <translation>language of the output</translation>
    </message>
    <message>
        <source>Servicebefehle zulassen</source>
        <translation>allow service commands</translation>
    </message>
    <message>
        <source>Einstellungsdatei des Programms (nur gelesen)</source>
        <translation>the program&apos;s settings file (read only)</translation>
    </message>
    <message>
        <source>Hilfe, Versionsnummer</source>
        <translation>help, version number</translation>
    </message>
    <message>
        <source>Befehle:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Rückgabewerte: 0 erledigt, 1 von der Pumpe abgelehnt oder fehlgeschlagen, 2 Aufruf falsch, 3 keine Pumpe gefunden oder Verbindung verloren, 4 Datei nicht lesbar oder schreibbar</source>
        <translation>Exit codes: 0 done, 1 refused by the pump or failed, 2 usage, 3 no pump found or the link was lost, 4 a file could not be read or written</translation>
    </message>
    <message>
        <source>Hilfe zu einem Befehl: sorvexctl BEFEHL --help</source>
        <translation>Help on a command: sorvexctl COMMAND --help</translation>
    </message>
    <message>
        <source>Hilfe: sorvexctl --help</source>
        <translation>Help: sorvexctl --help</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (de oder en)</source>
        <translation>unknown language &quot;%1&quot; (de or en)</translation>
    </message>
    <message>
        <source>--port braucht einen Anschluss oder auto</source>
        <translation>--port needs a port or auto</translation>
    </message>
    <message>
        <source>--settings braucht einen Dateinamen</source>
        <translation>--settings needs a file name</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>kein Befehl angegeben</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unvollständiger Befehl &quot;%1&quot; (möglich: %2)</source>
        <translation>incomplete command &quot;%1&quot; (possible: %2)</translation>
    </message>
    <message>
        <source>unbekannter Befehl &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Aufruf: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Servicebefehl: nur mit --service.</source>
        <translation>Service command: only with --service.</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unbekannte Option %1 für %2</source>
        <translation>unknown option %1 for %2</translation>
    </message>
    <message>
        <source>zu wenige Angaben für %1</source>
        <translation>too few arguments for %1</translation>
    </message>
    <message>
        <source>zu viele Angaben für %1: %2</source>
        <translation>too many arguments for %1: %2</translation>
    </message>
    <message>
        <source>%1 ist ein Servicebefehl und braucht --service</source>
        <translation>%1 is a service command and needs --service</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 braucht die Bestätigung %2</source>
        <translation>%1 needs the confirmation %2</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>not present</translation>
    </message>
    <message>
        <source>keine Berechtigung: den Benutzer in die Gruppe dialout aufnehmen (sudo usermod -aG dialout $USER) und neu anmelden</source>
        <translation>no permission: add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again</translation>
    </message>
    <message>
        <source>belegt von %1</source>
        <translation>busy, held by %1</translation>
    </message>
    <message>
        <source>Programmnummer</source>
        <translation>program number</translation>
    </message>
    <message>
        <source>Voreinstellungen konnten nicht exportiert werden: %1</source>
        <translation>The presets could not be exported: %1</translation>
    </message>
    <message>
        <source>%1 Programme nach %2 exportiert</source>
        <translation>%1 programs exported to %2</translation>
    </message>
    <message>
        <source>Datei %1 nicht gefunden</source>
        <translation>file %1 not found</translation>
    </message>
    <message>
        <source>Voreinstellungen konnten nicht importiert werden: %1</source>
        <translation>The presets could not be imported: %1</translation>
    </message>
    <message>
        <source>von der Pumpe nicht angenommen</source>
        <translation>not taken by the pump</translation>
    </message>
    <message>
        <source>Programm %1 nicht übertragen: %2</source>
        <translation>program %1 not sent: %2</translation>
    </message>
    <message>
        <source>%1 Programme an die Sorvex %2 übertragen</source>
        <translation>%1 programs sent to the Sorvex %2</translation>
    </message>
    <message>
        <source>die Probenahmeprogramme der Pumpe in eine Voreinstellungsdatei (.sxp) schreiben</source>
        <translation>write the pump&apos;s sampling programs into a preset file (.sxp)</translation>
    </message>
    <message>
        <source>die Programme einer Voreinstellungsdatei prüfen und an die Pumpe senden</source>
        <translation>check the programs of a preset file and send them to the pump</translation>
    </message>
    <message>
        <source>abgebrochen: %1</source>
        <translation>cancelled: %1</translation>
    </message>
    <message>
        <source>unbekannter Dateityp von %1: .xlsx, .xlsm, .csv oder .json</source>
        <translation>unknown file type of %1: .xlsx, .xlsm, .csv or .json</translation>
    </message>
    <message>
        <source>Vorlage %1 nicht gefunden</source>
        <translation>template %1 not found</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden</source>
        <translation>%1 cannot be written</translation>
    </message>
    <message>
        <source>gespeichert als %1 (der Dateityp passt zur Vorlage)</source>
        <translation>saved as %1 (the file type fits the template)</translation>
    </message>
    <message>
        <source>keine Datensätze in der Pumpe</source>
        <translation>no records in the pump</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Start K1</source>
        <translation>Start ch1</translation>
    </message>
    <message>
        <source>Status K1</source>
        <translation>State ch1</translation>
    </message>
    <message>
        <source>Volumen K1</source>
        <translation>Volume ch1</translation>
    </message>
    <message>
        <source>Start K2</source>
        <translation>Start ch2</translation>
    </message>
    <message>
        <source>Status K2</source>
        <translation>State ch2</translation>
    </message>
    <message>
        <source>Volumen K2</source>
        <translation>Volume ch2</translation>
    </message>
    <message>
        <source>Logeinträge</source>
        <translation>Log entries</translation>
    </message>
    <message>
        <source>%1 Datensätze nach %2 exportiert</source>
        <translation>%1 records exported to %2</translation>
    </message>
    <message>
        <source>die Sorvex beantwortet das Löschen nicht</source>
        <translation>the Sorvex does not answer the delete</translation>
    </message>
    <message>
        <source>die Sorvex hat das Löschen der Datensätze abgelehnt</source>
        <translation>the Sorvex refused to delete the records</translation>
    </message>
    <message>
        <source>alle Datensätze der Sorvex %1 gelöscht</source>
        <translation>all records of the Sorvex %1 deleted</translation>
    </message>
    <message>
        <source>Datensatznummer erwartet, nicht &quot;%1&quot;</source>
        <translation>record number expected, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Datensatz %1 ist nicht in der Pumpe</source>
        <translation>record %1 is not in the pump</translation>
    </message>
    <message>
        <source>Datensatz %1 hat keine Logeinträge</source>
        <translation>record %1 has no log entries</translation>
    </message>
    <message>
        <source>%1 Logeinträge von Datensatz %2 nach %3 exportiert</source>
        <translation>%1 log entries of record %2 exported to %3</translation>
    </message>
    <message>
        <source>die gespeicherten Datensätze</source>
        <translation>the stored records</translation>
    </message>
    <message>
        <source>die Datensätze (Nummern N bis N) als .xlsx/.xlsm (Vorlage T), .csv oder .json, nach der Dateiendung; --csv-excel-de: Semikolon und Dezimalkomma</source>
        <translation>the records (numbers N to N) as .xlsx/.xlsm (template T), .csv or .json, by the file&apos;s extension; --csv-excel-de: semicolon and decimal comma</translation>
    </message>
    <message>
        <source>alle Datensätze in der Pumpe löschen</source>
        <translation>delete all records in the pump</translation>
    </message>
    <message>
        <source>den Probenahmeverlauf eines Datensatzes exportieren, Formate wie records export</source>
        <translation>export a record&apos;s progress log, formats as records export</translation>
    </message>
    <message>
        <source>Firmwaredatei %1 nicht lesbar: %2</source>
        <translation>firmware file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Firmware %1 übertragen</source>
        <translation>firmware %1 transferred</translation>
    </message>
    <message>
        <source>Firmwareaktualisierung abgebrochen: %1</source>
        <translation>firmware upgrade cancelled: %1</translation>
    </message>
    <message>
        <source>neue Firmware (Intel-HEX) in die Pumpe laden</source>
        <translation>load new firmware (Intel HEX) into the pump</translation>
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
        <source>die Sorvex beantwortet die Frage nach ihrer Kalibrierung nicht</source>
        <translation>the Sorvex does not answer the question for its calibration</translation>
    </message>
    <message>
        <source>Bericht über %1 Datensätze nach %2 geschrieben</source>
        <translation>report on %1 records written to %2</translation>
    </message>
    <message>
        <source>der Bericht ist ein PDF: -o DATEI.pdf, nicht &quot;%1&quot;</source>
        <translation>the report is a PDF: -o FILE.pdf, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Probenahmebericht der Datensätze als PDF, mit Verlauf und Kalibrierung der Pumpe</source>
        <translation>sampling report of the records as PDF, with their log chart and the pump&apos;s calibration</translation>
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
