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
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>نرخ‌های ذخیره‌شده در دسترس نیستند؛ KELVO این بار بدون آن‌ها کار می‌کند.</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>فایل نرخ‌های ذخیره‌شده آسیب دیده بود و کنار گذاشته شد؛ در اجرای بعدی فایل تازه‌ای ساخته می‌شود.</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>پاک کردن نرخ‌های ذخیره‌شده</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>نرخ‌های ذخیره‌شده پاک شدند</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>اولین</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>بیشترین</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>کمترین</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>آخرین</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>قیمت‌های ذخیره‌شده (Kelvo)</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>عدد نیست؛ درصدی مانند 2.5 بنویسید</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>باز</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>بسته</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 نتیجهٔ دیگر نشان داده نشد</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>ماشین‌حساب</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>تابلوی ارز</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>ابزارهای بانکی</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>بازگشت</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>منو</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>نمایشگر مشتری</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>خرید ما</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>فروش ما</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>صفحه‌نمایش</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>پنجره</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>پوسته</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>صفحهٔ %1 از %2</translation>
    </message>
</context>
</TS>
