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
    <message id="editCut">
        <source>Cut</source>
        <translation>پرې کول</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>کاپي کول</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>سرېښول</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>ټول ټاکل</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>دا عدد نه دی؛ د 2.5 په څېر سلنه ولیکئ</translation>
    </message>
</context>
</TS>
