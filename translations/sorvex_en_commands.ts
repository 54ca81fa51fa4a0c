<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>DeviceCommand</name>
    <message>
        <source>%1: Wert muss zwischen %2 und %3 liegen</source>
        <translation>%1: value must be between %2 and %3</translation>
    </message>
    <message>
        <source>%1: Zeilenumbrüche sind nicht erlaubt</source>
        <translation>%1: line breaks are not allowed</translation>
    </message>
    <message>
        <source>%1: Steuerzeichen sind nicht erlaubt</source>
        <translation>%1: control characters are not allowed</translation>
    </message>
    <message>
        <source>%1: das Zeichen &quot;%2&quot; kann das Gerät nicht darstellen</source>
        <translation>%1: the device cannot show the character &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Befehl: kein gültiger Befehlscode</source>
        <translation>Command: not a valid command code</translation>
    </message>
    <message>
        <source>%1: das Trennzeichen &quot;;&quot; ist nicht erlaubt</source>
        <translation>%1: the separator &quot;;&quot; is not allowed</translation>
    </message>
    <message>
        <source>%1: höchstens %2 Zeichen</source>
        <translation>%1: at most %2 characters</translation>
    </message>
    <message>
        <source>%1: kein gültiger Zahlenwert</source>
        <translation>%1: not a valid number</translation>
    </message>
</context>
</TS>
