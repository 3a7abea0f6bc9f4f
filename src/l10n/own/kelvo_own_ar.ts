<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>الأسعار غير محدثة</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>بريد إلكتروني</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>لم تُعرض %1 نتيجة أخرى</translation>
    </message>
</context>
</TS>
