<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <source>Konfiguration: [%1] %2=%3: %4</source>
        <translation>Configuration: [%1] %2=%3: %4</translation>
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
</TS>
