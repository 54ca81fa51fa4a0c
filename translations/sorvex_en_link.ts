<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>TTrafficLog</name>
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
        <translation>Log file "%1" opened</translation>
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
        <translation>COM port %1: access denied (%2). The user must be a member of the group "dialout" (sudo usermod -aG dialout $USER, then log in again).</translation>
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
</TS>
