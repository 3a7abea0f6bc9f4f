<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="ratesNotCurrent">
        <source>Rates not current</source>
        <translation>Kurse nicht aktuell</translation>
    </message>
    <message id="shareCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="shareEmail">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="shareClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="dateYear">
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message id="dateMonth">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="dateDay">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>Gespeicherte Kurse sind nicht verfügbar; KELVO läuft diesmal ohne sie.</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>Die Datei der gespeicherten Kurse war beschädigt und wurde beiseitegelegt; beim nächsten Start wird eine neue angelegt.</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>Gespeicherte Kurse löschen</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>Gespeicherte Kurse gelöscht</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>Kurs</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>Höchster</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>Tiefster</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>Letzter</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>Gespeicherte Kurse (Kelvo)</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="editSelectAll">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="percentUnreadable">
        <source>Not a number: type a percentage such as 2.5</source>
        <translation>Keine Zahl: einen Prozentsatz wie 2.5 eingeben</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>Eröffnung</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>Schluss</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 weitere Ergebnisse nicht angezeigt</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Kurstafel</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Bankwerkzeuge</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>Menü</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>Teilen</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>Kundenanzeige</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>Wir kaufen</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>Wir verkaufen</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
</TS>
