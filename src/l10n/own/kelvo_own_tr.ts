<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>Kurlar güncel değil</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>Sayı değil: 2.5 gibi bir yüzde girin</translation>
    </message>
</context>
</TS>
