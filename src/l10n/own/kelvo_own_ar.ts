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
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>الأسعار المحفوظة غير متاحة؛ يعمل KELVO هذه المرة بدونها.</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>كان ملف الأسعار المحفوظة تالفًا فنُقل جانبًا؛ سيُنشأ ملف جديد في التشغيل التالي.</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>مسح الأسعار المحفوظة</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>تم مسح الأسعار المحفوظة</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>الأول</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>الأدنى</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>الأخير</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>الأسعار المحفوظة (Kelvo)</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>ليس رقمًا؛ اكتب نسبة مئوية مثل 2.5</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>الافتتاح</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>الإغلاق</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>لم تُعرض %1 نتيجة أخرى</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>لوحة العملات</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>الأدوات المصرفية</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>رجوع</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>القائمة</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>مشاركة</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>شاشة العملاء</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>نشتري</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>نبيع</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>الشاشة</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>نافذة</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>المظهر</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
</TS>
