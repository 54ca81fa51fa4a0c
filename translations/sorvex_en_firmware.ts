<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
</TS>
