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
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>پرانیستل</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>تړل</translation>
    </message>
</context>
</TS>
