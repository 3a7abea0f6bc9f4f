<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>نرخ‌ها به‌روز نیستند</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>ایمیل</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>سال</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>ماه</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>روز</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 نتیجهٔ دیگر نشان داده نشد</translation>
    </message>
</context>
</TS>
