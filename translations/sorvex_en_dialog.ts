<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
</TS>
