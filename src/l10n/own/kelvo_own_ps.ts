<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ps" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>نرخونه تازه نه دي</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>کاپي</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>برېښنالیک</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>بندول</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>کال</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>میاشت</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>ورځ</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>نورې %1 پایلې نه دي ښودل شوې</translation>
    </message>
</context>
</TS>
