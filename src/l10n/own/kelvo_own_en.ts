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
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>Stored rates are unavailable; KELVO runs without them this time.</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>The stored rates file was damaged and has been set aside; a new one starts next time.</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>Forget stored rates</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>Stored rates forgotten</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>First</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>Latest</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>Stored prices (Kelvo)</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>Not a number: type a percentage such as 2.5</translation>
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
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 more results not shown</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Calculator</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Currency board</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Banking tools</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>Back</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>Menu</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>Share</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>Counter display</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>We buy</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>We sell</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
