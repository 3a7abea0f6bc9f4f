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
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>خوندي شوي نرخونه شتون نه لري؛ KELVO دا ځل پرته له هغوی کار کوي.</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>د خوندي شویو نرخونو فایل خراب و او یوې خوا ته کېښودل شو؛ بل ځل نوی فایل جوړېږي.</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>خوندي شوي نرخونه پاک کړئ</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>خوندي شوي نرخونه پاک شول</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>نن</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>بیه</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>لومړی</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>تر ټولو لوړ</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>تر ټولو ټیټ</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>وروستی</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>خوندي شوې بیې (Kelvo)</translation>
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
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>نورې %1 پایلې نه دي ښودل شوې</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>حسابګر</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>د اسعارو تخته</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>بانکي وسایل</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>شاته</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>مینو</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>شریکول</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>د پیرودونکو پرده</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>موږ اخلو</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>موږ پلورو</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>پرده</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>کړکۍ</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>بڼه</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>پاڼه %1 له %2</translation>
    </message>
</context>
</TS>
