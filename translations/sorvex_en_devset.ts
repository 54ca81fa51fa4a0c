<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
</TS>
