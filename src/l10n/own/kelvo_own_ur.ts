<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>شرحیں تازہ نہیں ہیں</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>ای میل</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>سال</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>مہینہ</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>دن</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>مزید %1 نتائج نہیں دکھائے گئے</translation>
    </message>
</context>
</TS>
