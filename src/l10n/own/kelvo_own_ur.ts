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
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>محفوظ شدہ نرخ دستیاب نہیں؛ KELVO اس بار ان کے بغیر چل رہا ہے۔</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>محفوظ شدہ نرخوں کی فائل خراب تھی اور الگ رکھ دی گئی؛ اگلی بار نئی فائل بنے گی۔</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>محفوظ شدہ نرخ مٹائیں</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>محفوظ شدہ نرخ مٹا دیے گئے</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>پہلا</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>سب سے زیادہ</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>سب سے کم</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>تازہ ترین</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>محفوظ شدہ قیمتیں (Kelvo)</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>کاٹیں</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>یہ عدد نہیں؛ 2.5 جیسا فیصد لکھیں</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>ابتدائی</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>اختتامی</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>مزید %1 نتائج نہیں دکھائے گئے</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>کیلکولیٹر</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>کرنسی بورڈ</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>بینکاری کے اوزار</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>واپس</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>مینو</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>شیئر کریں</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>کاؤنٹر اسکرین</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>ہم خریدتے ہیں</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>ہم بیچتے ہیں</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>اسکرین</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>ونڈو</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>تھیم</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>صفحہ %1 از %2</translation>
    </message>
</context>
</TS>
