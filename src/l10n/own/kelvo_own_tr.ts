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
    <message id="storeUnavailable">
        <source>Stored rates are unavailable; KELVO runs without them this time.</source>
        <translation>Kayıtlı kurlar kullanılamıyor; KELVO bu sefer onlarsız çalışıyor.</translation>
    </message>
    <message id="storeSetAside">
        <source>The stored rates file was damaged and has been set aside; a new one starts next time.</source>
        <translation>Kayıtlı kurlar dosyası bozuktu ve kenara alındı; bir sonraki başlatmada yenisi oluşturulacak.</translation>
    </message>
    <message id="forgetStoredRates">
        <source>Forget stored rates</source>
        <translation>Kayıtlı kurları sil</translation>
    </message>
    <message id="storedRatesForgotten">
        <source>Stored rates forgotten</source>
        <translation>Kayıtlı kurlar silindi</translation>
    </message>
    <message id="todayHistory">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="historyPrice">
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message id="historyFirst">
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message id="historyHighest">
        <source>Highest</source>
        <translation>En yüksek</translation>
    </message>
    <message id="historyLowest">
        <source>Lowest</source>
        <translation>En düşük</translation>
    </message>
    <message id="historyLatest">
        <source>Latest</source>
        <translation>Son</translation>
    </message>
    <message id="storedHistory">
        <source>Stored prices (Kelvo)</source>
        <translation>Kayıtlı fiyatlar (Kelvo)</translation>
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
    <message id="candleOpen">
        <source>Open</source>
        <extracomment>A candle's opening price, in the chart's tooltip.</extracomment>
        <translation>Açılış</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <extracomment>A candle's closing price, in the chart's tooltip.</extracomment>
        <translation>Kapanış</translation>
    </message>
    <message id="resultsNotShown">
        <source>%1 more results not shown</source>
        <translation>%1 sonuç daha gösterilmedi</translation>
    </message>
    <message id="tabCalculator">
        <source>Calculator</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Hesap makinesi</translation>
    </message>
    <message id="tabBoard">
        <source>Currency board</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Döviz panosu</translation>
    </message>
    <message id="tabTools">
        <source>Banking tools</source>
        <extracomment>A tab of the home page's bottom bar.</extracomment>
        <translation>Bankacılık araçları</translation>
    </message>
    <message id="navBack">
        <source>Back</source>
        <extracomment>The app bar's button that leaves a page.</extracomment>
        <translation>Geri</translation>
    </message>
    <message id="navMenu">
        <source>Menu</source>
        <extracomment>The app bar's button that opens the drawer.</extracomment>
        <translation>Menü</translation>
    </message>
    <message id="shareResult">
        <source>Share</source>
        <extracomment>The button of a result card that shares its report.</extracomment>
        <translation>Paylaş</translation>
    </message>
    <message id="counterDisplay">
        <source>Counter display</source>
        <translation>Müşteri ekranı</translation>
    </message>
    <message id="weBuy">
        <source>We buy</source>
        <translation>Alış</translation>
    </message>
    <message id="weSell">
        <source>We sell</source>
        <translation>Satış</translation>
    </message>
    <message id="displayScreen">
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message id="displayWindow">
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message id="displayTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="displayPage">
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
</context>
</TS>
