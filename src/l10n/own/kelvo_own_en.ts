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
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>Open</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>Close</translation>
    </message>
</context>
</TS>
