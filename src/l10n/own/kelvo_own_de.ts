<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>Kurse nicht aktuell</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>Keine Zahl: einen Prozentsatz wie 2.5 eingeben</translation>
    </message>
</context>
</TS>
