<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <source>&quot;%1&quot; ist kein gültiger Gleitkommawert (Datei %2, Abschnitt [%3], Schlüssel %4)</source>
        <translation>&quot;%1&quot; is not a valid floating point value (file %2, section [%3], key %4)</translation>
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
</TS>
