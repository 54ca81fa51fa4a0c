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
</TS>
