<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>Rates not current</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 more results not shown</translation>
    </message>
</context>
</TS>
