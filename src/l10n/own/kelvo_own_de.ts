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
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 weitere Ergebnisse nicht angezeigt</translation>
    </message>
</context>
</TS>
