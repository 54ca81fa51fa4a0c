<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>TLogReadout</name>
    <message numerus="yes">
        <source>Es wurden %n Sätze eingelesen</source>
        <translation>
            <numerusform>Es wurde ein Satz eingelesen</numerusform>
            <numerusform>Es wurden %n Sätze eingelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfProbedaten</name>
    <message numerus="yes">
        <source>Es wurden %n Sätze eingelesen</source>
        <translation>
            <numerusform>Es wurde ein Satz eingelesen</numerusform>
            <numerusform>Es wurden %n Sätze eingelesen</numerusform>
        </translation>
    </message>
</context>
</TS>
