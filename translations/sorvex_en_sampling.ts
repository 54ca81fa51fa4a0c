<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
    </context>
</TS>